/*
 * Turns the stored yes-or-no choice into the list of consents that callers expect, and passes the
 * question on to the dialog when asked. Initialize reports through its callback before it returns,
 * so whatever the callback uses must be ready beforehand.
 */
#include "integration/ManagerConsent.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "integration/ConsentChoice.h"
#include "integration/ConsentDialog.h"
#include "integration/Settings.h"

ConsentUserResponse ManagerConsent::ResponseFor(bool adsConsent) {
    return {{{kAdsTemplate, adsConsent}, {kOtherTemplate, adsConsent}}};
}

bool ManagerConsent::Initialize(const ReadyCallback& onReady, const ErrorCallback& /*onError*/) {
    if (!onReady) {
        return false;
    }
    const std::optional<bool> stored = ConsentChoice::Load();
    ConsentReadyStatus status;
    // With nothing stored, the status asks for collection and lists both consents as refused; a
    // stored refusal gives the same list but does not ask again.
    status.shouldCollectConsent = !stored.has_value();
    status.consents = ResponseFor(stored.value_or(false)).consents;
    status.locationRequiresBanner = Settings::Current().ConsentRequiredIn(Region());
    onReady(status);
    return true;
}

void ManagerConsent::ShowFirstLayer(DismissCallback onDismiss) {
    ConsentDialog* dialog = ConsentDialog::Instance();
    if (dialog == nullptr) {
        Engine::Log::Warning("Consent: no dialog in the scene, every consent counts as refused");
        if (onDismiss) {
            onDismiss(ResponseFor(false));
        }
        return;
    }
    dialog->Show(std::move(onDismiss));
}

std::string ManagerConsent::Region() {
    return Engine::Device::CurrentRegion();
}
