#pragma once

#include <string>
#include <vector>

#include "domino/controller/ContentLoader.h"
#include "engine/core/Vector2.h"
#include "integration/AppSettings.h"
#include "support/ServicesFixture.h"

namespace Engine {
class Node;
}  // namespace Engine

// Whole launches of the game on the real save store, in 0.05 s frames: the game's content read once,
// the settings each launch gets, taps where a finger would land and the pages the browser was asked
// to open (recorded, never opened).
class LaunchFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override;

    Engine::Vector2 ScreenOf(const Engine::Node* node);
    // Down, a frame, up, and a second for what the tap starts.
    void Tap(const Engine::Node* node);
    bool ReviewShown() const;
    int Count(const std::string& line) const;

    VornTemplates::Domino::Controller::GameContent content;
    AppSettings settings;
    std::vector<std::string> opened;
};
