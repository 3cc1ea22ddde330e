#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// One game at a time keeps its files in a data folder. Two games that both load the preferences and
// later write them back whole would each throw away what the other changed, so the first game to
// start holds a lock on a file in the folder for as long as it runs, and a second one finds it held.
// The lock is the kernel's (an open-file lock): it ends with the process however that ends, a kill
// included, so a crashed game never leaves the folder locked.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "domino.lock";

    enum class Outcome {
        Held,         // this process holds the lock until the object is destroyed
        HeldByOther,  // another running game holds it
        Unavailable,  // the folder or the lock file cannot be made (a read-only disk): nothing is held
    };

    struct Attempt {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<DataFolderLock> lock;  // set when held
        std::string problem;                   // why, when unavailable
    };

    // Creates the folder when needed and tries once, without waiting.
    static Attempt Acquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace Engine
