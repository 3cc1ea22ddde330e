// The saved-variables string on any text: it loads what splits into name and value, and what it
// writes back loads to the same list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRuntime& fuzz = FuzzRuntime::Get();
    fuzz.NewRun();
    Engine::Preferences::ResetToMemory();
    Engine::Preferences::Store().SetString(ManagerSave::kSaveKey,
                                           std::string(reinterpret_cast<const char*>(data), size));
    ManagerSave::Init();
    const std::string written = ManagerSave::PlayerVarsToSaveString();
    const auto loadedCount = ManagerSave::PlayerVars().size();

    // A write and a read of everything in any order leave the list readable.
    ManagerSave::GetInt("RaveloTimer", 0);
    ManagerSave::IncreaseInt("RaveloTimer", 1, false);
    ManagerSave::GetBool("cookie", false);
    ManagerSave::GetString("RaveloTimeID", "-1");
    ManagerSave::SetString("fuzz", std::string(reinterpret_cast<const char*>(data), size > 32 ? 32 : size),
                           false);

    // What was loaded is written back as it was, and loads again to the same text in a new run.
    fuzz.NewRun();
    Engine::Preferences::ResetToMemory();
    Engine::Preferences::Store().SetString(ManagerSave::kSaveKey, written);
    ManagerSave::Init();
    if (ManagerSave::PlayerVars().size() != loadedCount || ManagerSave::PlayerVarsToSaveString() != written) {
        __builtin_trap();
    }
    fuzz.EndInput();
    return 0;
}
