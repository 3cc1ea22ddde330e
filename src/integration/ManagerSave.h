#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "integration/PlayerVar.h"

// The application's saved variables (consent and first-launch flags, review bookkeeping, the option
// switches, the reward partner's id and play-time counters), kept in memory as a list of PlayerVar and
// written whole, as one text under the key "MavoSav" of the preference store:
//
//     name::value||name::value||...
//
// There is no escaping in that text, so the setters refuse any name or value that would change its
// shape on the next load (see IsStorable). Every operation loads the store first when Init has not run,
// so a write can never replace the stored text with a near-empty list. What is in memory belongs to the
// runtime: every run of the game (a new runtime) reads the store again.
class ManagerSave {
public:
    static constexpr const char* kSaveKey = "MavoSav";
    static constexpr const char* kEntrySeparator = "||";
    static constexpr const char* kValueSeparator = "::";
    // Longer texts are refused: nothing the game saves comes near, and a runaway value must not grow
    // the preference file without bound.
    static constexpr std::size_t kMaximumNameLength = 128;
    static constexpr std::size_t kMaximumValueLength = 4096;

    static bool IsInit();
    // Loads the saved variables once; later calls do nothing.
    static void Init();
    // Writes every variable under "MavoSav" and has the store write itself to disk at once. False
    // (after the store's own log line) when the disk write failed.
    static bool Save();

    static std::string PlayerVarsToSaveString();
    // The list that the last text read from the store (saveString) describes; damaged pieces are dropped.
    static std::deque<PlayerVar> SaveStringToPlayerVars();

    // The first variable with this name, or null. The pointer stays valid until the end of the run.
    static PlayerVar* GetVar(std::string_view name);
    // Hands out the variable, creating it (with no value) when there is none; false when it was created.
    static bool TryGetVar(std::string_view name, PlayerVar*& playerVar);

    // Reads create a missing variable with the default in memory only; the next save writes it.
    static bool GetBool(std::string_view varName, bool defaultValue);
    static std::int32_t GetInt(std::string_view varName, std::int32_t defaultValue);
    static std::int64_t GetLong(std::string_view varName, std::int64_t defaultValue);
    static std::string GetString(std::string_view varName, const std::string& defaultValue);

    static void SetBool(std::string_view varName, bool value, bool shouldSave);
    static void SetInt(std::string_view varName, std::int32_t value, bool shouldSave);
    static void SetLong(std::string_view varName, std::int64_t value, bool shouldSave);
    // Refuses (one log line, old value kept) a value that the saved text could not carry.
    static void SetString(std::string_view varName, const std::string& value, bool shouldSave);
    // Adds to the stored number; a variable that holds no number counts from 0. The sum stays in range.
    static void IncreaseInt(std::string_view varName, std::int32_t value, bool shouldSave);

    // The reward partner's three variables; each setter saves at once.
    static std::string RaveloTimeID();
    static void RaveloTimeID(const std::string& value);
    // Seconds since 1970-01-01 UTC at the last 12-hour reset. Kept as 64-bit: the same decimal text
    // as before, but it does not wrap in 2038.
    static std::int64_t RaveloTime20Reset();
    static void RaveloTime20Reset(std::int64_t value);
    static std::int32_t RaveloTime20Timer();
    static void RaveloTime20Timer(std::int32_t value);

    // Whether a name or value keeps the saved text's shape: no "::" or "||", no ':' or '|' at either
    // end, no control characters, within the length bound. Names must also not be empty.
    static bool IsStorableName(std::string_view name);
    static bool IsStorableValue(std::string_view value);

    static const std::deque<PlayerVar>& PlayerVars();
    static const std::optional<std::string>& SaveString();

private:
    static bool CheckName(std::string_view varName);
    static bool Store(std::string_view varName, const std::string& text, bool shouldSave);
};
