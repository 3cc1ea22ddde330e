#include "engine/platform/SecureNetworkLibrary.h"

#include <SDL.h>

#include "engine/platform/SecureNetwork.h"

namespace Engine {
namespace {

struct Module {
    ISecureNetwork* services = nullptr;
    std::string error;
};

Module Open() {
    Module module;
    // A full path from the build, so the loader's search path plays no part.
    void* handle = SDL_LoadObject(ENGINE_SECURE_NETWORK_MODULE);
    if (handle == nullptr) {
        module.error = std::string("cannot load the secure network module: ") + SDL_GetError();
        return module;
    }
    using Entry = decltype(&EngineSecureNetwork);
    const auto entry = reinterpret_cast<Entry>(SDL_LoadFunction(handle, "EngineSecureNetwork"));
    module.services = entry != nullptr ? entry(kSecureNetworkVersion) : nullptr;
    if (module.services == nullptr) {
        module.error = "the secure network module does not match this game";
    }
    return module;
}

bool loaded = false;

}  // namespace

ISecureNetwork* SecureNetworkLibrary::Get(std::string& error) {
    // Never unloaded: transfers and keys it made may be alive until the process ends.
    static const Module module = [] {
        loaded = true;
        return Open();
    }();
    if (module.services == nullptr) {
        error = module.error;
    }
    return module.services;
}

bool SecureNetworkLibrary::Loaded() {
    return loaded;
}

bool SecureNetworkLibrary::Available() {
    return true;
}

}  // namespace Engine
