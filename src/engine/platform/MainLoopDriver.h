#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class MainLoop;

// Runs the app's main loop the way the machine wants it run, then calls `finished` with the number of
// frames run. On the desktop the loop runs here until it is over. In a browser page the browser calls
// for every frame: this returns at once, never to come back to the caller, the caller's objects staying
// alive, and `finished` is called from the frame that ends the loop.
void RunMainLoop(MainLoop& loop, std::function<void(std::int64_t frames)> finished);

}  // namespace Engine
