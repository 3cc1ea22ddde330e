#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domino/model/match/Rules.h"
#include "domino/model/match/Variant.h"

namespace VornTemplates::Domino::Controller {

// The rules and the target score the player chose on the main menu, kept in the preference store beside
// the other settings. Headless and bot runs use a store in memory: they play All Fives to the match
// settings' target unless the command line stores another choice there first.
class MatchOptions {
public:
    static constexpr const char* K_VARIANT_PREFS_KEY = "MatchVariant";
    // 0 for the variant's own target.
    static constexpr const char* K_TARGET_PREFS_KEY = "MatchTarget";
    // The targets the menu offers besides each variant's own.
    static constexpr std::int32_t kTargets[] = {50, 100, 150, 250};

    // All Fives when nothing, or a number that names no variant, is stored.
    static Model::Variant LoadVariant();
    static void StoreVariant(Model::Variant variant);
    // Nothing for the variant's own target (also for a stored number outside 10 to 1000).
    static std::optional<std::int32_t> LoadTarget();
    static void StoreTarget(std::optional<std::int32_t> target);

    // The next variant round the ring All Fives, Draw, Block, Fives-and-Threes.
    static Model::Variant Next(Model::Variant variant);
    // The next target round the ring: the variant's own (`own`), then 50, 100, 150 and 250, leaving out
    // the one that is the variant's own anyway.
    static std::optional<std::int32_t> Next(std::optional<std::int32_t> target, std::int32_t own);

    // The target a match of `variant` is played to: the chosen one, else the variant's own, which for All
    // Fives is the match settings' `allFivesTarget`.
    static std::int32_t TargetFor(Model::Variant variant, std::optional<std::int32_t> chosen,
                                  std::int32_t allFivesTarget);
    // "Rules: Draw".
    static std::string VariantLabel(Model::Variant variant);
    // "Target: 61".
    static std::string TargetLabel(std::int32_t target);
};

}  // namespace VornTemplates::Domino::Controller
