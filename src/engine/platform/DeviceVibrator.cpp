/*
 * Supplies the gamepad rumble as the IVibrator, owned by the caller.
 */
#include "engine/platform/DeviceVibrator.h"

#include "engine/platform/GamepadVibrator.h"

namespace Engine {

std::unique_ptr<IVibrator> MakeDeviceVibrator() {
    return std::make_unique<GamepadVibrator>();
}

}  // namespace Engine
