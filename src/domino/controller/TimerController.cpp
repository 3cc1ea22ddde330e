#include "domino/controller/TimerController.h"

#include <cmath>

#include "domino/controller/DependencyCache.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Time.h"

namespace VornTemplates::Domino::Controller {

namespace {
// Share of a frame's duration the fill bar may move per refresh, so it eases rather than jumps.
constexpr float kFillStepPerSecond = 0.2f;
}  // namespace

void TimerController::Awake() {
    _segsMath = _settings.TimerSecsEndMatch;
    Model::ServiceLocator::Instance().Set<ITimer>(this);
}

// The countdown lives on another object's host and calls back into this one.
void TimerController::OnDestroy() {
    _timer.Stop();
}

void TimerController::StartTimer(float timeMatchSeconds) {
    _segsMath = timeMatchSeconds;
    _counter = timeMatchSeconds;
    _timer.Stop();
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
    }
}

void TimerController::SumTime(float segs) {
    _counter += segs;
    RefreshView();
}

std::string TimerController::GetStringTime() {
    // A countdown pushed below zero has simply run out; whole minutes, so an hour or more still reads
    // right.
    const long long seconds = _counter > 0.0f ? static_cast<long long>(std::floor(_counter)) : 0;
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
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
        co_await Engine::WaitForSeconds{1.0f};
    }
}

void TimerController::RefreshView() {
    View::ITimerView* view = DependencyCache::TimerView();
    if (view == nullptr) {
        return;
    }
    view->SetTimerText(GetStringTime());
    const float target = _counter / _segsMath;
    const float fill = view->FillAmount();
    if (target == fill) {
        return;
    }
    const float step = Engine::Time::DeltaTime() * kFillStepPerSecond;
    if (std::fabs(target - fill) <= step) {
        view->SetTimerFill(target);
    } else {
        view->SetTimerFill(fill + (target > fill ? step : -step));
    }
}

}  // namespace VornTemplates::Domino::Controller
