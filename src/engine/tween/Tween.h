#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

class Node;

// Starts value animations. Every animation starts from the property's value at the moment it is
// created, runs on game (scaled) time unless told otherwise, is first evaluated in the next
// Animations phase and ends, cancelled, with its owner node. A null owner binds it to nothing.
// Defaults: Linear ease, no delay, one play, fill Forwards (the property keeps the target).
class Tween {
public:
    // Any property reached through a getter and a setter, e.g. the anchored position of a rect.
    template <Tweenable T>
    static TweenHandle To(Node* owner, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T target, float duration) {
        if (!getter || !setter) {
            return Refuse("To");
        }
        const T start = getter();
        return FromTo<T>(owner, std::move(setter), start, target, duration);
    }

    // From a given value instead of the property's current one; without Forwards fill it returns to
    // `from` at the end.
    template <Tweenable T>
    static TweenHandle FromTo(Node* owner, std::type_identity_t<std::function<void(T)>> setter, T from, T to,
                              float duration) {
        if (!setter) {
            return Refuse("FromTo");
        }
        auto apply = [setter, from, to](float fraction) { setter(TweenLerp(from, to, fraction)); };
        auto restore = [setter, from] { setter(from); };
        return Start(owner, std::move(apply), std::move(restore), duration);
    }

    // A free number; `onValue` receives it after every evaluation.
    static TweenHandle Float(Node* owner, float from, float to, float duration,
                             std::function<void(float)> onValue);

    // Node transforms; the node is the owner.
    static TweenHandle Move(Node* node, Vector3 target, float duration);
    static TweenHandle LocalMove(Node* node, Vector3 target, float duration);
    static TweenHandle Scale(Node* node, Vector3 target, float duration);
    // World Euler angles in degrees, interpolated as numbers (no shortest-way choice here).
    static TweenHandle Rotate(Node* node, Vector3 targetEuler, float duration);

    // Animations still waiting or playing in the current runtime.
    static std::size_t RunningCount();

private:
    static TweenHandle Start(Node* owner, std::function<void(float)> apply, std::function<void()> restore,
                             float duration);
    static TweenHandle Refuse(const char* what);
};

}  // namespace Engine
