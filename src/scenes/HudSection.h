#pragma once

#include <cstdint>

namespace Scenes {

struct GameSceneParts;

// The bar over the board: both scores with the turn shown on them, the countdown with its fill, the
// opponent's status line, the board counters, and the score markers that fly into the totals.
// `allFivesTarget`: the match settings' target, the one All Fives plays to unless another is chosen.
void BuildHud(GameSceneParts& parts, std::int32_t allFivesTarget);

}  // namespace Scenes
