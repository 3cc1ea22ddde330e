/*
 * Sets up a test's exchange with the partner: a local HTTPS server that expects this install's
 * advertising id, settings that point the game at it, and frames stepped while real network time
 * passes. SetUp prepares the data folder, clock and consent first; a test then takes
 * PartnerSettings, calls StartServices and finally PingAndWait.
 */
#include "support/PartnerFixture.h"

#include <chrono>
#include <thread>

#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/WallClock.h"
#include "integration/ConsentChoice.h"
#include "integration/ManagerRaveloTime.h"
#include "scenes/PartnerObjects.h"
#include "scenes/ServiceObjects.h"

void PartnerFixture::SetUp() {
    ServicesFixture::SetUp();
    Engine::DataDirectory::Set(dataDir);
    Engine::WallClock::Set(kNow);
    // The player has accepted: the partner may receive the advertising id.
    ConsentChoice::Save(true);
    Engine::Browser::InstallOpener([this](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    advertisingId = Engine::AdvertisingId::LoadOrCreate(dataDir / "advertising_id");
    server = std::make_unique<TestHttpsServer>();
    server->ExpectAdvertisingId(advertisingId);
}

void PartnerFixture::TearDown() {
    ServicesFixture::TearDown();
    // The server goes last, so it is still there while the services that talk to it shut down.
    server.reset();
}

AppSettings PartnerFixture::PartnerSettings(const TestHttpsServer* target) const {
    const TestHttpsServer& to = target != nullptr ? *target : *server;
    AppSettings settings;
    settings.gameName = "domino";
    settings.partnerHost = "127.0.0.1:" + std::to_string(to.Port());
    settings.partnerKeyFile = to.Certificates().partnerPublicKeyFile.string();
    settings.partnerCaFile = to.Certificates().caFile.string();
    settings.partnerConnectTimeout = 2.0f;
    settings.partnerTotalTimeout = 2.0f;
    settings.partnerStoreHost = "store.example";
    return settings;
}

void PartnerFixture::StartServices(const AppSettings& settings) {
    Scenes::ServiceObjects::CreateSettings(settings);
    Scenes::PartnerObjects::CreateRaveloTime();
    StepFrame();
}

void PartnerFixture::RunUntil(const std::function<bool()>& done, double boundSeconds) {
    // The bound is real time, while each frame moves the manual clock by 1/60 s; the 1 ms sleep
    // gives the network room to progress. Reaching the bound ends the wait without a failure, so a
    // test must check the result itself.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PartnerFixture::PingAndWait() {
    ManagerRaveloTime::SetupAdvId();
    RunUntil([] { return !ManagerRaveloTime::IsPingInFlight(); });
}
