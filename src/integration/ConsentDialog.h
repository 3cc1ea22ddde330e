#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "integration/ConsentTypes.h"

namespace Engine {
class Node;
}

// The consent dialog the player sees: a short text, "Accept" and "Refuse" side by side and alike, and
// a privacy-policy link when the settings give an https address. It lives on a canvas that outlives
// the boot scene, so an answer given after the game scene has loaded still reaches the ads.
class ConsentDialog : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ConsentDialog";

    // The panel shown while the dialog is open, and the link row (hidden without an address).
    Engine::Node* panel = nullptr;
    Engine::Node* privacyLink = nullptr;

    // The dialog of the live consent canvas; null while there is none.
    static ConsentDialog* Instance();

    void Show(std::function<void(const ConsentUserResponse&)> onDismiss);
    bool IsShown() const;

    void OnClickAccept() { Decide(true); }
    void OnClickRefuse() { Decide(false); }
    void OnClickPrivacy();

    void Awake() override;

private:
    void Decide(bool adsConsent);

    std::function<void(const ConsentUserResponse&)> _onDismiss;
};
