#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domino/model/match/Difficulty.h"
#include "domino/model/match/ExpertSearch.h"
#include "domino/model/match/Variant.h"

// What the player or a script asked for on the command line.
struct CommandLine {
    bool headless = false;
    std::int64_t frames = -1;
    int autoplay = 0;
    std::optional<std::uint64_t> seed;
    float timeScale = 1.0f;
    std::optional<float> fixedDt;
    std::string screenshot;
    std::string assetDir;
    // Where the saved data lives for this run; any run (headless and autoplay too) then keeps it there.
    std::string dataDir;
    // Straight into the game scene without the boot (benchmarks and tools).
    bool skipBoot = false;
    bool printStartupTime = false;
    // The developers' panel (key C) is built into the game scene; matches it touched are not recorded.
    bool cheats = false;
    // Override the house ads' fill rate (0 to 1) and load latency in seconds (infinite: never answers).
    std::optional<float> adFill;
    std::optional<float> adLatency;
    // Seconds a full-screen ad counts down before it can be closed.
    std::optional<float> adCountdown;
    bool help = false;
    // Matches of computer against computer on the rules alone; no window, no scene.
    int simulate = 0;
    VornTemplates::Domino::Model::Difficulty player1Level = VornTemplates::Domino::Model::Difficulty::Normal;
    VornTemplates::Domino::Model::Difficulty player2Level = VornTemplates::Domino::Model::Difficulty::Normal;
    // Games the Expert plays out for each of its moves in self-play.
    int expertPlayouts = VornTemplates::Domino::Model::ExpertSearch::kDefaultPlayouts;
    static constexpr int kMaximumPlayouts = 1'000'000;
    // The rules and the target of the simulated or autoplayed matches; nothing plays the variant's own.
    VornTemplates::Domino::Model::Variant variant = VornTemplates::Domino::Model::Variant::AllFives;
    std::optional<std::int32_t> target;

    // The least game time a frame (frame length times time scale) with which autoplay can finish.
    static constexpr double kMinimumAutoplayFrameSeconds = 0.001;
    // The most the other durations may be: past these, game time and an ad's countdown stop fitting the
    // whole numbers they are shown with, and a bot's matches would take for ever.
    static constexpr float kMaximumTimeScale = 100.0f;
    static constexpr float kMaximumAdLatencySeconds = 60.0f;  // as `houseAdLatency` in the settings
    static constexpr float kMaximumAdCountdownSeconds = 3600.0f;

    // Returns nothing and fills `error` when an argument is unknown or its value is malformed.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
