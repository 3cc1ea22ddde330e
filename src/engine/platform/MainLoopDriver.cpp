#include "engine/platform/MainLoopDriver.h"

#include "engine/core/MainLoop.h"

namespace Engine {

// By value for the browser's driver, which keeps it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void RunMainLoop(MainLoop& loop, std::function<void(std::int64_t frames)> finished) {
    const std::int64_t frames = loop.Run();
    finished(frames);
}

}  // namespace Engine
