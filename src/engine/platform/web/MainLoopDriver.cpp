#include "engine/platform/MainLoopDriver.h"

#include <emscripten.h>

#include <utility>

#include "engine/core/MainLoop.h"

namespace Engine {
namespace {

struct BrowserLoop {
    MainLoop* loop = nullptr;
    std::function<void(std::int64_t frames)> finished;
};

// The page's one main loop; it lives as long as the page.
BrowserLoop& Current() {
    static BrowserLoop current;
    return current;
}

void RunFrame(void* state) {
    auto& browser = *static_cast<BrowserLoop*>(state);
    if (browser.loop->Step()) {
        return;
    }
    emscripten_cancel_main_loop();
    if (browser.finished) {
        browser.finished(browser.loop->Frames());
    }
}

}  // namespace

// The browser calls every frame: nothing here waits. On the real clock a frame runs each time the page
// is about to be drawn; on the manual clock every frame is a fixed step of game time whatever the real
// time, so they run one after another as fast as the page can take them, the page still drawn between
// them.
void RunMainLoop(MainLoop& loop, std::function<void(std::int64_t frames)> finished) {
    BrowserLoop& browser = Current();
    browser.loop = &loop;
    browser.finished = std::move(finished);
    emscripten_set_main_loop_arg(RunFrame, &browser, 0, 0);
    if (loop.Manual()) {
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
    // Leaves the caller without unwinding it: what the loop uses stays where it is.
    emscripten_exit_with_live_runtime();
}

}  // namespace Engine
