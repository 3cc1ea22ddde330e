#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/IFileOperations.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

// Preferences in one JSON file. Save() writes the whole file to a temporary file of its own beside it
// (a unique name, so that two games saving at once never share one), flushes it to disk, renames it
// over the old one and syncs the folder, so that a crash or a power cut leaves either the old or the
// new file and never a torn one. A missing file is an empty store. A file that cannot be used is logged
// and the store starts empty; a damaged one is kept aside as <name>.bad-<UTC time> (the newest few
// are kept) so that nothing the player had is silently destroyed.
class FilePreferenceStore final : public MemoryPreferenceStore {
public:
    // The store writes keys with a type record each: two levels. Anything deeper or larger was not
    // written by the game, and a value nested without end would overflow the stack when written back.
    static constexpr std::size_t kMaximumNesting = 2;
    static constexpr std::size_t kMaximumFileBytes = std::size_t{1024} * 1024;
    static constexpr std::size_t kKeptBadCopies = 3;

    explicit FilePreferenceStore(std::filesystem::path file,
                                 IFileOperations& operations = DefaultOperations());
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    bool Save() override;
    const std::filesystem::path& File() const { return _file; }

    // The application's folder `appFolder` in $XDG_DATA_HOME, else in ~/.local/share, else
    // <appFolder>-data in the working directory.
    static std::filesystem::path DefaultDataDirectory(std::string_view appFolder);

private:
    static IFileOperations& DefaultOperations();
    void Load();
    void KeepAside(const std::string& reason);
    bool WriteAll(int fd, const std::string& text);
    bool Fail(const std::string& reason);

    std::filesystem::path _file;
    IFileOperations& _operations;
};

}  // namespace Engine
