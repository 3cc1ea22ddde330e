#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

DataFolderLock::Attempt DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Attempt attempt;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW: a link planted in place of the lock file is not followed to somewhere else.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        attempt.problem = "cannot open " + file.string() + ": " + std::strerror(errno);
        return attempt;
    }
    // An open-file lock belongs to this open file, not to the process: a second open in the same
    // process (a test) finds it held too, and it goes when the descriptor closes.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) {
        attempt.outcome = Outcome::Held;
        attempt.lock.reset(new DataFolderLock(fd));
        return attempt;
    }
    const int error = errno;
    ::close(fd);
    if (error == EAGAIN || error == EACCES) {
        attempt.outcome = Outcome::HeldByOther;
        return attempt;
    }
    attempt.problem = "cannot lock " + file.string() + ": " + std::strerror(error);
    return attempt;
}

DataFolderLock::~DataFolderLock() {
    ::close(_fd);
}

}  // namespace Engine
