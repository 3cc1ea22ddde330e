#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The identifier of this device as the services see it. On a desktop it is derived from the machine's
// own id (so it stays the same from run to run) mixed with the game's name, so it is not the machine
// id itself; without one it is "unknown-device". Tests set it on the current runtime's machine.
class DeviceIdentity {
public:
    // `salt` keeps one application's id apart from another's on the same machine.
    static std::string UniqueIdentifier(std::string_view salt);
    static void Set(std::string identifier);
};

}  // namespace Engine
