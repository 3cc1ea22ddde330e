/*
 * Prepares the ads manager to run over the house-ad network and works its ads by simulated
 * touches. SetUp starts the services first, then adds the device identity, a camera, the settings
 * object and the partner hooks. Tap needs that camera to turn a node's world position into a
 * screen point, and PressClose goes through Tap.
 */
#include "support/AdsFixture.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "integration/ManagerAds.h"
#include "scenes/ServiceObjects.h"

void AdsFixture::SetUp() {
    ServicesFixture::SetUp();
    Engine::DeviceIdentity::Set("device-1");
    Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    UseSettings(HouseSettings());
    // Both hooks read the fixture's fields when called, so a test can change partnerPlayer midway.
    ManagerAds::State().partnerCallApi = [this] { ++partnerPings; };
    ManagerAds::State().partnerIsRaveloTime = [this] { return partnerPlayer; };
}

AppSettings AdsFixture::HouseSettings() {
    AppSettings values;
    values.maxSdkKey = "house-key";
    values.maxBANNER_ID = "banner";
    values.maxINTER_ID = "inter";
    values.maxRW_ID = "rewarded";
    values.maxBANNER_LIMIT_ID = "banner-limit";
    values.maxINTER_LIMIT_ID = "inter-limit";
    values.maxRW_LIMIT_ID = "rewarded-limit";
    values.houseAdFillRate = 1.0f;
    values.houseAdLatency = 0.0f;
    return values;
}

void AdsFixture::UseSettings(const AppSettings& values) {
    Scenes::ServiceObjects::CreateSettings(values);
}

Engine::HouseAdNetwork& AdsFixture::Network() {
    return Engine::HouseAdNetwork::Current();
}

void AdsFixture::SetFill(float fillRate, float latency) {
    // Starts from the current parameters, so the ones not set here keep their values.
    Engine::HouseAdParameters parameters = Network().Parameters();
    parameters.fillRate = fillRate;
    parameters.latency = latency;
    Network().Parameters(parameters);
}

int AdsFixture::Count(const std::string& line) const {
    const auto lines = LogLines();
    // Counts whole lines that are equal, not lines containing the text.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void AdsFixture::Tap(const Engine::Node* node) {
    const Engine::Vector3 at =
        runtime->Extension<Engine::RenderSystem>().MainView().WorldToScreen(node->Position());
    Engine::EventSystem::Current().PointerDown({at.x, at.y});
    // A frame runs between press and release, so they arrive in separate frames.
    StepFrame();
    Engine::EventSystem::Current().PointerUp({at.x, at.y});
    StepFrame();
    StepFrame();
}

void AdsFixture::PressClose() {
    Engine::Node* close = Engine::Node::Find(Engine::HouseAdScreen::kCloseName);
    ASSERT_NE(close, nullptr) << "no Close button on screen";
    Tap(close);
}
