#include "engine/core/JsonText.h"

#include <algorithm>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Walks the text once without building anything, to find the first problem and where it is: the
// parser reports a number that does not fit a double with an exception that carries no position.
class ProblemFinder final : public nlohmann::json_sax<Json> {
public:
    explicit ProblemFinder(std::size_t maximumDepth) : _maximumDepth(maximumDepth) {}

    JsonProblem problem = JsonProblem::None;
    std::size_t position = 0;
    std::size_t read = 0;

    bool null() override { return true; }
    bool boolean(bool /*val*/) override { return true; }
    bool number_integer(number_integer_t /*val*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*val*/) override { return true; }
    bool number_float(number_float_t /*val*/, const string_t& /*s*/) override { return true; }
    bool string(string_t& /*val*/) override { return true; }
    bool binary(binary_t& /*val*/) override { return true; }
    bool start_object(std::size_t /*elements*/) override { return Enter(); }
    bool key(string_t& /*val*/) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t /*elements*/) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t at, const std::string& /*last_token*/,
                     const nlohmann::detail::exception& error) override {
        problem = error.id == 406 ? JsonProblem::NumberTooLarge : JsonProblem::Syntax;
        position = at;
        return false;
    }

private:
    bool Enter() {
        if (++_depth > _maximumDepth) {
            problem = JsonProblem::TooDeep;
            return false;
        }
        return true;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    std::size_t _maximumDepth;
    std::size_t _depth = 0;
};

// Line and column (from 1) of the character before `position` characters were read.
void Locate(const std::string& text, std::size_t position, JsonParse& result) {
    const std::size_t end = std::min<std::size_t>(position == 0 ? 0 : position - 1, text.size());
    result.line = 1;
    result.column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++result.line;
            result.column = 1;
        } else {
            ++result.column;
        }
    }
}

}  // namespace

std::string JsonParse::Describe(std::size_t maximumDepth) const {
    const std::string where = " near line " + std::to_string(line) + ", column " + std::to_string(column);
    switch (problem) {
        case JsonProblem::None:
            return "valid JSON";
        case JsonProblem::Syntax:
            return "not valid JSON" + where;
        case JsonProblem::NumberTooLarge:
            return "holds a number too large to use" + where;
        case JsonProblem::TooDeep:
            return "nests lists or objects deeper than " + std::to_string(maximumDepth) + " levels";
    }
    return "not valid JSON";
}

JsonParse JsonText::Parse(const std::string& text, std::size_t maximumDepth) {
    JsonParse result;
    ProblemFinder finder(maximumDepth);
    // Without exceptions the walk reports every problem through the finder.
    const bool clean = Json::sax_parse(text, &finder, Json::input_format_t::json, true, false);
    if (!clean || finder.problem != JsonProblem::None) {
        result.problem = finder.problem == JsonProblem::None ? JsonProblem::Syntax : finder.problem;
        if (result.problem != JsonProblem::TooDeep) {
            Locate(text, finder.position, result);
        }
        return result;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        result.problem = JsonProblem::Syntax;
        return result;
    }
    result.value = std::move(value);
    return result;
}

}  // namespace Engine
