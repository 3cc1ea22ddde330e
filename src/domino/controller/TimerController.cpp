#include "domino/controller/TimerController.h"

#include <cmath>

#include "domino/controller/DependencyCache.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Time.h"

namespace VornTemplates::Domino::Controller {

void TimerController::Awake() {
    _gameSeconds = _settings.TimerSecsEndMatch;
    _registration = Model::ServiceLocator::Instance().Register<ITimer>(this);
}

// The countdown lives on another object's host and calls back into this one.
void TimerController::OnDestroy() {
    _timer.Stop();
}

void TimerController::StartTimer(float timeMatchSeconds) {
    _gameSeconds = timeMatchSeconds;
    _counter = timeMatchSeconds;
    _timer.Stop();
    // A new game's countdown starts calm, whatever the last one came to.
    if (View::ITimerView* view = DependencyCache::TimerView()) {
        view->ShowTimeRunningOut(false);
    }
    IDominoController* match = DependencyCache::DominoController();
    Engine::Component* host = match != nullptr ? match->Behaviour() : nullptr;
    // Without a match controller the countdown still has to run somewhere: on the timer itself.
    if (host == nullptr) {
        host = this;
    }
    _timer = host->StartRoutine(Countdown());
}

void TimerController::StopTimer() {
    _timer.Stop();
    _counter = 0.0f;
    if (View::ITimerView* view = DependencyCache::TimerView()) {
        view->SetTimerText("0");
        view->SetTimerFill(1.0f);
        view->ShowTimeRunningOut(false);
    }
}

void TimerController::SumTime(float segs) {
    _counter += segs;
    RefreshView();
}

std::string TimerController::GetStringTime() {
    // A countdown pushed below zero has simply run out; whole minutes, so an hour or more still reads
    // right. The seconds always take two digits: "5:4" would read as five forty.
    const long long seconds = _counter > 0.0f ? static_cast<long long>(std::floor(_counter)) : 0;
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

Engine::Routine TimerController::Countdown() {
    while (true) {
        if (_counter <= 0.0f) {
            if (View::ITimerView* view = DependencyCache::TimerView()) {
                view->SetTimerText("0");
            }
            if (IDominoController* match = DependencyCache::DominoController()) {
                match->OnGameTimeEnd();
            }
            co_return;
        }
        if (_isTimerPaused) {
            co_await Engine::NextFrame{};
            continue;
        }
        _counter -= 1.0f;
        RefreshView();
        if (_counter > 0.0f && _counter < kTickingSeconds + 0.5f) {
            if (ISoundController* sound = DependencyCache::SoundController()) {
                sound->PlayFX(AudioID::COUNTDOWN_TICK);
            }
        }
        co_await Engine::WaitForSeconds{1.0f};
    }
}

void TimerController::RefreshView() {
    View::ITimerView* view = DependencyCache::TimerView();
    if (view == nullptr) {
        return;
    }
    view->SetTimerText(GetStringTime());
    view->ShowTimeRunningOut(_counter > 0.0f && _counter < kWarningSeconds + 0.5f);
    // The bar shows the share of the game's time that is left, in step with the text.
    view->SetTimerFill(_gameSeconds > 0.0f ? _counter / _gameSeconds : 0.0f);
}

}  // namespace VornTemplates::Domino::Controller
