#pragma once

#include <limits>
#include <string>

namespace Engine {

// How the house ads behave, so that every answer an ad network can give can be had on purpose.
struct HouseAdParameters {
    // A load that never answers (a network that has gone quiet).
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    // Share of load requests that fill, 0 to 1. Draws come from the game's seeded generator, and only
    // when the rate is strictly between 0 and 1, so full or empty fill changes no other random draw.
    float fillRate = 1.0f;
    // Seconds of real time from a load request to its answer (kNever: no answer at all).
    float latency = 0.5f;
    // How long a full-screen ad shows its countdown before it can be closed.
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 10.0f;
    // Height of a banner band in reference pixels of the 1080 x 1920 interface.
    float bannerHeight = 150.0f;
    // What the ads say, in the interface's text markup; the game puts in its own words.
    std::string bannerText = "<b>House ad</b>";
    std::string interstitialText = "<b>House ad</b>";
    std::string rewardedText = "<b>House ad</b><br><br>Thanks for watching!";
};

}  // namespace Engine
