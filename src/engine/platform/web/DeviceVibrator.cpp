/*
 * Makes the browser's vibrator the device's one in the page build.
 */
#include "engine/platform/DeviceVibrator.h"

#include "engine/platform/web/BrowserVibrator.h"

namespace Engine {

std::unique_ptr<IVibrator> MakeDeviceVibrator() {
    return std::make_unique<BrowserVibrator>();
}

}  // namespace Engine
