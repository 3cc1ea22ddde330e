#pragma once

#include <memory>
#include <string>

#include "engine/platform/IPlatformBackend.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/SdlWindow.h"

namespace Engine {

// The desktop: one SDL window that the frames are drawn into and whose events drive the runtime.
class SdlPlatformBackend final : public IPlatformBackend {
public:
    // Null with a reason when no window can be opened (no display, no renderer).
    static std::unique_ptr<SdlPlatformBackend> Open(Runtime& runtime, const WindowOptions& options,
                                                    std::string& error);

    IRenderBackend* Renderer() override;
    void PumpEvents() override { _pump.Pump(); }
    bool WaitForEvent(double seconds) override { return _window->WaitForEvent(seconds); }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        return _window->SaveScreenshot(path, error);
    }
    std::string RendererDescription() const override;

    SdlWindow& Window() { return *_window; }

private:
    SdlPlatformBackend(Runtime& runtime, std::unique_ptr<SdlWindow> window)
        : _window(std::move(window)), _pump(runtime, *_window) {}

    std::unique_ptr<SdlWindow> _window;
    SdlEventPump _pump;
};

}  // namespace Engine
