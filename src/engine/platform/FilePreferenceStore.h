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
// and the store starts empty; a damaged or unreadable one is kept aside as <name>.bad-<UTC time> (the
// newest few are kept) so that nothing the player had is silently destroyed. Whatever is at the path and
// could be neither read nor kept aside (a folder, a pipe, a link to nothing, a file of another user in a
// folder that cannot be changed) is never saved over: that run's changes stay in memory, as is said once
// at the start.
class FilePreferenceStore final : public MemoryPreferenceStore {
public:
    enum class Access {
        ReadWrite,
        // Reads what is there and never writes, renames or removes anything: a second game on a data
        // folder that another game holds.
        ReadOnly,
    };

    // The store writes keys with a type record each: two levels. Anything deeper or larger was not
    // written by the game, and a value nested without end would overflow the stack when written back.
    static constexpr std::size_t kMaximumNesting = 2;
    static constexpr std::size_t kMaximumFileBytes = std::size_t{1024} * 1024;
    static constexpr std::size_t kKeptBadCopies = 3;

    explicit FilePreferenceStore(std::filesystem::path file,
                                 IFileOperations& operations = DefaultOperations(),
                                 Access access = Access::ReadWrite);
    FilePreferenceStore(std::filesystem::path file, Access access);
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    bool Save() override;
    // Copies the file to <name>.bad-<UTC time>, among the kept copies.
    bool KeepCopyAside(const std::string& reason) override;
    const std::filesystem::path& File() const { return _file; }
    // False when this store never writes its file (read-only, or what is there may not be replaced).
    bool Writes() const { return _writes; }

    // Removes the temporaries of `file` (<name>.tmp-XXXXXX) that saves cut short by a kill or a power
    // cut left behind; returns how many. Only for the one game that holds the folder: another game's
    // save in progress has a temporary of the same pattern.
    static std::size_t RemoveLeftoverTemporaries(const std::filesystem::path& file);

    // The application's folder `appFolder` in $XDG_DATA_HOME, else in ~/.local/share, else
    // <appFolder>-data in the working directory.
    static std::filesystem::path DefaultDataDirectory(std::string_view appFolder);

private:
    static IFileOperations& DefaultOperations();
    void Load();
    // Moves the file aside; false (after logging why) when it could not be moved.
    bool KeepAside(const std::string& reason);
    // A name for a kept copy that nothing has yet.
    std::filesystem::path FreeBadCopyPath() const;
    void PruneBadCopies(const std::filesystem::path& justMade) const;
    bool Fail(const std::string& reason);
    // The file's text: indented for a person to read, or compact when only that fits the size bound.
    std::string Text() const;

    std::filesystem::path _file;
    IFileOperations& _operations;
    bool _writes = true;
    // A failing disk fails every retry the same way: each reason is logged once, until a save works.
    std::string _lastFailure;
    std::size_t _failuresSinceLogged = 0;
};

}  // namespace Engine
