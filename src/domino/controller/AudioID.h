#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Controller {

// The game's sound effects. The numbers are fixed: the sound bank is configured against them.
enum class AudioID : std::int32_t {
    FX5 = 5,
    FX10 = 15,
    DOMINO = 25,
    REFILL = 35,
    TAKE = 45,
    TILEMATCH = 55,
    PUTONBOARD = 65,
    UIBUTTON = 100,
    SCORE_REACH_TARGET = 110,
    // One second gone in the countdown's last stretch.
    COUNTDOWN_TICK = 120,
};

}  // namespace VornTemplates::Domino::Controller
