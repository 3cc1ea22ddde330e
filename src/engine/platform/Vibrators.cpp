/*
 * Keeps one vibrator per runtime in a runtime extension, beginning with one that does nothing so
 * that Current has an object to return.
 */
#include "engine/platform/Vibrators.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

class NoVibrator final : public IVibrator {
public:
    bool HasVibrator() override { return false; }
    void Vibrate(std::int64_t /*milliseconds*/) override {}
    void Vibrate(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) override {}
    void VibrateDefault() override {}
    bool UpdateIsIdle() const override { return true; }
};

struct VibratorState : RuntimeExtension {
    explicit VibratorState(Runtime& runtime) : vibrator(std::make_unique<NoVibrator>()) {
        // The callbacks go through the state's pointer at each call, so a vibrator put in later by
        // Install is updated without a new hook.
        frameHook = runtime.AddHook(
            FramePhase::PlatformEvents, [this] { vibrator->Update(); },
            [this] { return vibrator->UpdateIsIdle(); });
    }
    std::unique_ptr<IVibrator> vibrator;
    // Declared after the vibrator, so it is destroyed before the object its callbacks use.
    HookHandle frameHook;
};

}  // namespace

IVibrator& Vibrators::Current() {
    return *Runtime::Current().Extension<VibratorState>().vibrator;
}

// The previous vibrator is destroyed here, so a reference taken earlier from Current must not be
// used afterwards.
void Vibrators::Install(std::unique_ptr<IVibrator> vibrator) {
    if (vibrator) {
        Runtime::Current().Extension<VibratorState>().vibrator = std::move(vibrator);
    }
}

}  // namespace Engine
