#pragma once

#include <optional>

#include "domino/model/match/Difficulty.h"
#include "domino/model/match/Owner.h"
#include "domino/model/match/Variant.h"

namespace VornTemplates::Domino::Controller {

// What one match came to, for whoever keeps the records (the autoplay summary, statistics).
struct MatchSummary {
    std::optional<Model::Owner> winner;  // empty when the countdown ran out
    int player1Score = 0;
    int player2Score = 0;
    int games = 0;  // deals played in the match, the last one included
    int moves = 0;  // tiles laid on the board over all its deals
    bool timedOut = false;
    // The easiest level the computer played at during the match: a level changed in the middle of a
    // match cannot lend an easier opponent's wins to a harder level's record.
    Model::Difficulty level = Model::Difficulty::Normal;
    // The developers' cheats panel was used during the match (or before its first deal).
    bool cheated = false;
    // The rules the match was played by.
    Model::Variant variant = Model::Variant::AllFives;
};

}  // namespace VornTemplates::Domino::Controller
