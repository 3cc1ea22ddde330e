#pragma once

#include <string>
#include <vector>

// One service's consent as the consent layer reports it.
struct ServiceConsent {
    std::string templateId;
    bool status = false;
};

// What the consent layer knows when it has started.
struct ConsentReadyStatus {
    // No choice is stored (or it is from an older version of the dialog): the player must be asked.
    bool shouldCollectConsent = true;
    // The stored choice per service (all false when there is none).
    std::vector<ServiceConsent> consents;
    // The settings require the dialog in the player's region.
    bool locationRequiresBanner = true;
};

// The player's answer when the dialog is dismissed.
struct ConsentUserResponse {
    std::vector<ServiceConsent> consents;
};
