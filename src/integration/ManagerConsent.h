#pragma once

#include <functional>
#include <string>

#include "integration/ConsentTypes.h"

// The game's own consent layer, in place of a consent-management service: it knows the stored choice,
// whether the player's region needs the dialog (Settings' consentRegions against the system locale's
// region) and shows the game's own dialog (ConsentDialog) as its first layer.
class ManagerConsent {
public:
    // The ad network's entry in the list of consents, and one other service of the list.
    static constexpr const char* kAdsTemplate = "wJapCUaA5";
    static constexpr const char* kOtherTemplate = "42vRvlulK96R-F";

    using ReadyCallback = std::function<void(const ConsentReadyStatus&)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using DismissCallback = std::function<void(const ConsentUserResponse&)>;

    // Starts the layer; the ready callback comes at once with what is known. False when the layer
    // cannot start at all (then neither callback comes).
    static bool Initialize(const ReadyCallback& onReady, const ErrorCallback& onError);
    // Shows the dialog; the callback comes once, with the player's answer, when it is dismissed. Without
    // a dialog in the scene it comes at once with every consent refused (and nothing is stored).
    static void ShowFirstLayer(DismissCallback onDismiss);

    // The region the dialog rules are checked against: the device's.
    static std::string Region();

    static ConsentUserResponse ResponseFor(bool adsConsent);
};
