#include "integration/ManagerSave.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogExcerpt.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr const char* kRaveloTimeIdKey = "RaveloTimeID";
constexpr const char* kRaveloResetKey = "RaveloReset";
constexpr const char* kRaveloTimerKey = "RaveloTimer";
// How much of a saved name or value the load log shows.
constexpr std::size_t kLoggedCharacters = 80;

// Splits at every separator, left to right, keeping empty pieces.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // The rest after the last separator is a piece too, even when it is empty: "a||b||" split
        // at "||" gives "a", "b" and "", and an empty text gives one empty piece.
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Splits the saved string into its entries at every "||". A run of an odd number of '|' holds one
// more than its separators: the first belongs to the entry before it (whose value the setters would
// have refused), so that the entry after keeps its own name.
std::vector<std::string> SplitEntries(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(ManagerSave::kEntrySeparator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] == '|') {
            ++end;
        }
        if ((end - at) % 2 == 1) {
            ++at;
        }
        pieces.push_back(text.substr(start, at - start));
        for (std::size_t pipes = end - at; pipes > 2; pipes -= 2) {
            pieces.emplace_back();
        }
        start = end;
    }
}

bool KeepsShape(std::string_view text, std::size_t maximumLength) {
    if (text.size() > maximumLength) {
        return false;
    }
    if (text.find(ManagerSave::kValueSeparator) != std::string_view::npos ||
        text.find(ManagerSave::kEntrySeparator) != std::string_view::npos) {
        return false;
    }
    // A single ':' or '|' inside the text does no harm, but one at an end would run into the
    // separator beside it. The name "a:" with the value "1" would be saved as "a:::1", which
    // splits at the first "::" into "a" and ":1". An empty text skips this test because front and
    // back are undefined for it.
    if (!text.empty()) {
        const char first = text.front();
        const char last = text.back();
        if (first == ':' || first == '|' || last == ':' || last == '|') {
            return false;
        }
    }
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; the cast prevents that, so UTF-8 text is accepted.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Whether the key holds a text: a read of anything else gives back the default, whichever it is.
bool HoldsText(const Engine::IPreferenceStore& store, const std::string& key) {
    return store.GetString(key, "\x01") != "\x01" || store.GetString(key, "\x02") != "\x02";
}

// The saved variables as this run of the game holds them; a new runtime (a new launch) reads the store
// again.
struct SaveMemory final : Engine::RuntimeExtension {
    explicit SaveMemory(Engine::Runtime& /*runtime*/) {}

    bool isInit = false;
    std::optional<std::string> saveString;
    // A deque, so that the variables handed out stay where they are while new ones are appended.
    std::deque<PlayerVar> playerVars;
};

SaveMemory& Memory() {
    return Engine::Runtime::Current().Extension<SaveMemory>();
}

}  // namespace

// IsInit, PlayerVars and SaveString report what is in memory without loading the store, so before
// Init they show the empty starting state.
bool ManagerSave::IsInit() {
    return Memory().isInit;
}

const std::deque<PlayerVar>& ManagerSave::PlayerVars() {
    return Memory().playerVars;
}

const std::optional<std::string>& ManagerSave::SaveString() {
    return Memory().saveString;
}

bool ManagerSave::IsStorableName(std::string_view name) {
    return !name.empty() && KeepsShape(name, kMaximumNameLength);
}

bool ManagerSave::IsStorableValue(std::string_view value) {
    return KeepsShape(value, kMaximumValueLength);
}

void ManagerSave::Init() {
    if (Memory().isInit) {
        return;
    }
    Engine::IPreferenceStore& store = Engine::Preferences::Store();
    if (store.HasKey(kSaveKey) && !HoldsText(store, kSaveKey)) {
        // Stored as something else than a text (a hand-edited file): the saved variables start empty,
        // and the file as it was is kept aside before the next save replaces the value.
        Engine::Log::Error("ManagerSave: the stored MavoSav is not a text; the saved variables start empty");
        store.KeepCopyAside("holds a MavoSav that is not a text");
    } else if (store.HasKey(kSaveKey)) {
        Engine::Log::Info("MavoSav found, Loading");
        Memory().saveString = store.GetString(kSaveKey);
        Memory().playerVars = SaveStringToPlayerVars();
    }
    Memory().isInit = true;
}

bool ManagerSave::Save() {
    Init();
    Engine::IPreferenceStore& store = Engine::Preferences::Store();
    // Only the store receives the new text; Memory().saveString keeps what Init read.
    store.SetString(kSaveKey, PlayerVarsToSaveString());
    // "Saved at once" means on the disk: a crash right after a save must not lose it.
    return store.Save();
}

std::string ManagerSave::PlayerVarsToSaveString() {
    Init();
    std::string text;
    bool first = true;
    for (const PlayerVar& playerVar : Memory().playerVars) {
        // The separator goes before every entry but the first, so none is left at the end and an
        // empty list gives an empty text.
        if (!first) {
            text += kEntrySeparator;
        }
        first = false;
        text += playerVar.GetSaveString();
    }
    return text;
}

std::deque<PlayerVar> ManagerSave::SaveStringToPlayerVars() {
    Engine::Log::Info("Start init SaveString to PlayerVar");
    std::deque<PlayerVar> loaded;
    if (!Memory().saveString) {
        return loaded;
    }
    for (const std::string& piece : SplitEntries(*Memory().saveString)) {
        if (piece.empty()) {
            continue;
        }
        std::vector<std::string> parts = Split(piece, kValueSeparator);
        if (parts.size() != 2) {
            continue;
        }
        // What the setters refuse would not survive the next save (it would rename its neighbour): it
        // is dropped here, and the rest loads.
        if (!KeepsShape(parts[0], kMaximumNameLength) || !IsStorableValue(parts[1])) {
            Engine::Log::Warning("ManagerSave: dropped the saved variable " +
                                 Engine::LogExcerpt(parts[0], kLoggedCharacters) +
                                 ", the saved text cannot hold its name or value");
            continue;
        }
        // The partner's id names the player: the log says it is there, never what it is.
        const std::string shown =
            parts[0] == kRaveloTimeIdKey ? "(not logged)" : Engine::LogExcerpt(parts[1], kLoggedCharacters);
        Engine::Log::Info("New player Var : " + Engine::LogExcerpt(parts[0], kLoggedCharacters) +
                          ", value : " + shown);
        loaded.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return loaded;
}

PlayerVar* ManagerSave::GetVar(std::string_view name) {
    Init();
    for (PlayerVar& playerVar : Memory().playerVars) {
        // The search stops at the first match. If the loaded text names a variable twice, the
        // second is not reachable by name, but it stays in the list and is written again by Save.
        if (playerVar.varName == name) {
            return &playerVar;
        }
    }
    return nullptr;
}

bool ManagerSave::TryGetVar(std::string_view name, PlayerVar*& playerVar) {
    playerVar = GetVar(name);
    if (playerVar != nullptr) {
        return true;
    }
    Engine::Log::Info("ManagerSave: var " + std::string(name) + " doesn't exist, creating one");
    playerVar = &Memory().playerVars.emplace_back(std::string(name), std::nullopt);
    return false;
}

bool ManagerSave::CheckName(std::string_view varName) {
    if (IsStorableName(varName)) {
        return true;
    }
    Engine::Log::Error("ManagerSave: refused the variable name \"" + std::string(varName) +
                       "\", the saved text cannot hold it");
    return false;
}

bool ManagerSave::GetBool(std::string_view varName, bool defaultValue) {
    // A refused name gets the default back and creates no variable, because anything in the list
    // is written by the next save. The other getters do the same.
    if (!CheckName(varName)) {
        return defaultValue;
    }
    PlayerVar* playerVar = nullptr;
    if (TryGetVar(varName, playerVar)) {
        return playerVar->BoolValue();
    }
    playerVar->BoolValue(defaultValue);
    return defaultValue;
}

std::int32_t ManagerSave::GetInt(std::string_view varName, std::int32_t defaultValue) {
    if (!CheckName(varName)) {
        return defaultValue;
    }
    PlayerVar* playerVar = nullptr;
    if (TryGetVar(varName, playerVar)) {
        return playerVar->IntValue();
    }
    playerVar->IntValue(defaultValue);
    return defaultValue;
}

std::int64_t ManagerSave::GetLong(std::string_view varName, std::int64_t defaultValue) {
    if (!CheckName(varName)) {
        return defaultValue;
    }
    PlayerVar* playerVar = nullptr;
    if (TryGetVar(varName, playerVar)) {
        return playerVar->LongValue();
    }
    playerVar->LongValue(defaultValue);
    return defaultValue;
}

std::string ManagerSave::GetString(std::string_view varName, const std::string& defaultValue) {
    // The default is checked as well, since a missing variable takes it as its value and the next
    // save would write it.
    if (!CheckName(varName) || !IsStorableValue(defaultValue)) {
        return defaultValue;
    }
    PlayerVar* playerVar = nullptr;
    if (TryGetVar(varName, playerVar)) {
        return playerVar->StringValue();
    }
    playerVar->StringValue(defaultValue);
    return defaultValue;
}

// Both checks come before TryGetVar, so a refused write neither creates the variable nor changes
// it. The result tells whether the value was taken into memory; it does not tell whether the disk
// write that may follow succeeded.
bool ManagerSave::Store(std::string_view varName, const std::string& text, bool shouldSave) {
    if (!CheckName(varName)) {
        return false;
    }
    if (!IsStorableValue(text)) {
        // The value itself is not logged: it may be anything, of any length.
        Engine::Log::Error("ManagerSave: refused a value for " + std::string(varName) +
                           " that the saved text cannot hold; the old value is kept");
        return false;
    }
    PlayerVar* playerVar = nullptr;
    TryGetVar(varName, playerVar);
    playerVar->StringValue(text);
    if (shouldSave) {
        Save();
    }
    return true;
}

void ManagerSave::SetBool(std::string_view varName, bool value, bool shouldSave) {
    Store(varName, value ? "t" : "f", shouldSave);
}

void ManagerSave::SetInt(std::string_view varName, std::int32_t value, bool shouldSave) {
    Store(varName, std::to_string(value), shouldSave);
}

void ManagerSave::SetLong(std::string_view varName, std::int64_t value, bool shouldSave) {
    Store(varName, std::to_string(value), shouldSave);
}

void ManagerSave::SetString(std::string_view varName, const std::string& value, bool shouldSave) {
    Store(varName, value, shouldSave);
}

void ManagerSave::IncreaseInt(std::string_view varName, std::int32_t value, bool shouldSave) {
    if (!CheckName(varName)) {
        return;
    }
    PlayerVar* playerVar = nullptr;
    TryGetVar(varName, playerVar);
    // The sum is made in 64 bits, where two 32-bit numbers cannot overflow, and is then clamped
    // instead of wrapping. With 2147483647 stored, adding 5 gives 2147483652, which is brought
    // back to 2147483647.
    const std::int64_t current = PlayerVar::ParseInt(playerVar->StringValue()).value_or(0);
    const std::int64_t sum = std::clamp<std::int64_t>(
        current + value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    SetInt(varName, static_cast<std::int32_t>(sum), shouldSave);
}

std::string ManagerSave::RaveloTimeID() {
    // The default is the same text as PartnerAnswer::kNoId, which is never accepted as a partner
    // id; the two have to change together.
    return GetString(kRaveloTimeIdKey, "-1");
}

void ManagerSave::RaveloTimeID(const std::string& value) {
    SetString(kRaveloTimeIdKey, value, true);
}

std::int64_t ManagerSave::RaveloTime20Reset() {
    return GetLong(kRaveloResetKey, 0);
}

void ManagerSave::RaveloTime20Reset(std::int64_t value) {
    SetLong(kRaveloResetKey, value, true);
}

std::int32_t ManagerSave::RaveloTime20Timer() {
    return GetInt(kRaveloTimerKey, 0);
}

void ManagerSave::RaveloTime20Timer(std::int32_t value) {
    SetInt(kRaveloTimerKey, value, true);
}
