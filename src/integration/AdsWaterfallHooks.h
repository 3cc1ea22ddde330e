#pragma once

#include <functional>

// What the partner's play-time counter asks of the ads: the restricted units after 20 counted minutes,
// the unrestricted ones below. The ad manager fills these in when it starts; until then the choice is
// only remembered by the counter itself (the saved minutes), so nothing is lost.
struct AdsWaterfallHooks {
    std::function<void()> SetRestrictedWaterfall;
    std::function<void()> UnRestrictWaterFall;
};
