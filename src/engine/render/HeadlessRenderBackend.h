#pragma once

#include <cstdint>

#include "engine/render/IRenderBackend.h"

namespace Engine {

// The renderer without a window: it keeps the last frame's commands, which tests read and which an
// off-screen picture can be drawn from at the end of a headless run.
class HeadlessRenderBackend : public IRenderBackend {
public:
    void Submit(const DrawList& frame) override {
        _last = frame;
        ++_frames;
    }
    const DrawList& LastFrame() const { return _last; }
    std::uint64_t FramesSubmitted() const { return _frames; }

private:
    DrawList _last;
    std::uint64_t _frames = 0;
};

}  // namespace Engine
