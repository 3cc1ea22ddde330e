/*
 * Passes each operation straight to its system or C library call, so return values and errno reach
 * the caller untouched, and short or interrupted writes are the caller's to handle.
 */
#include "engine/platform/PosixFileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace Engine {

PosixFileOperations& PosixFileOperations::Instance() {
    static PosixFileOperations instance;
    return instance;
}

int PosixFileOperations::Open(const std::string& path, int flags) {
    // O_CLOEXEC keeps the descriptor out of programs this process starts.
    return ::open(path.c_str(), flags | O_CLOEXEC);
}

int PosixFileOperations::MakeTemporary(std::string& pathTemplate) {
    // The call fills in the template's characters in place, hence data() rather than c_str().
    return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

ssize_t PosixFileOperations::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int PosixFileOperations::Fsync(int fd) {
    return ::fsync(fd);
}

int PosixFileOperations::Close(int fd) {
    return ::close(fd);
}

int PosixFileOperations::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int PosixFileOperations::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

}  // namespace Engine
