#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine {

// Why a text did not become a JSON value.
enum class JsonProblem { None, Syntax, NumberTooLarge, TooDeep };

struct JsonParse {
    std::optional<nlohmann::json> value;
    JsonProblem problem = JsonProblem::None;
    std::size_t line = 0;  // where the problem was found, from 1
    std::size_t column = 0;

    // "not valid JSON near line 2, column 15" and the like, for the messages that name a file.
    std::string Describe(std::size_t maximumDepth) const;
};

// Parses JSON text without letting an exception out and without building a value deeper than
// `maximumDepth` nested lists or objects: the parser itself copes with any depth, but writing such a
// value back out or walking it recurses once per level and would overflow the stack.
class JsonText {
public:
    static JsonParse Parse(const std::string& text, std::size_t maximumDepth);
};

}  // namespace Engine
