#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

// Puts a finished frame somewhere: a window, an off-screen picture, or nowhere at all.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Submit(const DrawList& frame) = 0;
    // What was shown is gone (the window was uncovered or resized): the next frame is drawn whole.
    virtual void PictureLost() {}
};

}  // namespace Engine
