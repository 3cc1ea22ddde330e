#include "engine/platform/DataFolderLock.h"

#include <unistd.h>

#include <system_error>

namespace Engine {

// A page's data folder is a copy of the browser's storage of its own, in the page's memory: no other
// game shares the copy, and the page's file system has no locks to take. The page holds its folder.
DataFolderLock::Attempt DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Attempt attempt;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    attempt.outcome = Outcome::Held;
    attempt.lock.reset(new DataFolderLock(-1));
    return attempt;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

}  // namespace Engine
