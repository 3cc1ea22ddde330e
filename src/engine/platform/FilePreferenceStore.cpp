#include "engine/platform/FilePreferenceStore.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/platform/PosixFileOperations.h"
#include "engine/platform/WriteFully.h"

namespace Engine {

namespace {

// "20261223T205012.123456Z": sorts as it happened, one name per microsecond.
std::string UtcStamp(std::chrono::system_clock::time_point when) {
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()).count() % 1000000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%06lldZ", static_cast<long long>(micros));
    return std::string(text, length) + fraction;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file, IFileOperations& operations,
                                         Access access)
    : _file(std::move(file)), _operations(operations), _writes(access == Access::ReadWrite) {
    Load();
}

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file, Access access)
    : FilePreferenceStore(std::move(file), DefaultOperations(), access) {}

FilePreferenceStore::~FilePreferenceStore() {
    if (_dirty) {
        try {
            Save();
        } catch (...) {
            // Out of memory while saving on the way out: nothing more can be done, and nothing may
            // escape a destructor.
        }
    }
}

IFileOperations& FilePreferenceStore::DefaultOperations() {
    return PosixFileOperations::Instance();
}

std::filesystem::path FilePreferenceStore::DefaultDataDirectory(std::string_view appFolder) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / appFolder;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / appFolder;
    }
    return std::filesystem::current_path() / (std::string(appFolder) + "-data");
}

void FilePreferenceStore::Load() {
    const DataFileRead file = DataFile::Read(_file.string(), kMaximumFileBytes);
    switch (file.status) {
        case DataFileStatus::Read:
            break;
        case DataFileStatus::Missing:
            return;
        case DataFileStatus::TooLarge:
        case DataFileStatus::Unreadable:
            // The player's own file, which this user may not read (left by a run as another user, or
            // its mode changed): kept aside like a damaged one, so the next save loses nothing.
            KeepAside(file.Describe(kMaximumFileBytes));
            return;
        default: {
            // Not a file the game wrote (a folder, a pipe, a link to nothing): left where it is, and
            // not replaced by a save either.
            const bool wrote = _writes;
            _writes = false;
            Log::Error("Preferences file " + _file.string() + " " + file.Describe(kMaximumFileBytes) +
                       "; starting with empty preferences" +
                       (wrote ? ", and this run's changes are not saved over it" : ""));
            return;
        }
    }
    JsonParse parsed = JsonText::Parse(file.text, kMaximumNesting);
    if (!parsed.value) {
        KeepAside(parsed.Describe(kMaximumNesting));
        return;
    }
    if (!parsed.value->is_object()) {
        KeepAside("does not hold an object of keys");
        return;
    }
    _values = std::move(*parsed.value);
    // Measured as a save would write it: a file that loads but cannot be written back would fail every
    // later save and lose every change.
    if (Text().size() > kMaximumFileBytes) {
        _values = nlohmann::json::object();
        KeepAside("would be larger than " + std::to_string(kMaximumFileBytes) + " bytes when saved");
    }
}

bool FilePreferenceStore::KeepAside(const std::string& reason) {
    const std::string unreadable = "Preferences file " + _file.string() + " is unreadable (" + reason +
                                   "); starting with empty preferences";
    if (!_writes) {
        Log::Error(unreadable);
        return false;
    }
    const std::filesystem::path copy = FreeBadCopyPath();
    std::error_code ec;
    std::filesystem::rename(_file, copy, ec);
    if (ec) {
        // Saving would destroy the only copy of what the player had.
        _writes = false;
        Log::Error(unreadable + "; it cannot be kept aside (" + ec.message() +
                   "), so this run's changes are not saved over it");
        return false;
    }
    Log::Error(unreadable + ", kept as " + copy.string());
    PruneBadCopies(copy);
    return true;
}

std::filesystem::path FilePreferenceStore::FreeBadCopyPath() const {
    const std::string prefix = _file.filename().string() + ".bad-";
    auto when = std::chrono::system_clock::now();
    std::error_code ec;
    std::filesystem::path copy = _file.parent_path() / (prefix + UtcStamp(when));
    while (std::filesystem::symlink_status(copy, ec).type() != std::filesystem::file_type::not_found) {
        when += std::chrono::microseconds(1);
        copy = _file.parent_path() / (prefix + UtcStamp(when));
    }
    return copy;
}

bool FilePreferenceStore::KeepCopyAside(const std::string& reason) {
    if (!_writes) {
        return false;
    }
    const std::filesystem::path copy = FreeBadCopyPath();
    std::error_code ec;
    std::filesystem::copy_file(_file, copy, ec);
    if (ec) {
        Log::Error("Preferences file " + _file.string() + " " + reason + "; no copy could be kept (" +
                   ec.message() + ")");
        return false;
    }
    Log::Error("Preferences file " + _file.string() + " " + reason + "; a copy is kept as " + copy.string());
    PruneBadCopies(copy);
    return true;
}

void FilePreferenceStore::PruneBadCopies(const std::filesystem::path& justMade) const {
    // Only the newest few copies stay: a file that goes bad at every start must not fill the disk. The
    // copy just made is one of them whatever its name says: after the clock was set back it sorts
    // first, and the log has just promised it is kept.
    const std::string prefix = _file.filename().string() + ".bad-";
    std::error_code ec;
    std::vector<std::filesystem::path> others;
    for (const auto& entry : std::filesystem::directory_iterator(_file.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(prefix) && entry.path() != justMade) {
            others.push_back(entry.path());
        }
    }
    std::sort(others.begin(), others.end());
    for (std::size_t i = 0; i + kKeptBadCopies - 1 < others.size(); ++i) {
        std::filesystem::remove(others[i], ec);
    }
}

std::size_t FilePreferenceStore::RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    constexpr std::size_t kUniqueLetters = 6;  // what mkstemp puts in place of XXXXXX
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + kUniqueLetters || !name.starts_with(prefix) ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
            continue;
        }
        if (std::filesystem::symlink_status(entry.path(), ec).type() == std::filesystem::file_type::regular) {
            leftovers.push_back(entry.path());
        }
    }
    std::size_t removed = 0;
    for (const auto& path : leftovers) {
        removed += std::filesystem::remove(path, ec) ? 1 : 0;
    }
    if (removed > 0) {
        Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left in " + folder.string() + " by saves that were cut short");
    }
    return removed;
}

bool FilePreferenceStore::Fail(const std::string& reason) {
    if (reason == _lastFailure) {
        ++_failuresSinceLogged;
        return false;
    }
    std::string line = "Preferences couldn't be saved to " + _file.string() + ": " + reason;
    if (_failuresSinceLogged > 0) {
        line += " (the failure before it repeated " + std::to_string(_failuresSinceLogged) + " more times)";
    }
    _lastFailure = reason;
    _failuresSinceLogged = 0;
    Log::Error(line);
    return false;
}

std::string FilePreferenceStore::Text() const {
    // A stored string that is not valid UTF-8 is written with replacement characters, never thrown on.
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    std::string text = _values.dump(2, ' ', false, kReplace);
    if (text.size() > kMaximumFileBytes) {
        text = _values.dump(-1, ' ', false, kReplace);
    }
    return text;
}

bool FilePreferenceStore::Save() {
    if (!_writes) {
        // Said once at the start: this run's changes stay in memory.
        _dirty = false;
        return true;
    }
    const std::string text = Text();
    if (text.size() > kMaximumFileBytes) {
        return Fail("the preferences are larger than " + std::to_string(kMaximumFileBytes) + " bytes");
    }
    const std::filesystem::path folder = _file.parent_path().empty() ? "." : _file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    std::string temporary = (folder / (_file.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = _operations.MakeTemporary(temporary);
    if (fd < 0) {
        return Fail("cannot create a temporary file: " + ErrnoText());
    }
    bool written = WriteFully(fd, text, [this](int file, const void* data, std::size_t size) {
        return _operations.Write(file, data, size);
    });
    std::string problem = written ? "" : "cannot write: " + ErrnoText();
    if (written && _operations.Fsync(fd) != 0) {
        written = false;
        problem = "cannot flush: " + ErrnoText();
    }
    // A failed close may be the first report of a failed write.
    if (_operations.Close(fd) != 0 && written) {
        written = false;
        problem = "cannot close: " + ErrnoText();
    }
    if (!written || _operations.Rename(temporary, _file.string()) != 0) {
        if (written) {
            problem = "cannot replace the file: " + ErrnoText();
        }
        _operations.Unlink(temporary);
        return Fail(problem);
    }

    // The new name only survives a power cut once the folder itself is on disk.
    const int folderFd = _operations.Open(folder.string(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0) {
        return Fail("cannot open the folder to sync it: " + ErrnoText());
    }
    const bool synced = _operations.Fsync(folderFd) == 0;
    problem = synced ? "" : "cannot sync the folder: " + ErrnoText();
    if (_operations.Close(folderFd) != 0 && synced) {
        return Fail("cannot close the folder: " + ErrnoText());
    }
    if (!synced) {
        return Fail(problem);
    }
    if (!_lastFailure.empty()) {
        Log::Info("Preferences saved to " + _file.string() + " again" +
                  (_failuresSinceLogged > 0 ? " (the last failure repeated " +
                                                  std::to_string(_failuresSinceLogged) + " more times)"
                                            : std::string()));
        _lastFailure.clear();
        _failuresSinceLogged = 0;
    }
    _dirty = false;
    PersistentStorage::Flush();
    return true;
}

}  // namespace Engine
