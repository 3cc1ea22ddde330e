#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

// Preferences in one JSON file. Save() writes the whole file to a temporary file beside it, flushes
// it to disk and renames it over the old one, so a crash leaves either the old or the new file and
// never a torn one. A missing file is an empty store; an unreadable one is logged and treated as
// empty (and kept aside as <name>.bad so that nothing the player had is silently destroyed).
class FilePreferenceStore final : public MemoryPreferenceStore {
public:
    explicit FilePreferenceStore(std::filesystem::path file);
    ~FilePreferenceStore() override;

    bool Save() override;
    const std::filesystem::path& File() const { return _file; }

    // The application's folder `appFolder` in $XDG_DATA_HOME, else in ~/.local/share, else
    // <appFolder>-data in the working directory.
    static std::filesystem::path DefaultDataDirectory(std::string_view appFolder);

private:
    void Load();

    std::filesystem::path _file;
};

}  // namespace Engine
