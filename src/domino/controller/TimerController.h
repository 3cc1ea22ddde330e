#pragma once

#include <string>

#include "domino/controller/DominoSettings.h"
#include "domino/controller/interfaces/ITimer.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::Controller {

// Each game's countdown in whole seconds, shown as text and as a fill bar that creeps towards the
// share of time left. In the last 30 seconds the display warns, and each of the last 10 ticks softly
// through the effects. When it runs out the match controller hears of it once. The countdown runs on
// the match controller's routine host, so it ends when that host goes.
class TimerController final : public Engine::Component, public ITimer {
public:
    static constexpr float kWarningSeconds = 30.0f;
    static constexpr float kTickingSeconds = 10.0f;

    explicit TimerController(DominoSettings settings = {}) : _settings(settings) {}

    void Awake() override;
    void OnDestroy() override;

    bool IsTimerPaused() const override { return _isTimerPaused; }
    void StartTimer(float timeMatchSeconds) override;
    void StopTimer() override;
    void Pause(bool value) override { _isTimerPaused = value; }
    // Negative seconds take time away; a countdown pushed to zero ends at its next step.
    void SumTime(float segs) override;
    std::string GetStringTime() override;

private:
    Engine::Routine Countdown();
    void RefreshView();

    bool _isTimerPaused = false;
    float _gameSeconds = 300.0f;
    float _counter = 0.0f;
    Engine::RoutineHandle _timer;
    DominoSettings _settings;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
