/*
 * Fills the boot's service table with calls to the real managers. Each entry is a lambda that
 * forwards when it is called, so building the table starts nothing, and the order of the calls is
 * left to whoever uses it.
 */
#include "integration/BootServices.h"

#include "integration/ManagerAds.h"
#include "integration/ManagerAnalytics.h"
#include "integration/ManagerConsent.h"
#include "integration/ManagerRaveloTime.h"

BootServices BootServices::Real() {
    BootServices services;
    services.setupAdvId = [] { ManagerRaveloTime::SetupAdvId(); };
    services.initAnalytics = [] { ManagerAnalytics::Init(); };
    services.initPartner = [] { ManagerRaveloTime::Init(); };
    services.partnerIdReceived = [] { return ManagerRaveloTime::HasRecievedID(); };
    services.partnerPingInFlight = [] { return ManagerRaveloTime::IsPingInFlight(); };
    // The result has to be passed on, since false is how the boot learns that the consent layer
    // cannot start.
    services.initConsent = [](const ConsentReady& onReady, const ConsentError& onError) {
        return ManagerConsent::Initialize(onReady, onError);
    };
    services.startAds = [](bool userConsent) { ManagerAds::Init(userConsent); };
    services.partnerConsent = [](bool userConsent) { ManagerRaveloTime::ApplyConsent(userConsent); };
    return services;
}
