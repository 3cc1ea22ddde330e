#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace VornTemplates::Domino::View {

// Shows the computer's stored level ("Level: Hard") on a text: the main menu's level button, the
// settings and the match HUD all carry one, so every place shows the level in force.
class DifficultyLabelView final : public Engine::Component {
public:
    void Update() override;
    bool CanSkipFrame() const override;
    // Steps the stored level to the next one and shows it at once.
    void StepLevel();

    // Set by the scene.
    Engine::Text* text = nullptr;

private:
    // The text last written and the preference store's revision it was written at.
    const Engine::Text* _shownOn = nullptr;
    std::uint64_t _shownAt = 0;
};

}  // namespace VornTemplates::Domino::View
