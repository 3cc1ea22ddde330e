/*
 * Loads a file whole under a byte limit and reports the outcome as a status. Read opens the path
 * first, judges type and size on the open descriptor, then gathers the bytes in chunks; the text
 * is handed over only when the status is still Read at the end. The helpers turn system answers
 * into a status, and Describe turns that status into words, so it needs the same limit that Read
 * was given.
 */
#include "engine/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

namespace {

DataFileStatus StatusOfType(mode_t mode) {
    if (S_ISREG(mode)) {
        return DataFileStatus::Read;
    }
    if (S_ISDIR(mode)) {
        return DataFileStatus::Directory;
    }
    if (S_ISFIFO(mode)) {
        return DataFileStatus::Fifo;
    }
    return DataFileStatus::NotRegular;
}

// Why `path` cannot be opened: nothing there, a link to nothing, or something else.
DataFileStatus StatusOfMissing(const std::string& path) {
    struct stat link {};
    // lstat looks at the link itself while open followed it, so a link found here after ENOENT
    // means that its target is what is absent.
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return DataFileStatus::BrokenLink;
    }
    return DataFileStatus::Missing;
}

}  // namespace

std::string DataFileRead::Describe(std::size_t maximumBytes) const {
    switch (status) {
        case DataFileStatus::Read:
            return "was read";
        case DataFileStatus::Missing:
            return "file not found";
        case DataFileStatus::BrokenLink:
            return "is a link to a file that does not exist";
        case DataFileStatus::Directory:
            return "is a directory, not a file";
        case DataFileStatus::Fifo:
            return "is a named pipe (FIFO), not a file";
        case DataFileStatus::NotRegular:
            return "is a device or socket, not a file";
        case DataFileStatus::TooLarge:
            return "is larger than " + std::to_string(maximumBytes) + " bytes";
        case DataFileStatus::Unreadable:
            return "the file cannot be read";
    }
    return "the file cannot be read";
}

DataFileRead DataFile::Read(const std::string& path, std::size_t maximumBytes) {
    DataFileRead result;
    // Non-blocking, so that opening a named pipe with no writer returns at once; the type is then
    // checked on what was opened, not on the path, so nothing can be swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            result.status = StatusOfMissing(path);
        } else if (error == ENOTDIR) {
            // A folder part of the path is not a folder, as in "a.txt/b" where a.txt is a file, so
            // nothing can exist at that path.
            result.status = DataFileStatus::Missing;
        } else {
            result.status = DataFileStatus::Unreadable;
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        // The status still holds its default, Unreadable.
        return result;
    }
    result.status = StatusOfType(info.st_mode);
    if (result.status != DataFileStatus::Read) {
        ::close(fd);
        return result;
    }
    // The sign is tested first because a negative size would become a huge number in the cast. A
    // file of exactly maximumBytes is accepted.
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maximumBytes) {
        ::close(fd);
        result.status = DataFileStatus::TooLarge;
        return result;
    }
    // The size is checked again while reading: the file may grow after fstat.
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any bytes arrived, so the same read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            result.status = DataFileStatus::Unreadable;
            return result;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // The chunk is already appended, so the text can pass the limit by at most one buffer:
        // with a limit of 20000, a first read of 16384 passes and a second full one makes 32768
        // and is refused. The partial text stays local and never reaches the caller.
        if (text.size() > maximumBytes) {
            ::close(fd);
            result.status = DataFileStatus::TooLarge;
            return result;
        }
    }
    ::close(fd);
    result.text = std::move(text);
    return result;
}

}  // namespace Engine
