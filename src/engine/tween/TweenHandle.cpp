/*
 * Forwards each call to the animation behind a weak pointer, locking it for the length of the call
 * and doing nothing if it is gone. Settings are written straight into the TweenInstance, which
 * reads them at its next evaluation. Callbacks are accepted only while the animation is
 * unfinished.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenInstance.h"

namespace Engine {

bool TweenHandle::IsActive() const {
    const auto tween = _tween.lock();
    return tween != nullptr && tween->IsRunning();
}

void TweenHandle::Cancel() {
    if (const auto tween = _tween.lock()) {
        tween->Cancel();
    }
}

// A negative delay is stored as given; Advance counts it as 0.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (const auto tween = _tween.lock()) {
        tween->delay = seconds;
    }
    return *this;
}

// After the discard the instance counts as finished, so callbacks set later in the same chain are
// not stored.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (const auto tween = _tween.lock()) {
        if (!IsValidEase(ease)) {
            Log::Error("Tween: unknown ease type " + std::to_string(static_cast<std::int32_t>(ease)));
            tween->Discard();
        } else {
            tween->ease = ease;
        }
    }
    return *this;
}

// The curve is copied and takes precedence over the ease, even when SetEase is called afterwards.
TweenHandle& TweenHandle::SetCurve(const AnimationCurve& curve) {
    if (const auto tween = _tween.lock()) {
        tween->curve = curve;
    }
    return *this;
}

// Clears the endless flag, so between this and SetEndless the later call wins.
TweenHandle& TweenHandle::SetPlays(std::int32_t plays) {
    if (const auto tween = _tween.lock()) {
        tween->plays = std::max<std::int32_t>(1, plays);
        tween->endless = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEndless() {
    if (const auto tween = _tween.lock()) {
        tween->endless = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetPingPong(bool pingPong) {
    if (const auto tween = _tween.lock()) {
        tween->pingPong = pingPong;
    }
    return *this;
}

TweenHandle& TweenHandle::SetFill(TweenFill fill) {
    if (const auto tween = _tween.lock()) {
        tween->fill = fill;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (const auto tween = _tween.lock()) {
        tween->unscaledTime = unscaled;
    }
    return *this;
}

// A finished animation would never run the callback, so storing it would only keep its captures
// alive. This also covers calls made from inside the end callbacks, because Finish sets the flag
// before running them.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (const auto tween = _tween.lock(); tween != nullptr && !tween->IsFinished()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnEndOrCancel(std::function<void()> callback) {
    if (const auto tween = _tween.lock(); tween != nullptr && !tween->IsFinished()) {
        tween->onEndOrCancel = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (const auto tween = _tween.lock(); tween != nullptr && !tween->IsFinished()) {
        tween->onUpdate = std::move(callback);
    }
    return *this;
}

}  // namespace Engine
