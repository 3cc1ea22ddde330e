#pragma once

#include <functional>
#include <memory>

namespace Engine {

// The parts of a frame that engine modules outside the core plug into.
enum class FramePhase { PlatformEvents, Animations, Render };

// One call the runtime makes in a frame phase, shared between the runtime and the handle given out.
struct RuntimeHook {
    FramePhase phase;
    std::function<void()> call;
    // True when the call would do nothing this frame; a hook without one keeps every frame.
    std::function<bool()> idle;
    bool removed = false;
};

// Keeps a hook in the runtime for as long as the handle lives: dropping or resetting the handle
// removes the hook (from the next call on, even when it happens during that phase), so an object
// that added a hook cannot be called after it is gone. Harmless after the runtime is gone.
class HookHandle {
public:
    HookHandle() = default;
    explicit HookHandle(std::weak_ptr<RuntimeHook> hook) : _hook(std::move(hook)) {}
    ~HookHandle() { Remove(); }
    HookHandle(HookHandle&& other) noexcept = default;
    HookHandle& operator=(HookHandle&& other) noexcept {
        if (this != &other) {
            Remove();
            _hook = std::move(other._hook);
        }
        return *this;
    }
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;

    void Remove() {
        if (auto hook = _hook.lock()) {
            hook->removed = true;
        }
        _hook.reset();
    }
    bool Active() const {
        auto hook = _hook.lock();
        return hook != nullptr && !hook->removed;
    }

private:
    std::weak_ptr<RuntimeHook> _hook;
};

}  // namespace Engine
