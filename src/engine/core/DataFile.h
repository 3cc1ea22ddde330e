#pragma once

#include <cstddef>
#include <string>

namespace Engine {

// What was found at a path that should hold a data file.
enum class DataFileStatus {
    Read,
    Missing,
    BrokenLink,
    Directory,
    Fifo,
    NotRegular,  // a socket or a device
    TooLarge,
    Unreadable,
};

struct DataFileRead {
    DataFileStatus status = DataFileStatus::Unreadable;
    std::string text;

    bool Ok() const { return status == DataFileStatus::Read; }
    // "is a directory, not a file" and the like, to follow the path in a message.
    std::string Describe(std::size_t maximumBytes) const;
};

// Reads a whole small file: the game's data files and its preferences. Only a regular file is read,
// and the open never waits (a named pipe in its place would otherwise hang the start for ever); a file
// larger than `maximumBytes` is refused unread.
class DataFile {
public:
    static DataFileRead Read(const std::string& path, std::size_t maximumBytes);
};

}  // namespace Engine
