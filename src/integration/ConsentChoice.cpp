/*
 * Turns the player's ads answer into a JSON record in the preference store and back. Save formats
 * and writes it with the current time; Load hands the stored text to Parse, which checks version
 * and ads but not the time.
 */
#include "integration/ConsentChoice.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"

std::optional<bool> ConsentChoice::Parse(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        return std::nullopt;
    }
    const auto version = record.find("version");
    const auto ads = record.find("ads");
    // Order matters: each field must be found and have the right type before get reads it.
    if (version == record.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kVersion || ads == record.end() || !ads->is_boolean()) {
        return std::nullopt;
    }
    return ads->get<bool>();
}

std::string ConsentChoice::Format(bool adsConsent, std::int64_t utcSeconds) {
    nlohmann::json record;
    record["version"] = kVersion;
    record["ads"] = adsConsent;
    record["time"] = utcSeconds;
    return record.dump();
}

std::optional<bool> ConsentChoice::Load() {
    Engine::IPreferenceStore& store = Engine::Preferences::Store();
    if (!store.HasKey(kKey)) {
        return std::nullopt;
    }
    return Parse(store.GetString(kKey));
}

void ConsentChoice::Save(bool adsConsent) {
    Engine::IPreferenceStore& store = Engine::Preferences::Store();
    store.SetString(kKey, Format(adsConsent, Engine::WallClock::NowUtcSeconds()));
    store.Save();
}
