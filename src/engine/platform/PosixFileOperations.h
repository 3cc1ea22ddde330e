/*
 * Declares the file operations that go to the operating system, reached through one shared
 * instance.
 */
#pragma once

#include "engine/platform/IFileOperations.h"

namespace Engine {

// The real calls.
class PosixFileOperations final : public IFileOperations {
public:
    static PosixFileOperations& Instance();

    int Open(const std::string& path, int flags) override;
    // `pathTemplate` must end in XXXXXX and comes back as the created file's path.
    int MakeTemporary(std::string& pathTemplate) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Unlink(const std::string& path) override;
};

}  // namespace Engine
