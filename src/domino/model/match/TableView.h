#pragma once

#include <cstdint>
#include <span>

#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/Rules.h"
#include "domino/model/match/SeenMove.h"

namespace VornTemplates::Domino::Model {

// What a computer player may look at when it is its turn: its own hand, the open tiles of the board,
// how many tiles the other player holds, and the tiles it has not seen (the other hand and the boneyard
// together, so that it cannot tell which is which), and the rules the match is played by.
struct TableView {
    Rules rules;
    std::span<const Pips> hand;
    // The laid tiles that still have a free end, in board order; empty when nothing is laid yet.
    std::span<const LaidTile> open;
    bool boardEmpty = true;
    std::span<const Pips> unseen;
    int opponentHandSize = 0;
    // Numbers the other player is known to hold none of (bit n for n pips), from its draws this game.
    std::uint32_t opponentMissing = 0;
    // Unseen tiles the other player would probably have laid, had it held them, for more points than its
    // moves since its last draw made (Match::PassedOver).
    std::span<const Pips> opponentPassedOver;
    // The other player's moves since its last draw, oldest first (Match::MovesSinceDraw): its hand then
    // was the hand it holds now and the tiles it has laid since.
    std::span<const SeenMove> opponentMoves;
    // The match so far: both scores, and the score to pass to win it (0 when no match is at stake).
    std::int32_t ownScore = 0;
    std::int32_t opponentScore = 0;
    std::int32_t target = 0;
};

// A computer player's move: the hand tile (its place in the hand) and the open tile it joins (its place
// in the open list; -1 for the opening tile of a game). Nothing to lay is a hand place of -1.
struct ComputerChoice {
    int handIndex = -1;
    int openIndex = -1;

    bool Plays() const { return handIndex >= 0; }
};

}  // namespace VornTemplates::Domino::Model
