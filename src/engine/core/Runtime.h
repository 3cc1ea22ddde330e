#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/HookHandle.h"
#include "engine/core/InputState.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeState.h"
#include "engine/routine/RoutineClock.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/ScheduledCalls.h"

namespace Engine {

class Node;
class Component;
class Machine;

// Base of the per-runtime services of the engine modules (animations, interface events, renderer,
// audio). Created on first use, destroyed with the runtime in reverse order of creation.
class RuntimeExtension {
public:
    virtual ~RuntimeExtension() = default;
};

// Owns the whole engine state: the world (root nodes, the component lists), the frame timing, the
// keyboard, the random generator, the log capture, the visual revision, the routine scheduler, the
// scheduled calls, the scene manager and the extensions of the other modules. The static facades
// (`Time`, `Input`, `Random`, `Log`, `Screen`, `Preferences`, `Sprites` ...) forward to the current
// runtime, so a new runtime is a fresh engine. The machine it runs on (`Machine`) is handed in when it
// must outlive the runtime (the app, a test that restarts the game); otherwise the runtime makes its own.
// It runs one frame at a time in the house order:
// events, fixed steps, Start, Update, routines, scheduled calls, LateUpdate, animations, render and
// end-of-frame waits, deferred destroys and scene loads.
class Runtime final : private RoutineClock {
public:
    explicit Runtime(IClock& clock);
    Runtime(IClock& clock, Machine& machine);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull() { return _current; }

    void RunFrame();
    // A frame of the manual clock that is left out when nothing would happen in it: its time passes as
    // in any frame (`Time` reads what it would), but nothing else runs. Only after a frame that changed
    // nothing, and only when no routine, scheduled call, hook or component is due. True when it ran.
    bool RunFrameUnlessIdle();
    // Frames left out so far.
    std::int64_t SkippedFrames() const { return _skippedFrames; }
    bool InFrame() const { return _inFrame; }
    IClock& Clock() const { return _clock; }
    Machine& HostMachine() const { return _machine; }

    RoutineScheduler& Routines() { return _routines; }
    ScheduledCalls& Scheduled() { return _scheduled; }
    SceneManager& Scenes() { return _scenes; }
    TimeState& Timing() { return _time; }
    const TimeState& Timing() const { return _time; }
    InputState& Keyboard() { return _input; }
    const InputState& Keyboard() const { return _input; }
    std::mt19937_64& RandomGenerator() { return _random; }
    LogCapture& LogLines() { return _log; }
    const LogCapture& LogLines() const { return _log; }

    // Calls `hook` in `phase` of every frame, in the order hooks were added, until the handle is
    // dropped.
    [[nodiscard]] HookHandle AddHook(FramePhase phase, std::function<void()> hook);
    // The same, with a question the runtime asks before leaving a frame out: true when `hook` would
    // do nothing in the frame about to run.
    [[nodiscard]] HookHandle AddHook(FramePhase phase, std::function<void()> hook,
                                     std::function<bool()> idle);

    template <typename T>
    T& Extension() {
        if (T* found = FindExtension<T>()) {
            return *found;
        }
        auto created = std::make_unique<T>(*this);
        T& result = *created;
        _extensions.emplace_back(std::type_index(typeid(T)), std::move(created));
        Remember(SlotOf<T>(), &result);
        return result;
    }
    template <typename T>
    T* FindExtension() {
        // Looked up many times a frame: a slot of each type's own first, then by type, which also finds
        // an extension made by code in another loaded module (whose slot numbers are its own).
        const std::size_t slot = SlotOf<T>();
        if (slot < _extensionSlots.size() && _extensionSlots[slot] != nullptr) {
            return static_cast<T*>(_extensionSlots[slot]);
        }
        for (auto& [type, extension] : _extensions) {
            if (type == std::type_index(typeid(T))) {
                Remember(slot, extension.get());
                return static_cast<T*>(extension.get());
            }
        }
        return nullptr;
    }

    // World.
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    void DestroySceneRoots();
    std::size_t ComponentCount() const { return _components.size(); }

    // Counts changes that can alter what is drawn, so the renderer can skip frames that would look the
    // same as the last one.
    // The current runtime's count (0 without a runtime).
    static std::uint64_t VisualRevision() { return _current != nullptr ? _current->_visualRevision : 0; }
    static void MarkVisualChange() {
        if (_current != nullptr) {
            ++_current->_visualRevision;
        }
    }
    // Stores `value` in a property that is drawn and counts a change only when it differs, so code that
    // writes the same value every frame does not keep the window redrawing. True when it changed.
    template <typename T>
    static bool AssignVisual(T& property, const T& value) {
        if (property == value) {
            return false;
        }
        property = value;
        MarkVisualChange();
        return true;
    }

    // Quit request from the app or the platform (window closed).
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Application focus, delivered to every active component.
    void SetApplicationFocus(bool hasFocus);

private:
    friend class Node;

    // `machine` null: the runtime makes its own.
    Runtime(IClock& clock, Machine* machine);

    // The clocks the routines and scheduled calls wait on: this runtime's frame timing.
    std::int64_t FrameCount() const override { return _time.frameCount; }
    double GameTime() const override { return _time.gameTime; }
    double RealTime() const override { return _time.realTime; }

    friend class Component;

    void AddRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> TakeRoot(Node* node);
    void RegisterComponent(Component* component);
    void QueueDestroy(Node* node);
    void BeginFrameTime();
    void RunFrameBody();
    enum class FixedStepCalls { Made, Skipped };
    void RunFixedSteps(FixedStepCalls calls);
    // Whether, in the frame whose time was just begun, only what reacts to changes and counts time
    // would run: components that can skip the frame, idle hooks, and polls (those last resumed after
    // frame `pollsSeenAfter`, see RoutineScheduler::AnyDue).
    bool FrameIsIdle(std::int64_t pollsSeenAfter) const;
    bool StartsMayRun() const;
    // The counters a change of the world moves.
    std::uint64_t ChangeStamp() const;
    void RunStarts();
    // Calls `call` on every started, active component of `callers`, in creation order, and drops
    // from the list those whose call turned out to be the empty one.
    static void RunFrameCall(std::vector<Component*>& callers, void (Component::*call)(), unsigned which);
    // A number of each extension type's own, given at its first lookup in this module.
    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextExtensionSlot();
        return slot;
    }
    static std::size_t NextExtensionSlot();
    void Remember(std::size_t slot, RuntimeExtension* extension);
    void RunDeferredDestroys();
    void DestroyNow(Node* node);
    void ForgetComponent(Component* component);
    void JoinFrameCalls(Component* component);
    void EraseForgottenComponents();
    void RunHooks(FramePhase phase);

    static inline Runtime* _current = nullptr;

    IClock& _clock;
    // Only when no machine was handed in.
    std::unique_ptr<Machine> _ownMachine;
    Machine& _machine;
    // Declared before everything that may log or draw while it is torn down.
    LogCapture _log;
    TimeState _time;
    InputState _input;
    std::mt19937_64 _random;
    std::uint64_t _visualRevision = 0;
    double _lastNow = 0.0;
    double _fixedAccumulator = 0.0;
    bool _inFrame = false;
    // Whether the last frame that ran began idle and changed nothing (nothing can have moved since).
    bool _settled = false;
    // The last frame that ran and was not quiet.
    std::int64_t _lastBusyFrame = 0;
    std::int64_t _skippedFrames = 0;
    bool _quitRequested = false;
    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Component*> _components;
    // The components that may still do something in each frame call (a subsequence of the above).
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _fixedUpdaters;
    std::vector<Component*> _pendingStart;
    // Components registered so far: each one's number orders the frame lists.
    std::uint64_t _registrations = 0;
    // What `RunStarts` last saw, so that a frame in which nothing could wake a waiting component
    // does not look at each of them again.
    bool _pendingStartAdded = false;
    std::uint64_t _startsCheckedAtTree = 0;
    std::uint64_t _startsCheckedAtEnable = 0;
    // Counts components enabled or disabled.
    std::uint64_t _enableRevision = 0;
    std::vector<Node*> _pendingDestroy;
    RoutineScheduler _routines;
    ScheduledCalls _scheduled;
    SceneManager _scenes;
    std::vector<std::shared_ptr<RuntimeHook>> _hooks;
    std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeExtension>>> _extensions;
    // The extensions again, by each type's slot number (see SlotOf); empty where not looked up yet.
    std::vector<RuntimeExtension*> _extensionSlots;
};

}  // namespace Engine
