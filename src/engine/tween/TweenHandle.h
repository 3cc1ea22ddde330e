#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenFill.h"

namespace Engine {

class TweenInstance;

// What a started animation hands back. It does not keep the animation alive: once the animation has
// ended or been cancelled every call is a harmless no-op. The setters chain and are meant to be used
// right after the animation is created (before its first evaluation), e.g.
//     Tween::To<Vector2>(node, get, set, target, 0.3f).SetEase(Ease::CubicOut).OnEndOrCancel(done);
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenInstance> tween) : _tween(std::move(tween)) {}

    // Still waiting in its delay or playing.
    bool IsActive() const;
    // Stops the animation where it is: the property keeps its current value, the completion callback
    // does not run, the end-or-cancel callback does.
    void Cancel();

    TweenHandle& SetDelay(float seconds);
    // An ease outside the table logs an error and drops the animation without any callback.
    TweenHandle& SetEase(Ease ease);
    // Replaces the ease as the shape of the animation over normalised time 0..1.
    TweenHandle& SetCurve(const AnimationCurve& curve);
    // Number of plays; below 1 counts as 1.
    TweenHandle& SetPlays(std::int32_t plays);
    TweenHandle& SetEndless();
    // Each play runs to the target and back; each way takes the duration.
    TweenHandle& SetPingPong(bool pingPong);
    TweenHandle& SetFill(TweenFill fill);
    // Runs on real time, so it keeps going while the game's time scale is 0.
    TweenHandle& SetUnscaledTime(bool unscaled);

    // At the natural end, after the last play.
    TweenHandle& OnComplete(std::function<void()> callback);
    // At the natural end (after the completion) or when cancelled, also through the owner's destruction.
    TweenHandle& OnEndOrCancel(std::function<void()> callback);
    // After every evaluation that wrote the property.
    TweenHandle& OnUpdate(std::function<void()> callback);

private:
    std::weak_ptr<TweenInstance> _tween;
};

}  // namespace Engine
