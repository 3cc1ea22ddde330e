#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/IPreferenceStore.h"

namespace Engine {

// The current runtime's preference store, shared by the settings panel and the save store. A runtime
// starts with an in-memory store; the app installs a file-backed one at start-up. Needs a runtime.
class Preferences {
public:
    static IPreferenceStore& Store();
    // Replaces the store (a null store changes nothing).
    static void Install(std::unique_ptr<IPreferenceStore> store);
    // Closes the store in use (a file store saves on closing) and starts an empty in-memory one.
    static void ResetToMemory();
    // Moves whenever a value of the store in use may have changed, a store put in place included.
    static std::uint64_t Revision();
};

}  // namespace Engine
