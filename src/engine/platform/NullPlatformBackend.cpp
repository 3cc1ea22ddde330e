/*
 * Gives a runtime without a window timed waits that end with no event, and screenshots made from a
 * frame built on request.
 */
#include "engine/platform/NullPlatformBackend.h"

#include <chrono>
#include <thread>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace Engine {

bool NullPlatformBackend::WaitForEvent(double seconds) {
    // Zero or a negative time returns at once.
    if (seconds > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    return false;
}

bool NullPlatformBackend::SaveScreenshot(const std::string& path, std::string& error) {
    return SdlRenderBackend::RenderToPng(_runtime.Extension<RenderSystem>().BuildFrame(), path, error);
}

}  // namespace Engine
