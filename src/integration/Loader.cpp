#include "integration/Loader.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "integration/ManagerConsent.h"
#include "integration/ManagerHaptics.h"
#include "integration/ManagerReview.h"
#include "integration/ManagerSave.h"
#include "integration/Settings.h"

namespace {
// What the boot keeps for one run of the game: the services it starts, its debug line and the
// stopwatch's start.
struct BootState final : Engine::RuntimeExtension {
    explicit BootState(Engine::Runtime& /*runtime*/) {}

    BootServices services = BootServices::Real();
    Engine::Text* debugTextStatic = nullptr;
    std::weak_ptr<int> debugTextAlive;
    float currentTimer = 0.0f;
};

BootState& State() {
    return Engine::Runtime::Current().Extension<BootState>();
}
}  // namespace

BootServices& Loader::Services() {
    return State().services;
}

void Loader::DebugText(const std::string& _string) {
    if (State().debugTextStatic != nullptr && !State().debugTextAlive.expired()) {
        State().debugTextStatic->SetText(_string);
    }
}

void Loader::TimerInit() {
    State().currentTimer = static_cast<float>(Engine::Time::RealTimeSinceStartup());
}

void Loader::TimerStop() {
    const double elapsed = Engine::Time::RealTimeSinceStartup() - State().currentTimer;
    // Two decimals, halves to the even neighbour.
    const double rounded = std::nearbyint(elapsed * 100.0) / 100.0;
    std::ostringstream text;
    text << "Time Elapsed " << rounded << " seconds";
    Engine::Log::Info(text.str());
    DebugText(text.str());
}

void Loader::Awake() {
    Engine::Time::TargetFrameRate(60);
    wasCookie = false;
    if (menuCookie != nullptr) {
        menuCookie->SetActive(false);
    }
    if (menuLoading != nullptr) {
        menuLoading->SetActive(true);
    }
    State().debugTextStatic = debugText;
    State().debugTextAlive = debugText != nullptr ? debugText->AliveToken() : std::weak_ptr<int>();
}

void Loader::Start() {
    // The scene sets the references after the component is added; they are read again here.
    State().debugTextStatic = debugText;
    State().debugTextAlive = debugText != nullptr ? debugText->AliveToken() : std::weak_ptr<int>();
    if (menuCookie != nullptr) {
        menuCookie->SetActive(false);
    }
    if (menuLoading != nullptr) {
        menuLoading->SetActive(true);
    }
    StartRoutine(LoadRoutine());
}

Engine::Routine Loader::LoadRoutine() {
    BootServices& services = Services();

    // The steps follow one another in the same frame: none of them waits for a picture, so the first
    // picture shown is the game's own, unless the partner's answer is really awaited.
    ManagerSave::Init();

    services.setupAdvId();
    if (ManagerSave::GetBool("cookie", false)) {
        wasCookie = true;
    } else {
        ManagerSave::SetBool("cookie", true, true);
    }

    services.initAnalytics();
    services.initPartner();

    // Waiting only makes sense while a ping is out: without a partner there is nothing to wait for.
    int trycount = 0;
    while (!services.partnerIdReceived() && services.partnerPingInFlight() && trycount < kPartnerWaits) {
        ++trycount;
        Engine::Log::Info("ID not recieved yet, waiting");
        co_await Engine::WaitForSeconds{kPartnerWaitSeconds};
    }

    InitConsent();
    ManagerHaptics::Init();
    ManagerReview::Init();
    if (menuLoading != nullptr) {
        menuLoading->SetActive(false);
    }
    Engine::Runtime::Current().Scenes().Load(Settings::Current().sceneName);
    // The review question is not asked at start: the game asks it after a match the player won.
    _finished = true;
}

void Loader::CallReview() {
    ManagerReview::TryCallReview();
}

void Loader::InitConsent() {
    if (!Services().initConsent(OnConsentReady, OnConsentError)) {
        DebugText("ERROR ON UC INIT");
        Engine::Log::Error("ERROR ON UC INIT, MANUAL INIT INSTEAD");
        Services().startAds(false);
    }
}

void Loader::OnConsentReady(const ConsentReadyStatus& status) {
    if (!status.locationRequiresBanner) {
        Engine::Log::Info("Geo Loc False");
        DebugText("GEO LOC FALSE");
        // No dialog here, but the ads still start: with the stored choice, or without consent.
        applyConsent(status.consents);
        return;
    }
    if (status.shouldCollectConsent) {
        Engine::Log::Info("Show first Layer");
        DebugText("SHOULD COLLECT DATA");
        ShowFirstLayer();
    } else {
        Engine::Log::Info("Apply Consent");
        DebugText("SHOULD APPLY CONSENT");
        applyConsent(status.consents);
    }
}

void Loader::OnConsentError(const std::string& message) {
    Engine::Log::Error("[USERCENTRICS] Error on Init " + message);
    // Without the layer nothing would ever start the ads: they start without consent.
    Services().startAds(false);
}

void Loader::ShowFirstLayer() {
    ManagerConsent::ShowFirstLayer(
        [](const ConsentUserResponse& response) { applyConsent(response.consents); });
}

void Loader::applyConsent(const std::vector<ServiceConsent>& consents) {
    // One answer starts the ads once: with the ad network's consent (the last entry for it, should the
    // list name it twice), or without consent when the list does not name it.
    bool status = false;
    for (const ServiceConsent& consent : consents) {
        if (consent.templateId == ManagerConsent::kAdsTemplate) {
            status = consent.status;
        }
    }
    Services().startAds(status);
    Engine::Log::Info(std::string("Max User Consent: ") + (status ? "True" : "False"));
    if (Services().partnerConsent) {
        Services().partnerConsent(status);
    }
}
