/*
 * Converts between typed values and one optional text, which is the only thing stored: setters
 * write text and getters parse it again on each call. Both number getters turn a missing or
 * unparsable text into -1, so a caller can't tell that case from a stored -1.
 */
#include "integration/PlayerVar.h"

#include <charconv>

namespace {
template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The stop check refuses leftovers: "12a" yields 12 but stops before the a. from_chars takes
    // no leading plus, so "+5" fails too.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

std::optional<std::int32_t> PlayerVar::ParseInt(const std::string& text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<std::int64_t> PlayerVar::ParseLong(const std::string& text) {
    return ParseWhole<std::int64_t>(text);
}

bool PlayerVar::BoolValue() const {
    return varValue.has_value() && *varValue == "t";
}

void PlayerVar::BoolValue(bool value) {
    varValue = value ? "t" : "f";
}

std::int32_t PlayerVar::IntValue() const {
    return varValue ? ParseInt(*varValue).value_or(-1) : -1;
}

void PlayerVar::IntValue(std::int32_t value) {
    varValue = std::to_string(value);
}

std::int64_t PlayerVar::LongValue() const {
    return varValue ? ParseLong(*varValue).value_or(-1) : -1;
}

void PlayerVar::LongValue(std::int64_t value) {
    varValue = std::to_string(value);
}

std::string PlayerVar::GetSaveString() const {
    return varName + "::" + StringValue();
}
