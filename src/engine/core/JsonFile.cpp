/*
 * Turns a file into a JSON value, or into one message that starts with its path. The steps run in
 * order, check, open, load, parse, and the first that fails sets the error and returns nothing; on
 * success the error string is left as it was.
 */
#include "engine/core/JsonFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": file not found";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": the file cannot be read";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // The parser reports trouble by exception; it is turned into a message here and goes no further.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = path + ": not valid JSON near line " + std::to_string(line) + ", column " +
                std::to_string(column);
        return std::nullopt;
    }
}

}  // namespace Engine
