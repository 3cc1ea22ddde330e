/*
 * Keeps the chosen difficulty as an integer in the preference store and supplies the step and the
 * text for showing it. Load and Store share one key and the enum's numeric values, so renumbering
 * the levels would change what an already saved number means.
 */
#include "domino/controller/DifficultySetting.h"

#include "engine/platform/Preferences.h"

namespace VornTemplates::Domino::Controller {

Model::Difficulty DifficultySetting::Load() {
    const int stored = Engine::Preferences::Store().GetInt(K_DIFFICULTY_PREFS_KEY,
                                                           static_cast<int>(Model::Difficulty::Normal));
    // The default above covers a missing key; this fallback covers a stored number that matches no
    // level.
    return Model::DifficultyFromNumber(stored).value_or(Model::Difficulty::Normal);
}

void DifficultySetting::Store(Model::Difficulty level) {
    Engine::Preferences::Store().SetInt(K_DIFFICULTY_PREFS_KEY, static_cast<int>(level));
}

Model::Difficulty DifficultySetting::Next(Model::Difficulty level) {
    switch (level) {
        case Model::Difficulty::Easy:
            return Model::Difficulty::Normal;
        case Model::Difficulty::Normal:
            return Model::Difficulty::Hard;
        case Model::Difficulty::Hard:
            return Model::Difficulty::Expert;
        // Expert leaves the switch and wraps to Easy below, as would a value outside the four
        // levels.
        case Model::Difficulty::Expert:
            break;
    }
    return Model::Difficulty::Easy;
}

std::string DifficultySetting::Label(Model::Difficulty level) {
    return std::string("Level: ") + Model::DifficultyName(level);
}

}  // namespace VornTemplates::Domino::Controller
