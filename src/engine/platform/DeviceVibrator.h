#pragma once

#include <memory>

#include "engine/platform/IVibrator.h"

namespace Engine {

// The vibrator of the machine the game runs on: a rumbling gamepad on the desktop, the browser's
// vibration in a page.
std::unique_ptr<IVibrator> MakeDeviceVibrator();

}  // namespace Engine
