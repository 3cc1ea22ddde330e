#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace VornTemplates::Domino::View {

// Shows the stored match options on a text: the main menu's rules button ("Rules: Draw"), its target
// button ("Target: 100") and the match HUD's line ("Draw to 100"), so every place shows the rules and
// the target in force.
class MatchOptionsLabelView final : public Engine::Component {
public:
    // "Rules: Draw", "Target: 100", "Draw to 100", or the variant's name alone ("Draw").
    enum class Shows : std::uint8_t { Variant, Target, Summary, Name };

    void Update() override;
    bool CanSkipFrame() const override;
    // Step the stored variant, or the stored target, to the next one and show it at once.
    void StepVariant();
    void StepTarget();

    // Set by the scene.
    Engine::Text* text = nullptr;
    Shows shows = Shows::Summary;
    // The match settings' target: All Fives' own.
    std::int32_t allFivesTarget = 100;

private:
    const Engine::Text* _shownOn = nullptr;
    std::uint64_t _shownAt = 0;
};

}  // namespace VornTemplates::Domino::View
