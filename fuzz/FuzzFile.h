#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

// A file in memory that the loaders open by path like any other: each input replaces its content.
class FuzzFile {
public:
    FuzzFile()
        : _fd(::memfd_create("fuzz-input", MFD_CLOEXEC)), _path("/proc/self/fd/" + std::to_string(_fd)) {}
    ~FuzzFile() { ::close(_fd); }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    const std::string& Hold(const std::uint8_t* data, std::size_t size) {
        if (::ftruncate(_fd, 0) != 0 || ::pwrite(_fd, data, size, 0) != static_cast<ssize_t>(size)) {
            __builtin_trap();
        }
        return _path;
    }

private:
    int _fd;
    std::string _path;
};
