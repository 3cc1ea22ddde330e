#pragma once

#include <string>

#include "domino/model/match/Difficulty.h"

namespace VornTemplates::Domino::Controller {

// The computer's level as the player chose it, kept in the preference store beside the other settings.
// Headless and bot runs use a store in memory, so they always play at Normal.
class DifficultySetting {
public:
    static constexpr const char* K_DIFFICULTY_PREFS_KEY = "DifficultyLevel";

    // Normal when nothing, or a number that names no level, is stored.
    static Model::Difficulty Load();
    static void Store(Model::Difficulty level);
    // The next level round the ring Easy, Normal, Hard, Expert; what the level button steps to.
    static Model::Difficulty Next(Model::Difficulty level);
    // "Level: Normal".
    static std::string Label(Model::Difficulty level);
};

}  // namespace VornTemplates::Domino::Controller
