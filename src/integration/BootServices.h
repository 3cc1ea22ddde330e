#pragma once

#include <functional>
#include <string>

#include "integration/ConsentTypes.h"

// The boot's calls into the services that other parts of the application own: the reward partner,
// analytics, the consent layer and the ads. Each entry starts as the real service; a test replaces the
// ones it stands in for (a partner that never answers, a consent layer that fails, an ads manager that
// only counts its starts).
struct BootServices {
    using ConsentReady = std::function<void(const ConsentReadyStatus&)>;
    using ConsentError = std::function<void(const std::string&)>;

    std::function<void()> setupAdvId;
    std::function<void()> initAnalytics;
    std::function<void()> initPartner;
    std::function<bool()> partnerIdReceived;
    std::function<bool()> partnerPingInFlight;
    // Starts the consent layer; false when it cannot start at all.
    std::function<bool(const ConsentReady&, const ConsentError&)> initConsent;
    std::function<void(bool userConsent)> startAds;
    // Hands the player's answer to the reward partner, which sends nothing without it.
    std::function<void(bool userConsent)> partnerConsent;

    static BootServices Real();
};
