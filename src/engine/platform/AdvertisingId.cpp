#include "engine/platform/AdvertisingId.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/WriteFully.h"

namespace Engine {

namespace {

// 32 hex digits and 4 dashes.
constexpr std::size_t kIdLength = 36;

bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::filesystem::create_directories(folder, ec);
    // A new file of its own name: mkostemp creates it (O_EXCL), so no link or other file is written through.
    std::string temporary = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0 && WriteFully(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // rename() replaces a link in the way itself, never the file it points to.
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

// The first line of the stored file, read without following a link, and the file made private again
// (something may have widened its mode since). Empty when it is not a plain file of ours.
std::string ReadOwnFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return {};
    }
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::array<char, 128> buffer{};
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            text.assign(buffer.data(), static_cast<std::size_t>(n));
        }
        (void)::fchmod(fd, 0600);
    }
    ::close(fd);
    return text.substr(0, text.find('\n'));
}

}  // namespace

bool AdvertisingId::IsWellFormed(std::string_view id) {
    if (id.size() != kIdLength) {
        return false;
    }
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 opens the third group and holds the version digit.
    return id[14] == '4';
}

std::string AdvertisingId::NewId() {
    std::array<unsigned char, 16> bytes{};
    // The kernel's random source, as a cryptographic generator would be seeded from; a call may be
    // interrupted or return fewer bytes, so it is asked until all are there.
#ifdef __EMSCRIPTEN__
    // A page has no kernel to ask: its random source is the browser's (crypto.getRandomValues).
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        return {};
    }
#else
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return {};
        }
        filled += static_cast<std::size_t>(got);
    }
#endif
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
    std::array<char, kIdLength + 1> text{};
    std::snprintf(text.data(), text.size(),
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return std::string(text.data(), kIdLength);
}

std::string AdvertisingId::LoadOrCreate(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
        std::string stored = ReadOwnFile(file);
        if (IsWellFormed(stored)) {
            return stored;
        }
        Log::Warning("The advertising id file " + file.string() + " is damaged; a new id is made");
    }
    std::string id = NewId();
    if (id.empty() || !WriteOwnerOnly(file, id + "\n")) {
        Log::Error("The advertising id couldn't be stored in " + file.string());
        return {};
    }
    return id;
}

bool AdvertisingId::Delete(const std::filesystem::path& file) {
    // unlink() removes a link itself, never what it points to.
    return ::unlink(file.c_str()) == 0;
}

}  // namespace Engine
