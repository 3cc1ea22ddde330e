#pragma once

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/IPlatformBackend.h"

namespace Engine {

// The platform back end of one runtime. It starts on the null back end; `Use` hands the runtime to
// another (the app's window). The back end's events are pumped at the start of every frame and its
// renderer draws the frames; both end with the runtime, or when another back end takes over.
class Platform final : public RuntimeExtension {
public:
    explicit Platform(Runtime& runtime);
    ~Platform() override;

    static Platform& Current() { return Runtime::Current().Extension<Platform>(); }

    void Use(std::unique_ptr<IPlatformBackend> backend);
    IPlatformBackend& Backend() { return *_backend; }

private:
    Runtime& _runtime;
    std::unique_ptr<IPlatformBackend> _backend;
    HookHandle _pumpHook;
};

}  // namespace Engine
