#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Marks the control that backs out of its window without choosing anything (Close, Cancel, Back): the
// one the keyboard's Escape presses while the window is in front. Switched off, it marks nothing.
class CancelControl final : public Component {};

}  // namespace Engine
