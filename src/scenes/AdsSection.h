#pragma once

namespace Scenes {

struct GameSceneParts;

// The ads around the match: every new deal asks for an interstitial, and the coffee-break panel waits
// on its own canvas above the game. When the game scene starts without the boot having started the ad
// service, it starts it here (without consent, as the boot's fallback does).
void BuildAds(GameSceneParts& parts);

// The ads and the reward partner call on each other: the partner's play-time counter switches the
// waterfall (also before the ads are started: the switch is then only remembered), and shown ads,
// rewards and counted actions ping the partner.
void ConnectAdsAndPartner();

}  // namespace Scenes
