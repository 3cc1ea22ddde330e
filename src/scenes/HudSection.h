#pragma once

namespace Scenes {

struct GameSceneParts;

// The bar over the board: both scores with the turn shown on them, the countdown with its fill, the
// opponent's status line, the board counters, and the score markers that fly into the totals.
void BuildHud(GameSceneParts& parts);

}  // namespace Scenes
