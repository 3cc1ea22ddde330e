/*
 * Keeps one animation's clock and turns elapsed time into writes of its property. Advance handles
 * the delay, the position within the current play and the natural end, which it passes to Finish.
 * Cancel and Discard stop the animation without writing the property. All three endings set
 * _finished first, so a callback that calls back in finds the animation already over.
 */
#include "engine/tween/TweenInstance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"

namespace Engine {

namespace {
bool Has(TweenFill fill, TweenFill bit) {
    return (static_cast<std::int32_t>(fill) & static_cast<std::int32_t>(bit)) != 0;
}
}  // namespace

TweenInstance::TweenInstance(Node* owner, std::function<void(float)> apply, std::function<void()> restore,
                             float durationSeconds)
    : duration(durationSeconds),
      _owner(owner),
      _ownerAlive(owner != nullptr ? owner->AliveToken() : std::weak_ptr<int>()),
      _apply(std::move(apply)),
      _restore(std::move(restore)) {}

// Relies on the token alone, because the owner pointer may dangle by now.
bool TweenInstance::OwnerGone() const {
    return _owner != nullptr && _ownerAlive.expired();
}

// The token is tested before _owner is dereferenced; swapping the two would read a destroyed node.
bool TweenInstance::OwnerDying() const {
    return _owner != nullptr && !_ownerAlive.expired() && _owner->IsDestroyed();
}

bool TweenInstance::IsRunning() const {
    return !_finished && !OwnerGone() && !OwnerDying();
}

float TweenInstance::Shape(double progress) const {
    const auto t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    return curve.has_value() ? curve->Evaluate(t) : EvaluateEase(ease, t);
}

void TweenInstance::Advance(double delta) {
    if (_finished) {
        return;
    }
    _elapsed += delta;
    const double wait = std::max(0.0, static_cast<double>(delay));
    if (_elapsed < wait) {
        if (Has(fill, TweenFill::Backwards)) {
            // Bypasses Shape, since a custom curve need not be 0 at its start.
            _apply(0.0f);
            if (onUpdate) {
                onUpdate();
            }
        }
        return;
    }
    const double leg = duration > 0.0f ? static_cast<double>(duration) : kMinimumDuration;
    const double play = pingPong ? 2.0 * leg : leg;
    const double active = _elapsed - wait;
    if (!endless && active >= play * static_cast<double>(std::max(1, plays))) {
        Finish();
        return;
    }
    // With a ping-pong duration of 2 and 3 active seconds, the play lasts 4 and progress is 3 / 2
    // = 1.5, which folds back to 0.5.
    double progress = std::fmod(active, play) / leg;
    if (progress > 1.0) {
        progress = 2.0 - progress;  // the way back of a ping-pong play
    }
    _apply(Shape(progress));
    if (onUpdate) {
        onUpdate();
    }
}

void TweenInstance::Finish() {
    _finished = true;
    if (Has(fill, TweenFill::Forwards)) {
        // A ping-pong play finishes where it began, so its kept end value is the shape at 0.
        _apply(Shape(pingPong ? 0.0 : 1.0));
    } else {
        _restore();
    }
    // The callbacks may start new animations or touch this one's handle; take them out first.
    auto update = std::move(onUpdate);
    auto complete = std::move(onComplete);
    auto end = std::move(onEndOrCancel);
    if (update) {
        update();
    }
    if (complete) {
        complete();
    }
    if (end) {
        end();
    }
}

void TweenInstance::Cancel() {
    if (_finished) {
        return;
    }
    _finished = true;
    // Moved to a local before the call, so the instance no longer holds the callback while it
    // runs.
    auto end = std::move(onEndOrCancel);
    onComplete = nullptr;
    onUpdate = nullptr;
    if (end) {
        end();
    }
}

// Also releases whatever the callbacks captured, without running them.
void TweenInstance::Discard() {
    _finished = true;
    onComplete = nullptr;
    onEndOrCancel = nullptr;
    onUpdate = nullptr;
}

}  // namespace Engine
