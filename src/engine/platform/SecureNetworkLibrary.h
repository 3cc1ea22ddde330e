#pragma once

#include <string>

namespace Engine {

class ISecureNetwork;

// Loads the secure network module (see SecureNetwork.h) on first use and keeps it for the life of the
// process. Curl and OpenSSL come with it, so they cost nothing until a request is sent or a key read.
class SecureNetworkLibrary {
public:
    // The module's services, or null with the reason in `error` when it cannot be loaded.
    static ISecureNetwork* Get(std::string& error);
    // Whether a load was tried (the game's start-up must not need it).
    static bool Loaded();
    // Whether this build has the module at all (a browser page has none).
    static bool Available();
};

}  // namespace Engine
