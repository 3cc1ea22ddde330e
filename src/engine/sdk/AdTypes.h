#pragma once

#include <string>

namespace Engine {

// Where a banner sits on the screen.
enum class BannerPosition { TopCenter, BottomCenter };

// What the ad network says about an ad it loaded or showed.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0.0;
};

// Why a load or a display did not happen.
struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// The reward of a rewarded ad watched to the end.
struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace Engine
