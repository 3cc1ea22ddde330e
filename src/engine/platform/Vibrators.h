#pragma once

#include <memory>

#include "engine/platform/IVibrator.h"

namespace Engine {

// The current runtime's vibrator: none (HasVibrator false) until the app installs one. The runtime
// calls its Update once a frame, with the window's events.
class Vibrators {
public:
    static IVibrator& Current();
    // Replaces the vibrator (a null one changes nothing).
    static void Install(std::unique_ptr<IVibrator> vibrator);
};

}  // namespace Engine
