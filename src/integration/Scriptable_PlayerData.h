#pragma once

#include <cstdint>
#include <string>

// One saved variable described as data rather than in code, in the same name::value entry form as the
// save store. Unlike PlayerVar, a number that does not parse reads as 0 (with an error line).
class Scriptable_PlayerData {
public:
    Scriptable_PlayerData() = default;
    Scriptable_PlayerData(std::string id, std::string initialValue, std::string defaultText)
        : dataID(std::move(id)), value(std::move(initialValue)), defaultValue(std::move(defaultText)) {}

    void SetValue(const std::string& text) { value = text; }
    void SetValue(const char* text) { value = text; }
    void SetValue(std::int32_t number) { value = std::to_string(number); }
    void SetValue(bool flag) { value = flag ? "t" : "f"; }

    const std::string& GetValueString() const { return value; }
    std::int32_t GetValueInt() const;
    bool GetValueBool() const;

    std::string GetDoubleDot() const { return dataID + "::"; }
    std::string GetSaveString() const { return dataID + "::" + value; }
    // Takes the value from an entry of the saved text that carries this variable's name.
    void SetValueFromSaveString(const std::string& dataSaveString);
    void SetToDefaultValue() { value = defaultValue; }

    std::string dataID;
    std::string value;
    std::string defaultValue;
};
