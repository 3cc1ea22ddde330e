#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine {

// The game's data files are a few kilobytes of records of plain values.
constexpr std::size_t kDataFileMaximumBytes = std::size_t{256} * 1024;
constexpr std::size_t kDataFileMaximumNesting = 8;

// Reads and parses one data file. On failure nothing is returned and `error` holds the one message
// that says what is wrong: "<path>: file not found", "...: is a directory, not a file" (or a named
// pipe, or a link to nothing), "...: is larger than N bytes", "...: the file cannot be read",
// "...: not valid JSON near line L, column C", "...: holds a number too large to use near ..." or
// "...: nests lists or objects deeper than N levels". Only a regular file is read, without blocking.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error,
                                           std::size_t maximumBytes = kDataFileMaximumBytes,
                                           std::size_t maximumNesting = kDataFileMaximumNesting);

}  // namespace Engine
