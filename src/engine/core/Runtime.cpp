#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Machine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// More fixed steps than this in one frame means the machine cannot keep up; drop the backlog.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime(IClock& clock) : Runtime(clock, nullptr) {}

Runtime::Runtime(IClock& clock, Machine& machine) : Runtime(clock, &machine) {}

Runtime::Runtime(IClock& clock, Machine* machine)
    : _clock(clock),
      _ownMachine(machine != nullptr ? nullptr : std::make_unique<Machine>()),
      _machine(machine != nullptr ? *machine : *_ownMachine),
      _random(Random::ClockSeed()),
      _routines(*this),
      _scheduled(*this) {
    assert(_current == nullptr && "one runtime at a time");
    _current = this;
    _lastNow = _clock.Now();
}

Runtime::~Runtime() {
    _routines.StopAll();
    _scheduled.Clear();
    // Destroy the world while the extensions still exist, then the extensions newest first.
    while (!_roots.empty()) {
        DestroyNow(_roots.back().get());
    }
    _hooks.clear();
    while (!_extensions.empty()) {
        // Taken out of the list before it is destroyed: a destructor that uses another module (the
        // game's facades do) may make an extension again, which then goes in a later turn.
        std::unique_ptr<RuntimeExtension> last = std::move(_extensions.back().second);
        _extensions.pop_back();
        std::replace(_extensionSlots.begin(), _extensionSlots.end(), last.get(),
                     static_cast<RuntimeExtension*>(nullptr));
        last.reset();
    }
    _current = nullptr;
}

std::size_t Runtime::NextExtensionSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Runtime::Remember(std::size_t slot, RuntimeExtension* extension) {
    if (slot >= _extensionSlots.size()) {
        _extensionSlots.resize(slot + 1, nullptr);
    }
    _extensionSlots[slot] = extension;
}

Runtime& Runtime::Current() {
    if (_current == nullptr) {
        // The engine's state lives in its runtime: asking for it before one exists is a programming
        // error that must not turn into a write through a null pointer.
        std::fputs("engine state used without a runtime: create an Engine::Runtime first\n", stderr);
        std::abort();
    }
    return *_current;
}

HookHandle Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
    return AddHook(phase, std::move(hook), {});
}

HookHandle Runtime::AddHook(FramePhase phase, std::function<void()> hook, std::function<bool()> idle) {
    auto entry = std::make_shared<RuntimeHook>(RuntimeHook{phase, std::move(hook), std::move(idle)});
    _hooks.push_back(entry);
    return HookHandle(entry);
}

void Runtime::RunHooks(FramePhase phase) {
    // Removed hooks are dropped here, between calls, never while one of them runs.
    std::erase_if(_hooks, [](const auto& hook) { return hook->removed; });
    // A hook added during the pass (a module first used by an earlier hook) runs in the same pass; one
    // removed during the pass is skipped.
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        const std::shared_ptr<RuntimeHook> hook = _hooks[i];
        if (hook->phase == phase && !hook->removed) {
            hook->call();
        }
    }
}

void Runtime::RunFrame() {
    BeginFrameTime();
    RunFrameBody();
    // Whatever it changed, the next frame left out must come after one that is known to be quiet.
    _settled = false;
    _lastBusyFrame = _time.frameCount;
}

bool Runtime::RunFrameUnlessIdle() {
    BeginFrameTime();
    // Quiet: only components, polls and hooks that react to changes, and counts of time, would run.
    const bool quiet = FrameIsIdle(std::numeric_limits<std::int64_t>::min());
    // Left out: besides, the frame before changed nothing and every poll due now has looked at the
    // world since it last changed.
    if (quiet && _settled && !_routines.AnyDue(_lastBusyFrame)) {
        _routines.RenewDuePolls();
        // What the fixed steps would have done with the time: nothing but count it.
        RunFixedSteps(FixedStepCalls::Skipped);
        for (Component* component : _updaters) {
            if (component != nullptr && component->_started && component->IsActiveAndEnabled()) {
                component->SkipFrame();
            }
        }
        for (Component* component : _lateUpdaters) {
            if (component != nullptr && component->_started && component->IsActiveAndEnabled() &&
                !component->WantsFrameCall(Component::kUpdateCall)) {
                component->SkipFrame();
            }
        }
        ++_skippedFrames;
        return false;
    }
    const std::uint64_t before = ChangeStamp();
    RunFrameBody();
    _settled = quiet && ChangeStamp() == before;
    if (!_settled) {
        _lastBusyFrame = _time.frameCount;
    }
    return true;
}

std::uint64_t Runtime::ChangeStamp() const {
    return _visualRevision + Node::TreeRevision() + _enableRevision;
}

void Runtime::BeginFrameTime() {
    const double now = _clock.Now();
    const float delta = std::clamp(static_cast<float>(now - _lastNow), 0.0f, _time.maximumDeltaTime);
    _lastNow = now;
    _time.BeginFrame(now, delta);
    _input.BeginFrame();
}

bool Runtime::FrameIsIdle(std::int64_t pollsSeenAfter) const {
    // The questions that most often say no come first.
    if (_quitRequested || !_pendingDestroy.empty() || _scenes.HasPendingLoad() || StartsMayRun()) {
        return false;
    }
    for (const auto& hook : _hooks) {
        if (!hook->removed && !(hook->idle && hook->idle())) {
            return false;
        }
    }
    for (const std::vector<Component*>* list : {&_updaters, &_lateUpdaters}) {
        for (const Component* component : *list) {
            if (component != nullptr && component->_started && component->IsActiveAndEnabled() &&
                !component->CanSkipFrame()) {
                return false;
            }
        }
    }
    if (_scheduled.AnyDue() || _routines.AnyDue(pollsSeenAfter)) {
        return false;
    }
    // A fixed step this frame is idle only when nobody would be called in it.
    const double accumulator = _fixedAccumulator + Time::DeltaTime();
    if (accumulator + 1e-7 >= Time::FixedDeltaTime()) {
        if (_routines.AnyWaitingForFixedStep()) {
            return false;
        }
        for (const Component* component : _fixedUpdaters) {
            if (component != nullptr && component->_started && component->IsActiveAndEnabled()) {
                return false;
            }
        }
    }
    return true;
}

bool Runtime::StartsMayRun() const {
    return _pendingStartAdded || _startsCheckedAtTree != Node::TreeRevision() ||
           _startsCheckedAtEnable != _enableRevision;
}

void Runtime::RunFrameBody() {
    _inFrame = true;
    RunHooks(FramePhase::PlatformEvents);                                 // 1. events and input
    RunFixedSteps(FixedStepCalls::Made);                                  // 2. fixed steps and their waits
    RunStarts();                                                          // 3. Start
    RunFrameCall(_updaters, &Component::Update, Component::kUpdateCall);  // 4. Update
    _routines.ResumeFrameWaits();                                         // 5. routines
    _scheduled.RunDue();                                                  // 6. scheduled calls
    RunFrameCall(_lateUpdaters, &Component::LateUpdate, Component::kLateUpdateCall);  // 7. LateUpdate
    RunHooks(FramePhase::Animations);                                                 // 8. animations
    RunHooks(FramePhase::Render);                                                     // 9. render
    _routines.ResumeEndOfFrameWaits();  //    and end-of-frame waits
    RunDeferredDestroys();              // 10. destroys
    _scenes.ApplyPendingLoad();
    _inFrame = false;
}

// A frame that is left out only counts the time (nobody would be called in its steps, see
// FrameIsIdle), so the accumulator moves exactly as it would.
void Runtime::RunFixedSteps(FixedStepCalls calls) {
    _fixedAccumulator += Time::DeltaTime();
    int steps = 0;
    while (_fixedAccumulator + 1e-7 >= Time::FixedDeltaTime()) {
        _fixedAccumulator -= Time::FixedDeltaTime();
        if (++steps > kMaxFixedStepsPerFrame) {
            _fixedAccumulator = 0.0;
            break;
        }
        if (calls == FixedStepCalls::Made) {
            RunFrameCall(_fixedUpdaters, &Component::FixedUpdate, Component::kFixedUpdateCall);
            _routines.ResumeFixedStepWaits();
        }
    }
}

void Runtime::RunStarts() {
    // The components still waiting were all inactive when last looked at. Only a new component, a
    // node activated or moved (the tree's revision) or a component enabled can make one startable.
    if (!_pendingStartAdded && _startsCheckedAtTree == Node::TreeRevision() &&
        _startsCheckedAtEnable == _enableRevision) {
        return;
    }
    // Taken before the pass: what the Starts below change is looked at again next frame.
    _pendingStartAdded = false;
    _startsCheckedAtTree = Node::TreeRevision();
    _startsCheckedAtEnable = _enableRevision;
    // Start may create components; they start on the next frame.
    std::vector<Component*> pending;
    pending.swap(_pendingStart);
    for (Component* component : pending) {
        if (component == nullptr || component->_destroyed) {
            continue;
        }
        if (!component->IsActiveAndEnabled()) {
            _pendingStart.push_back(component);
            continue;
        }
        component->_started = true;
        JoinFrameCalls(component);
        component->Start();
    }
}

// A component is called each frame only once started, so it joins the frame lists then, at the place
// its registration gives it: the order of the calls stays the order the components were made in.
// Components that never start (a window never opened) are never looked at by a frame.
void Runtime::JoinFrameCalls(Component* component) {
    for (std::vector<Component*>* list : {&_updaters, &_lateUpdaters, &_fixedUpdaters}) {
        // Usually the newest: the search starts from the end.
        auto place = list->end();
        while (place != list->begin() &&
               (*(place - 1) == nullptr || (*(place - 1))->_registration > component->_registration)) {
            --place;
        }
        list->insert(place, component);
    }
}

void Runtime::RunFrameCall(std::vector<Component*>& callers, void (Component::*call)(), unsigned which) {
    bool dropped = false;
    // Components created during the pass are appended; they have not started, so they wait.
    for (std::size_t i = 0; i < callers.size(); ++i) {
        Component* component = callers[i];
        if (component == nullptr || !component->_started || !component->IsActiveAndEnabled()) {
            continue;
        }
        (component->*call)();
        // Read again: a component forgotten during its own call is no longer in the list.
        dropped = dropped || (callers[i] == component && !component->WantsFrameCall(which));
    }
    if (dropped) {
        std::erase_if(callers,
                      [which](const Component* c) { return c != nullptr && !c->WantsFrameCall(which); });
    }
}

void Runtime::SetApplicationFocus(bool hasFocus) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (component != nullptr && component->IsActiveAndEnabled()) {
            component->OnApplicationFocus(hasFocus);
        }
    }
}

void Runtime::AddRoot(std::unique_ptr<Node> node) {
    _roots.push_back(std::move(node));
    Node::RootsChanged();
    MarkVisualChange();
}

std::unique_ptr<Node> Runtime::TakeRoot(Node* node) {
    auto it =
        std::find_if(_roots.begin(), _roots.end(), [node](const auto& root) { return root.get() == node; });
    if (it == _roots.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> taken = std::move(*it);
    _roots.erase(it);
    Node::RootsChanged();
    return taken;
}

void Runtime::RegisterComponent(Component* component) {
    component->_registration = ++_registrations;
    _components.push_back(component);
    _pendingStart.push_back(component);
    _pendingStartAdded = true;
}

void Runtime::ForgetComponent(Component* component) {
    for (std::vector<Component*>* list : {&_components, &_updaters, &_lateUpdaters, &_fixedUpdaters}) {
        std::replace(list->begin(), list->end(), component, static_cast<Component*>(nullptr));
    }
    std::replace(_pendingStart.begin(), _pendingStart.end(), component, static_cast<Component*>(nullptr));
}

void Runtime::QueueDestroy(Node* node) {
    _pendingDestroy.push_back(node);
}

void Runtime::RunDeferredDestroys() {
    if (_pendingDestroy.empty()) {
        return;
    }
    // A destroy may queue more destroys (OnDestroy of one object removing another).
    while (!_pendingDestroy.empty()) {
        std::vector<Node*> pending;
        pending.swap(_pendingDestroy);
        const std::set<Node*> queued(pending.begin(), pending.end());
        std::vector<Node*> tops;
        for (Node* node : pending) {
            bool underQueued = false;
            for (Node* up = node->Parent(); up != nullptr; up = up->Parent()) {
                if (queued.contains(up)) {
                    underQueued = true;
                    break;
                }
            }
            if (!underQueued && std::find(tops.begin(), tops.end(), node) == tops.end()) {
                tops.push_back(node);
            }
        }
        for (Node* node : tops) {
            DestroyNow(node);
        }
    }
    EraseForgottenComponents();
}

void Runtime::DestroyNow(Node* node) {
    // Children first, so that a component's OnDestroy still finds its parent.
    while (node->ChildCount() > 0) {
        DestroyNow(node->Child(node->ChildCount() - 1));
    }
    for (const auto& component : node->_components) {
        if (!component->_destroyed) {
            component->_destroyed = true;
            _routines.StopAllOf(component.get());
            _scheduled.CancelAll(component.get());
            component->OnDestroy();
        }
        ForgetComponent(component.get());
    }
    std::erase(_pendingDestroy, node);
    std::unique_ptr<Node> owned = node->DetachFromParent();
    MarkVisualChange();
    owned.reset();
}

void Runtime::EraseForgottenComponents() {
    for (std::vector<Component*>* list : {&_components, &_updaters, &_lateUpdaters, &_fixedUpdaters}) {
        std::erase(*list, nullptr);
    }
}

void Runtime::DestroySceneRoots() {
    std::vector<Node*> doomed;
    for (const auto& root : _roots) {
        if (!root->SurvivesSceneLoad()) {
            doomed.push_back(root.get());
        }
    }
    for (Node* node : doomed) {
        DestroyNow(node);
    }
    EraseForgottenComponents();
}

}  // namespace Engine
