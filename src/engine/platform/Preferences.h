#pragma once

#include <memory>

#include "engine/platform/IPreferenceStore.h"

namespace Engine {

// The process-wide preference store that the settings panel and the save store share. The app
// installs a file-backed store at start-up; until then (and in tests) it is an in-memory one.
class Preferences {
public:
    static IPreferenceStore& Store();
    static void Install(std::unique_ptr<IPreferenceStore> store);
    // Back to a fresh in-memory store (tests).
    static void ResetToMemory();
};

}  // namespace Engine
