#include "engine/platform/AdvertisingId.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr std::size_t kIdLength = 36;

bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // The mode given to open() is narrowed by the umask only, never widened; make it exact.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) {
        std::filesystem::rename(temporary, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temporary, ec);
    }
    return ok;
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
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string stored;
        std::getline(in, stored);
        if (IsWellFormed(stored)) {
            // Kept private even when something else widened the file's mode since.
            std::filesystem::permissions(
                file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::replace, ec);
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

}  // namespace Engine
