#pragma once

#include <cstdint>

#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Model {

// What happened in a match, in the order it happened; the screen animates these and self-play counts
// them.
enum class MatchEventKind : std::uint8_t {
    GameDealt,     // a new game: hands and boneyard dealt, the first player to move
    TilePlayed,    // `tile` joined the board at `boardPosition` (its place in the line of play)
    TileDrawn,     // `tile` went from the boneyard into a hand
    PointsScored,  // the open ends made `points`
    Domino,        // a hand was emptied; the bonus of `points` follows as BonusTile events
    BonusTile,     // one tile of the other hand counted: `tile`, worth `points`
    GameBlocked,   // nobody could go on: the game ends (HandsCounted follows where the rules count them)
    MatchWon,      // `who` passed the target
    Passed,        // `who` could neither lay nor draw and gave the turn away
    HandsCounted,  // a blocked game went to `who`, the hand with fewer pips, for `points`
};

struct MatchEvent {
    MatchEventKind kind = MatchEventKind::GameDealt;
    Owner who = Owner::Player1;
    std::int32_t tile = -1;
    std::int32_t boardPosition = -1;
    std::int32_t points = 0;
};

}  // namespace VornTemplates::Domino::Model
