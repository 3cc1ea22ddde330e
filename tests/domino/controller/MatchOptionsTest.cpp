/*
 * Checks how the chosen rule variant and target score are kept in the preferences, stepped through
 * by the menu buttons and turned into the score a match is played to. An empty target stands for
 * the variant's own one throughout. Stored numbers are checked on loading, so a bad value falls
 * back to the default instead of reaching a match.
 */
#include "domino/controller/MatchOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"

namespace {

using VornTemplates::Domino::Controller::MatchOptions;
using VornTemplates::Domino::Model::Variant;

class MatchOptionsTest : public EngineFixture {};

TEST_F(MatchOptionsTest, AChoiceIsKeptAndWhatNamesNoneReadsAsTheDefault) {
    EXPECT_EQ(MatchOptions::LoadVariant(), Variant::AllFives) << "nothing stored";
    EXPECT_EQ(MatchOptions::LoadTarget(), std::nullopt);
    MatchOptions::StoreVariant(Variant::Block);
    MatchOptions::StoreTarget(150);
    // Reads the raw number behind the choice. Block is saved as 2, so renumbering the variants
    // would change the meaning of choices already saved.
    EXPECT_EQ(Engine::Preferences::Store().GetInt(MatchOptions::K_VARIANT_PREFS_KEY, -1), 2);
    EXPECT_EQ(Engine::Preferences::Store().GetInt(MatchOptions::K_TARGET_PREFS_KEY, -1), 150);
    EXPECT_EQ(MatchOptions::LoadVariant(), Variant::Block);
    EXPECT_EQ(MatchOptions::LoadTarget(), 150);
    MatchOptions::StoreTarget(std::nullopt);
    EXPECT_EQ(MatchOptions::LoadTarget(), std::nullopt);

    struct Stored {
        int variant;
        int target;
    };
    // Variant and target are judged separately, and both are bad in each pair. 4 lies just past
    // the last variant, and 1001 is refused for being too large where 150 was accepted.
    for (const Stored bad : {Stored{9, 5}, Stored{-1, 1001}, Stored{4, -20}}) {
        Engine::Preferences::Store().SetInt(MatchOptions::K_VARIANT_PREFS_KEY, bad.variant);
        Engine::Preferences::Store().SetInt(MatchOptions::K_TARGET_PREFS_KEY, bad.target);
        EXPECT_EQ(MatchOptions::LoadVariant(), Variant::AllFives) << bad.variant;
        EXPECT_EQ(MatchOptions::LoadTarget(), std::nullopt) << bad.target;
    }
}

TEST_F(MatchOptionsTest, TheButtonsStepRoundTheirRingsAndEachVariantHasItsOwnTarget) {
    EXPECT_EQ(MatchOptions::Next(Variant::AllFives), Variant::Draw);
    EXPECT_EQ(MatchOptions::Next(Variant::Draw), Variant::Block);
    EXPECT_EQ(MatchOptions::Next(Variant::Block), Variant::FivesAndThrees);
    EXPECT_EQ(MatchOptions::Next(Variant::FivesAndThrees), Variant::AllFives);

    struct Ring {
        std::int32_t own;
        std::vector<std::optional<std::int32_t>> steps;
    };
    // Both rings start from the empty target. With an own target of 61 the steps go 50, 100, 150,
    // 250 and back to empty; with 100 the step to 100 is left out, since empty already means it.
    const Ring rings[] = {
        {61, {50, 100, 150, 250, std::nullopt}},  // Fives-and-Threes: its own 61 first
        {100, {50, 150, 250, std::nullopt}},      // All Fives, Draw, Block: 100 is their own already
    };
    for (const Ring& ring : rings) {
        std::optional<std::int32_t> target;
        for (const std::optional<std::int32_t> next : ring.steps) {
            target = MatchOptions::Next(target, ring.own);
            EXPECT_EQ(target, next) << ring.own;
        }
    }
    EXPECT_EQ(MatchOptions::Next(70, 61), std::nullopt) << "a target the menu does not offer goes back";

    // All Fives plays to the match settings' target; the others to their own unless one is chosen.
    EXPECT_EQ(MatchOptions::TargetFor(Variant::AllFives, std::nullopt, 120), 120);
    EXPECT_EQ(MatchOptions::TargetFor(Variant::Draw, std::nullopt, 120), 100);
    EXPECT_EQ(MatchOptions::TargetFor(Variant::FivesAndThrees, std::nullopt, 120), 61);
    // A chosen target wins over both the variant's own 61 and the 120 from the match settings.
    EXPECT_EQ(MatchOptions::TargetFor(Variant::FivesAndThrees, 250, 120), 250);
    EXPECT_EQ(MatchOptions::VariantLabel(Variant::FivesAndThrees), "Rules: Fives-and-Threes");
    EXPECT_EQ(MatchOptions::TargetLabel(61), "Target: 61");
}

}  // namespace
