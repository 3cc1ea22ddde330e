#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The application's configuration, read from assets/app_settings.json. Nothing outside-facing is built
// in: every address, key, unit id and host is empty unless the file sets it, and an empty one switches
// its service off (no link shown, no request sent).
struct AppSettings {
    // The privacy-policy page the consent dialog links to (https only; empty: no link).
    std::string urlPrivacy;
    // The game scene the boot loads.
    std::string sceneName = "Game";
    // The ad network's key and ad units: the unrestricted set, then the restricted set, which falls
    // back to the unrestricted unit of the same format when empty.
    std::string maxSdkKey;
    std::string admobAndroidID;
    std::string maxBANNER_ID;
    std::string maxINTER_ID;
    std::string maxRW_ID;
    std::string maxBANNER_LIMIT_ID;
    std::string maxINTER_LIMIT_ID;
    std::string maxRW_LIMIT_ID;
    // The game's slug in the reward partner's ping address (letters, digits, '-' and '_').
    std::string gameName;
    // Minimum seconds of game time between interstitials.
    std::int32_t adsTimer = 45;

    // The reward partner's API server, "host" or "host:port" (empty: no ping is sent).
    std::string partnerHost;
    // The partner's RSA public key (PEM) and an extra CA bundle to trust for its server (empty: the
    // system's CAs). Relative paths are taken from the settings file's folder; the loader stores them
    // resolved.
    std::string partnerKeyFile;
    std::string partnerCaFile;
    // Seconds allowed to connect and for a whole request.
    float partnerConnectTimeout = 5.0f;
    float partnerTotalTimeout = 10.0f;
    // The web store's server, "host" or "host:port", whose page of the partner app the 20-minute popup
    // opens on a desktop, where the partner app cannot be started (empty: no page opens).
    std::string partnerStoreHost;

    // Where the remote configuration comes from: a local JSON file (relative to the settings folder),
    // else an https address fetched with the partner's timeouts and CA file (both empty: no remote
    // configuration, the defaults hold).
    std::string remoteConfigFile;
    std::string remoteConfigUrl;

    // Whether the house ads run at all; false switches every ad format off (the unit ids are then not
    // used).
    bool houseAds = true;
    // The house ads that stand in for an ad network: the share of requests that fill (0 to 1) and the
    // seconds a request takes to answer.
    float houseAdFillRate = 1.0f;
    float houseAdLatency = 0.5f;

    // Regions (two upper-case letters, or "*" for every region) where the consent dialog must be shown.
    std::vector<std::string> consentRegions{"*"};

    // The page a player who agrees to rate the game is sent to (https only; empty: no review flow).
    std::string urlReview;

    // Whether the consent dialog must be shown to a player in `region` (two letters; empty when the
    // system does not say, which only "*" covers).
    bool ConsentRequiredIn(const std::string& region) const {
        for (const std::string& entry : consentRegions) {
            if (entry == "*" || (!region.empty() && entry == region)) {
                return true;
            }
        }
        return false;
    }
};
