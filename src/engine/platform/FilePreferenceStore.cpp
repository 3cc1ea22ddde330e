/*
 * Loads a JSON object from disk into the inherited values when constructed, and writes it back on
 * Save or, if changes are still unsaved, on destruction. A save goes through a temporary file that
 * replaces the real one only once all its bytes are flushed; a failure before that leaves the old
 * file in place.
 */
#include "engine/platform/FilePreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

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
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) {
        return;
    }
    std::ifstream in(_file);
    // The false turns parse exceptions off: bad text comes back as a discarded value, which the
    // next check catches together with valid JSON that is not an object.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Preferences file " + _file.string() + " is unreadable; starting with empty preferences");
        // Moved aside because the next Save would otherwise replace it. A failed rename is ignored
        // and the store still starts empty.
        std::filesystem::rename(_file, std::filesystem::path(_file.string() + ".bad"), ec);
        return;
    }
    _values = std::move(parsed);
}

bool FilePreferenceStore::Save() {
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    // In the same folder as the target, so the rename stays within one file system.
    const std::filesystem::path temporary = _file.string() + ".tmp";
    // A stored string that is not valid UTF-8 is written with replacement characters, never thrown on.
    const std::string text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);

    // Readable and writable by the owner only; a temporary file left by an interrupted save is
    // truncated and reused.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Preferences couldn't be saved to " + _file.string());
        return false;
    }
    std::size_t written = 0;
    // One write may take only part of the text, so each round continues after the bytes already
    // written.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The flush must come before the rename, or a crash could leave the new name on data that
    // never reached the disk.
    const bool flushed = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!flushed) {
        Log::Error("Preferences couldn't be saved to " + _file.string());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, _file, ec);
    if (ec) {
        Log::Error("Preferences couldn't be saved to " + _file.string());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // Cleared only after the rename, so after a failed save the destructor tries again.
    _dirty = false;
    return true;
}

}  // namespace Engine
