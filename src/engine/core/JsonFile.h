#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine {

// Reads and parses one data file. On failure nothing is returned and `error` holds the one message
// that says what is wrong: "<path>: file not found", "...: the file cannot be read" or
// "...: not valid JSON near line L, column C".
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error);

}  // namespace Engine
