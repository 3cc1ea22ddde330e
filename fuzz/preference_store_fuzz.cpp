// The preference store on any file: it loads it or keeps it aside, reads every type from it, and a
// save afterwards works and reloads to the same values.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzFolder.h"
#include "FuzzRuntime.h"
#include "engine/platform/FilePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRuntime::Get();
    static const std::filesystem::path file = FuzzFolder("prefs") / "preferences.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string keys[] = {"VolFXData", "MutedFXData", "MavoSav", ""};
    {
        Engine::FilePreferenceStore store(file);
        for (const std::string& key : keys) {
            store.HasKey(key);
            store.GetInt(key, 7);
            store.GetFloat(key, 0.5f);
            store.GetString(key, "none");
        }
        store.SetString("MavoSav", std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size));
        if (!store.Save()) {
            __builtin_trap();  // the folder is writable: a save of anything loaded must work
        }
        // Text that is not UTF-8 is saved with replacement characters: that is what must come back.
        const std::string saved =
            nlohmann::json::parse(nlohmann::json(store.GetString("MavoSav"))
                                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
                .get<std::string>();
        const float volume = store.GetFloat("VolFXData", 0.5f);
        Engine::FilePreferenceStore reloaded(file);
        if (reloaded.GetString("MavoSav") != saved) {
            __builtin_trap();
        }
        const float reloadedVolume = reloaded.GetFloat("VolFXData", 0.5f);
        if (reloadedVolume != volume && !(reloadedVolume != reloadedVolume && volume != volume)) {
            __builtin_trap();
        }
    }
    FuzzRuntime::Get().EndInput();
    return 0;
}
