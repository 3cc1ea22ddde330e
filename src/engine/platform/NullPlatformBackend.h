#pragma once

#include "engine/platform/IPlatformBackend.h"

namespace Engine {

class Runtime;

// No window and no events: frames are drawn headless, a wait is a plain sleep and a screenshot is the
// last frame drawn off-screen.
class NullPlatformBackend final : public IPlatformBackend {
public:
    explicit NullPlatformBackend(Runtime& runtime) : _runtime(runtime) {}

    IRenderBackend* Renderer() override { return nullptr; }
    void PumpEvents() override {}
    bool PumpIsIdle() const override { return true; }
    bool WaitForEvent(double seconds) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    std::string RendererDescription() const override { return "none"; }

private:
    Runtime& _runtime;
};

}  // namespace Engine
