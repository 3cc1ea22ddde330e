/*
 * Asks the consent question and turns one tap into a stored answer and one callback. Show keeps
 * the callback and opens the panel; Decide saves through ConsentChoice, closes the panel, then
 * reports. Without a panel IsShown is false, so no answer gets through.
 */
#include "integration/ConsentDialog.h"

#include "engine/core/Node.h"
#include "engine/platform/Browser.h"
#include "integration/ConsentChoice.h"
#include "integration/ManagerConsent.h"
#include "integration/SceneObjectCache.h"
#include "integration/Settings.h"

namespace {
SceneObjectCache<ConsentDialog>& Cache() {
    static SceneObjectCache<ConsentDialog> cache(ConsentDialog::kObjectName);
    return cache;
}
}  // namespace

ConsentDialog* ConsentDialog::Instance() {
    return Cache().Get();
}

void ConsentDialog::Awake() {
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}

void ConsentDialog::Show(std::function<void(const ConsentUserResponse&)> onDismiss) {
    _onDismiss = std::move(onDismiss);
    if (privacyLink != nullptr) {
        privacyLink->SetActive(!Settings::Current().urlPrivacy.empty());
    }
    if (panel != nullptr) {
        panel->SetActive(true);
    }
}

bool ConsentDialog::IsShown() const {
    return panel != nullptr && panel->ActiveInHierarchy();
}

void ConsentDialog::OnClickPrivacy() {
    const std::string& address = Settings::Current().urlPrivacy;
    if (!address.empty()) {
        Engine::Browser::Open(address);
    }
}

void ConsentDialog::Decide(bool adsConsent) {
    // A second tap on the way out, or a tap with nothing asked, answers nothing.
    if (!IsShown()) {
        return;
    }
    ConsentChoice::Save(adsConsent);
    panel->SetActive(false);
    // The member is emptied before the call, so the callback runs once per Show and may itself
    // call Show again without its new callback being wiped afterwards.
    auto onDismiss = std::move(_onDismiss);
    _onDismiss = nullptr;
    if (onDismiss) {
        onDismiss(ManagerConsent::ResponseFor(adsConsent));
    }
}
