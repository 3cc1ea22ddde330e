#include "engine/platform/MainLoopDriver.h"

#include "engine/core/MainLoop.h"

namespace Engine {

void RunMainLoop(MainLoop& loop, std::function<void(std::int64_t frames)> finished) {
    const std::int64_t frames = loop.Run();
    finished(frames);
}

}  // namespace Engine
