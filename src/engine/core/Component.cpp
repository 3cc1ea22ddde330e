/*
 * Handles a component's change between active and inactive, and passes its routines and delayed
 * calls on to the runtime. Both are registered with the component as owner, which lets them be
 * cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace Engine {

Component::~Component() = default;

void Component::Enabled(bool value) {
    if (_enabled == value) {
        return;
    }
    // Compared with the state after the change because the flag is only one condition: enabling a
    // component on an inactive node calls no hook.
    const bool wasActive = IsActiveAndEnabled();
    _enabled = value;
    Runtime::MarkVisualChange();
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        ++runtime->_enableRevision;
    }
    const bool isActive = IsActiveAndEnabled();
    if (wasActive && !isActive) {
        // Routines end before the hook runs, and StartRoutine inside it returns an empty handle.
        // Calls made through Invoke are not cancelled here.
        Runtime::Current().Routines().StopAllOf(this);
        OnDisable();
    } else if (!wasActive && isActive) {
        OnEnable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _node != nullptr && !_node->IsDestroyed() && _node->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object cannot run routines, as the routine would be stopped at once anyway.
    if (!IsActiveAndEnabled()) {
        return {};
    }
    return Runtime::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    Runtime::Current().Routines().StopAllOf(this);
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    Runtime::Current().Scheduled().Schedule(this, _alive, name, delaySeconds, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    Runtime::Current().Scheduled().Cancel(this, name);
}

void Component::CancelInvoke() {
    Runtime::Current().Scheduled().CancelAll(this);
}

bool Component::IsInvoking(const std::string& name) const {
    return Runtime::Current().Scheduled().IsScheduled(this, name);
}

}  // namespace Engine
