#pragma once

#include <cstdint>
#include <span>

#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/Variant.h"

namespace VornTemplates::Domino::Model {

// What the open ends are worth after a move.
enum class MoveScoring : std::uint8_t {
    None,            // nothing: points come only at the end of a game
    Fives,           // the total itself when it is a multiple of 5
    FivesAndThrees,  // one point for each 5 and one for each 3 that go into the total
};

// What the player who empties their hand scores.
enum class OutScoring : std::uint8_t {
    FivePerTile,  // 5 for every tile left in the other hand, the last tile itself scoring nothing
    PipsLeft,     // the pips left in the other hand
    LastTile,     // the last tile scores its open ends like any move, and a point more
};

// One way of playing a match, as plain values the match reads: how a move scores, how a game ends and
// what it is worth, whether the boneyard may be drawn from, and the target a match starts with.
struct Rules {
    Variant variant = Variant::AllFives;
    MoveScoring moveScoring = MoveScoring::Fives;
    OutScoring outScoring = OutScoring::FivePerTile;
    // The extra point of OutScoring::LastTile.
    std::int32_t lastTilePoints = 0;
    // A blocked game goes to the hand with fewer pips, which scores the pips of the other hand.
    bool blockedGameCountsHands = false;
    bool drawFromBoneyard = true;
    // A player who can neither lay nor draw passes, and two passes in a row block the game. Otherwise
    // that player ends the game at once, as the game always did in All Fives.
    bool stuckPlayerPasses = false;
    // The score a match must pass unless the player chose another.
    std::int32_t defaultTarget = 100;

    // The targets a match may be played to.
    static constexpr std::int32_t kLowestTarget = 10;
    static constexpr std::int32_t kHighestTarget = 1000;

    static Rules For(Variant variant);
    static bool TargetAllowed(std::int32_t target) {
        return target >= kLowestTarget && target <= kHighestTarget;
    }

    // The points an open-end total of `total` is worth after a move.
    std::int32_t PointsFor(std::int32_t total) const;
    // The points of a move that leaves `board` (every laid tile, in board order) on the table; the lone
    // opening tile counts both its ends.
    std::int32_t MovePoints(std::span<const LaidTile> board) const;
    // Whether moves score at all; where they do not, the screen shows pips in hand instead.
    bool ScoresMoves() const { return moveScoring != MoveScoring::None; }
};

// The pips on the tiles of `hand`.
std::int32_t PipsIn(std::span<const Pips> hand);

}  // namespace VornTemplates::Domino::Model
