#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/TweenInstance.h"

namespace Engine {

TweenRunner::TweenRunner(Runtime& runtime) {
    _frameHook = runtime.AddHook(
        FramePhase::Animations, [this] { Evaluate(); }, [this] { return _tweens.empty(); });
}

TweenRunner::~TweenRunner() {
    for (const auto& tween : _tweens) {
        tween->Discard();
    }
}

void TweenRunner::Add(std::shared_ptr<TweenInstance> tween) {
    _tweens.push_back(std::move(tween));
}

std::size_t TweenRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsRunning(); }));
}

void TweenRunner::Evaluate() {
    // Animations started by a callback during this pass are appended and wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenInstance> tween = _tweens[i];
        if (tween->IsFinished()) {
            continue;
        }
        if (tween->OwnerGone()) {
            // Torn down between two passes (a scene change, a destroy late in the frame): its
            // callbacks would reach into freed objects, so it goes quietly.
            tween->Discard();
            continue;
        }
        if (tween->OwnerDying()) {
            tween->Cancel();
            continue;
        }
        tween->Advance(tween->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsFinished(); });
}

}  // namespace Engine
