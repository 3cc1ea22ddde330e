#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Marks the control that carries its window on (the only way forward, such as "Play again"): the one
// the keyboard's Enter presses while the window is in front and no control has the focus. Switched
// off, it marks nothing.
class DefaultControl final : public Component {};

}  // namespace Engine
