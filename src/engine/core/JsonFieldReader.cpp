/*
 * Checks and converts the fields of one JSON object, with the error text as the shared state that
 * links all reads. Each typed read asks Find for the value, tests its type and range, and calls
 * Fail when it does not suit. Since Find returns null once an error is set, later reads fall
 * through to their empty values. A returned 0, false or empty text therefore means something only
 * after Failed() was checked.
 */
#include "engine/core/JsonFieldReader.h"

#include <limits>
#include <optional>

namespace Engine {

namespace {
// Any JSON integer that fits in 64 signed bits; a larger unsigned one is refused rather than wrapped.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
    // The unsigned test comes first because the library's is_number_integer is also true for
    // unsigned values, and get would then convert a large one without a range check. A number
    // written as 5.0 is stored as floating point and gives nullopt.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

bool FitsIn32Bits(std::int64_t number) {
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

std::string JsonFieldReader::Text(const char* name, bool (*valid)(const std::string&),
                                  const std::string& what) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return {};
    }
    if (!value->is_string() || !valid(value->get<std::string>())) {
        Fail(name, what);
        return {};
    }
    return value->get<std::string>();
}

std::int32_t JsonFieldReader::Whole(const char* name, std::int64_t min, std::int64_t max,
                                    const std::string& what) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return 0;
    }
    const std::optional<std::int64_t> number = WholeNumber(*value);
    // The 32-bit test guards the cast below even when the caller passes a wider range.
    if (!number || *number < min || *number > max || !FitsIn32Bits(*number)) {
        Fail(name, what);
        return 0;
    }
    return static_cast<std::int32_t>(*number);
}

std::int32_t JsonFieldReader::Whole(const char* name, bool (*valid)(std::int64_t), const std::string& what) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return 0;
    }
    const std::optional<std::int64_t> number = WholeNumber(*value);
    // The predicate runs last, so it only sees numbers that fit in 32 bits.
    if (!number || !FitsIn32Bits(*number) || !valid(*number)) {
        Fail(name, what);
        return 0;
    }
    return static_cast<std::int32_t>(*number);
}

float JsonFieldReader::Number(const char* name, double min, double max, bool exclusiveMin,
                              const std::string& what) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return 0.0f;
    }
    if (!value->is_number()) {
        Fail(name, what);
        return 0.0f;
    }
    const double number = value->get<double>();
    // Written as a negated >= so that NaN, which fails every comparison, is refused too. With min
    // 0, a value of 0 passes unless exclusiveMin is set. The bounds are checked on the double,
    // before it is rounded to float.
    if (!(number >= min) || number > max || (exclusiveMin && number <= min)) {
        Fail(name, what);
        return 0.0f;
    }
    return static_cast<float>(number);
}

bool JsonFieldReader::Flag(const char* name) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        Fail(name, "true or false");
        return false;
    }
    return value->get<bool>();
}

const nlohmann::json* JsonFieldReader::Find(const char* name) {
    if (Failed()) {
        return nullptr;
    }
    const auto it = _object.find(name);
    // The library's find also gives end() when the value is not an object, so a list or a number
    // in its place is reported as a missing field.
    if (it == _object.end()) {
        _error = _where + "field '" + name + "' is missing";
        return nullptr;
    }
    return &*it;
}

void JsonFieldReader::Fail(const char* name, const std::string& what) {
    if (!Failed()) {
        _error = _where + "field '" + name + "' must be " + what;
    }
}

}  // namespace Engine
