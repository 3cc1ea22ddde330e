#pragma once

namespace Scenes {

struct GameSceneParts;

// The ads around the match: every new deal asks for an interstitial, and the coffee-break panel waits
// on its own canvas above the game. When the game scene starts without the boot having started the ad
// service, it starts it here (without consent, as the boot's fallback does).
void BuildAds(GameSceneParts& parts);

}  // namespace Scenes
