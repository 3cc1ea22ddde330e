#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace Engine {

// The file-system calls a crash-safe save is made of, one member per call, each answering as the
// system call does (-1 and errno on failure). Stores take them through this interface so that a test
// can make any one of them fail, or stop the process at it, and check what is left on disk.
class IFileOperations {
public:
    virtual ~IFileOperations() = default;

    // Opens an existing path (the folder to be synced).
    virtual int Open(const std::string& path, int flags) = 0;
    // Creates a new file with a unique name from `pathTemplate` (ending in XXXXXX, replaced in place).
    virtual int MakeTemporary(std::string& pathTemplate) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Unlink(const std::string& path) = 0;
};

}  // namespace Engine
