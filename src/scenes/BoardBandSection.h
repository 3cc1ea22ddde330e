#pragma once

namespace Scenes {

struct GameSceneParts;

// The band of the screen the line of play keeps to, between the rows the interface lays along the top
// and the bottom. Built last, once every row it is measured from exists.
void BuildBoardBand(GameSceneParts& parts);

}  // namespace Scenes
