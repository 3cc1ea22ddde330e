#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

// Reads the fields of one JSON object of a data file, one after another, keeping only the first
// problem: "<where>field 'X' is missing" or "<where>field 'X' must be <what>". Once a field failed,
// every later read returns its empty value and reports nothing, so a loader reads all its fields and
// then asks once whether the object was good. `where` starts every message ("levels.json: entry 3: ").
class JsonFieldReader {
public:
    JsonFieldReader(const nlohmann::json& object, std::string where)
        : _object(object), _where(std::move(where)) {}
    // The reader keeps a reference to the object: a temporary would be gone before the first field.
    JsonFieldReader(nlohmann::json&& object, std::string where) = delete;

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    // Text that `valid` accepts.
    std::string Text(const char* name, bool (*valid)(const std::string&), const std::string& what);
    // A whole number in [min, max]; the range fits in 32 bits.
    std::int32_t Whole(const char* name, std::int64_t min, std::int64_t max, const std::string& what);
    // A 32-bit whole number that `valid` accepts.
    std::int32_t Whole(const char* name, bool (*valid)(std::int64_t), const std::string& what);
    // A number in [min, max]; with `exclusiveMin` the lower bound itself is refused.
    float Number(const char* name, double min, double max, bool exclusiveMin, const std::string& what);
    bool Flag(const char* name);

    // For a field of a shape of the caller's own: the value, or null when it is missing (that is the
    // problem reported) or an earlier field failed.
    const nlohmann::json* Find(const char* name);
    // Reports that the field must be `what`, unless an earlier problem was reported.
    void Fail(const char* name, const std::string& what);

private:
    const nlohmann::json& _object;
    std::string _where;
    std::string _error;
};

}  // namespace Engine
