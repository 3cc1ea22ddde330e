#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One saved variable of the save store: a name and its value in text form. Booleans are "t" / "f",
// numbers their decimal text, texts as they are. A variable just created by a lookup has no value yet.
class PlayerVar {
public:
    PlayerVar() = default;
    PlayerVar(std::string name, std::optional<std::string> value)
        : varName(std::move(name)), varValue(std::move(value)) {}

    // True exactly when the value is "t".
    bool BoolValue() const;
    void BoolValue(bool value);
    // The value as a 32-bit decimal number, or -1 when it is not one (or there is no value).
    std::int32_t IntValue() const;
    void IntValue(std::int32_t value);
    // The value as a 64-bit decimal number (times in seconds since 1970 outlive 2038), or -1.
    std::int64_t LongValue() const;
    void LongValue(std::int64_t value);
    // The value unchanged; no value reads as empty.
    std::string StringValue() const { return varValue.value_or(""); }
    void StringValue(std::string value) { varValue = std::move(value); }

    // name::value, the entry's form in the saved-variables string.
    std::string GetSaveString() const;

    // Whole decimal text that fits the type; nothing else (no sign-only, spaces or trailing letters).
    static std::optional<std::int32_t> ParseInt(const std::string& text);
    static std::optional<std::int64_t> ParseLong(const std::string& text);

    std::string varName;
    std::optional<std::string> varValue;
};
