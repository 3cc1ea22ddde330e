#include "engine/platform/SecureNetworkLibrary.h"

namespace Engine {

// A page cannot load the desktop's module, and this build carries no HTTPS client or RSA library of
// its own: every request and key is refused with this reason.
ISecureNetwork* SecureNetworkLibrary::Get(std::string& error) {
    error = "the browser build has no secure network (HTTPS and RSA)";
    return nullptr;
}

bool SecureNetworkLibrary::Loaded() {
    return false;
}

bool SecureNetworkLibrary::Available() {
    return false;
}

}  // namespace Engine
