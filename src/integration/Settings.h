#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "integration/AppSettings.h"

// The configuration every service reads, on the scene object "SETTINGS". Its values come from
// app_settings.json (see AppSettingsLoader); the boot scene creates the object with them.
class Settings : public Engine::Component {
public:
    static constexpr const char* kObjectName = "SETTINGS";

    Settings() = default;
    explicit Settings(AppSettings loaded) : values(std::move(loaded)) {}

    // The live component, found by object name on first use; null while there is none.
    static Settings* Instance();
    // The live component's values, or the built-in defaults (every outside service off) without one.
    static const AppSettings& Current();

    const std::string& URLPrivacy() const { return values.urlPrivacy; }
    const std::string& SceneName() const { return values.sceneName; }
    const std::string& MaxSdkKey() const { return values.maxSdkKey; }
    const std::string& AdmobAndroidID() const { return values.admobAndroidID; }
    const std::string& MaxBANNER_ID() const { return values.maxBANNER_ID; }
    const std::string& MaxINTER_ID() const { return values.maxINTER_ID; }
    const std::string& MaxRW_ID() const { return values.maxRW_ID; }
    // The restricted units fall back to the unrestricted unit of the same format, so a build without
    // restricted units serves both sets from the same units.
    const std::string& MaxBANNER_LIMIT_ID() const;
    const std::string& MaxINTER_LIMIT_ID() const;
    const std::string& MaxRW_LIMIT_ID() const;
    const std::string& GameName() const { return values.gameName; }
    int AdsTimer() const { return values.adsTimer; }

    const std::string& PartnerHost() const { return values.partnerHost; }
    const std::string& PartnerKeyFile() const { return values.partnerKeyFile; }
    const std::string& PartnerCaFile() const { return values.partnerCaFile; }
    float PartnerConnectTimeout() const { return values.partnerConnectTimeout; }
    float PartnerTotalTimeout() const { return values.partnerTotalTimeout; }
    const std::string& PartnerStoreHost() const { return values.partnerStoreHost; }
    const std::string& RemoteConfigFile() const { return values.remoteConfigFile; }
    const std::string& RemoteConfigUrl() const { return values.remoteConfigUrl; }
    bool HouseAds() const { return values.houseAds; }
    float HouseAdFillRate() const { return values.houseAdFillRate; }
    float HouseAdLatency() const { return values.houseAdLatency; }
    const std::vector<std::string>& ConsentRegions() const { return values.consentRegions; }
    // Whether the consent dialog must be shown to a player in `region` (two letters; may be empty
    // when the system does not say).
    bool ConsentRequiredIn(const std::string& region) const;
    const std::string& URLReview() const { return values.urlReview; }

    AppSettings values;
};
