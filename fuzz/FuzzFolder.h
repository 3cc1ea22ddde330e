#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A folder of this fuzzing process's own for the files a target writes: memory-backed when the machine
// has it, since every input writes (and the stores flush and rename) its files there.
inline std::filesystem::path FuzzFolder(const std::string& name) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    const std::filesystem::path folder = base / ("domino-" + name + "-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}
