#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHost.h"

namespace Engine {

class Node;

// Behaviour attached to a node. The hooks keep their usual meaning: Awake when created, Start before
// the first frame the component runs, Update every frame, LateUpdate after the routines and scheduled
// calls, FixedUpdate every fixed step, OnEnable/OnDisable when it starts or stops being active,
// OnApplicationFocus when the window gains or loses focus, OnDestroy when it is destroyed.
class Component : public RoutineHost {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* GetNode() const { return _node; }
    bool Enabled() const { return _enabled; }
    void Enabled(bool value);
    bool IsActiveAndEnabled() const;
    bool RoutinesMayRun() const override { return IsActiveAndEnabled(); }
    std::weak_ptr<int> AliveToken() const { return _alive; }

    virtual void Awake() {}
    virtual void Start() {}
    // The frame calls a component does not override do nothing: the first call of one tells the
    // runtime, which stops calling it (most components only react to events and routines).
    virtual void Update() { _frameCalls &= ~kUpdateCall; }
    virtual void LateUpdate() { _frameCalls &= ~kLateUpdateCall; }
    virtual void FixedUpdate() { _frameCalls &= ~kFixedUpdateCall; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDestroy() {}

    // Idle frames on the manual clock. When the frame before changed nothing, the runtime may leave a
    // frame out: it asks every component it would call Update or LateUpdate on whether those calls,
    // this frame, would do no more than keep the component's own count of time (the frame's time is
    // already set when it asks). Only when every one says so does it call SkipFrame on each instead,
    // which must do exactly that count. The default keeps every frame.
    virtual bool CanSkipFrame() const { return false; }
    virtual void SkipFrame() {}

    // Routines run on this component and end with it (destroyed or deactivated).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls scheduled by name after a delay in game time.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class Node;
    friend class Runtime;

    static constexpr unsigned kUpdateCall = 1U;
    static constexpr unsigned kLateUpdateCall = 2U;
    static constexpr unsigned kFixedUpdateCall = 4U;
    bool WantsFrameCall(unsigned call) const { return (_frameCalls & call) != 0U; }

    Node* _node = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _destroyed = false;
    bool _wasActive = false;
    // Its place among the components of its runtime, in the order they were registered.
    std::uint64_t _registration = 0;
    // The frame calls that may do something (cleared by the base class's empty versions).
    unsigned _frameCalls = kUpdateCall | kLateUpdateCall | kFixedUpdateCall;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Engine
