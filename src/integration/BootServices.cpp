#include "integration/BootServices.h"

#include "integration/ManagerConsent.h"

BootServices BootServices::Real() {
    BootServices services;
    services.setupAdvId = [] {};
    services.initAnalytics = [] {};
    services.initPartner = [] {};
    services.partnerIdReceived = [] { return false; };
    services.partnerPingInFlight = [] { return false; };
    services.initConsent = [](const ConsentReady& onReady, const ConsentError& onError) {
        return ManagerConsent::Initialize(onReady, onError);
    };
    services.startAds = [](bool) {};
    return services;
}
