/*
 * Builds animations out of getters, setters and target values and hands them to the current
 * runtime's TweenRunner. The node shortcuts go through To, which reads the start value at once,
 * then FromTo, which wraps the setter, and finally Start. The caller receives only a weak handle,
 * so the runner's list is what keeps an animation alive.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenInstance.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

// The handle is taken before the shared pointer moves into the runner, since the local pointer is
// empty afterwards.
TweenHandle Tween::Start(Node* owner, std::function<void(float)> apply, std::function<void()> restore,
                         float duration) {
    auto tween = std::make_shared<TweenInstance>(owner, std::move(apply), std::move(restore), duration);
    TweenHandle handle{std::weak_ptr<TweenInstance>(tween)};
    Runtime::Current().Extension<TweenRunner>().Add(std::move(tween));
    return handle;
}

// The empty handle lets a chain of setters carry on, each doing nothing.
TweenHandle Tween::Refuse(const char* what) {
    Log::Error(std::string("Tween: ") + what + " needs a target to animate");
    return {};
}

TweenHandle Tween::Float(Node* owner, float from, float to, float duration,
                         std::function<void(float)> onValue) {
    // A free number with nobody listening still runs its timing and callbacks.
    std::function<void(float)> setter = onValue ? std::move(onValue) : [](float) {};
    return FromTo<float>(owner, std::move(setter), from, to, duration);
}

// The null check comes first because To calls the getter immediately. The lambdas hold the raw
// node, which is also the owner, so the runner stops using them once the node is gone.
TweenHandle Tween::Move(Node* node, Vector3 target, float duration) {
    if (node == nullptr) {
        return Refuse("Move");
    }
    return To<Vector3>(
        node, [node] { return node->Position(); }, [node](Vector3 v) { node->Position(v); }, target,
        duration);
}

TweenHandle Tween::LocalMove(Node* node, Vector3 target, float duration) {
    if (node == nullptr) {
        return Refuse("LocalMove");
    }
    return To<Vector3>(
        node, [node] { return node->LocalPosition(); }, [node](Vector3 v) { node->LocalPosition(v); }, target,
        duration);
}

TweenHandle Tween::Scale(Node* node, Vector3 target, float duration) {
    if (node == nullptr) {
        return Refuse("Scale");
    }
    return To<Vector3>(
        node, [node] { return node->LocalScale(); }, [node](Vector3 v) { node->LocalScale(v); }, target,
        duration);
}

// Going from 350 to 10 degrees passes through 180 at the halfway point, not through 0.
TweenHandle Tween::Rotate(Node* node, Vector3 targetEuler, float duration) {
    if (node == nullptr) {
        return Refuse("Rotate");
    }
    return To<Vector3>(
        node, [node] { return node->EulerAngles(); }, [node](Vector3 v) { node->EulerAngles(v); },
        targetEuler, duration);
}

// Asking for the count must work without a runtime or a runner, so both lookups allow null and
// give 0.
std::size_t Tween::RunningCount() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (runtime == nullptr) {
        return 0;
    }
    const TweenRunner* runner = runtime->FindExtension<TweenRunner>();
    return runner != nullptr ? runner->RunningCount() : 0;
}

}  // namespace Engine
