#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenFill.h"

namespace Engine {

class Node;

// One animation as the runner keeps it: its settings, its progress and the type-erased way it writes
// its property. Game code reaches it only through a TweenHandle.
class TweenInstance {
public:
    // Shortest leg an animation may have, so that a zero duration still ends at the next evaluation
    // instead of dividing by zero.
    static constexpr double kMinimumDuration = 0.001;

    // `apply` writes the property at an eased fraction (0 start value, 1 target); `restore` writes the
    // value the property had before the animation was created.
    TweenInstance(Node* owner, std::function<void(float)> apply, std::function<void()> restore,
                  float duration);

    // Settings; changed through the handle.
    float duration;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    std::optional<AnimationCurve> curve;
    std::int32_t plays = 1;
    bool endless = false;
    bool pingPong = false;
    TweenFill fill = TweenFill::Forwards;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    std::function<void()> onEndOrCancel;
    std::function<void()> onUpdate;

    bool IsFinished() const { return _finished; }
    // Still waiting or playing, and its owner (if it has one) is not being destroyed.
    bool IsRunning() const;
    // The owner was marked for destruction but still exists: its callbacks may still run.
    bool OwnerDying() const;
    // The owner no longer exists: whatever the callbacks point at may be gone with it.
    bool OwnerGone() const;

    // One evaluation: `delta` seconds more on the animation's clock.
    void Advance(double delta);
    // Stops where it is; the end-or-cancel callback runs, the completion does not.
    void Cancel();
    // Stops without any callback.
    void Discard();

private:
    float Shape(double progress) const;
    void Finish();

    Node* _owner;
    std::weak_ptr<int> _ownerAlive;
    std::function<void(float)> _apply;
    std::function<void()> _restore;
    double _elapsed = 0.0;
    bool _finished = false;
};

}  // namespace Engine
