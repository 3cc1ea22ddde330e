#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "integration/AppSettings.h"
#include "support/ServicesFixture.h"

namespace Engine {
class HouseAdNetwork;
class Node;
}  // namespace Engine

// The ads manager against the real house-ad network: the settings object with house ad units, a camera
// for the interface, the partner hooks counting their calls, and the manager's memory cleared as at the
// start of a process.
class AdsFixture : public ServicesFixture {
protected:
    void SetUp() override;

    // Settings with every unit set, instant fill, answers after `latency` seconds.
    static AppSettings HouseSettings();
    void UseSettings(const AppSettings& values);
    Engine::HouseAdNetwork& Network();
    void SetFill(float fillRate, float latency = 0.0f);
    int Count(const std::string& line) const;
    // Presses the full-screen ad's Close button once it is there, as a finger would.
    void PressClose();
    void Tap(const Engine::Node* node);

    int partnerPings = 0;
    bool partnerPlayer = false;
};
