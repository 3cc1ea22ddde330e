#pragma once

namespace VornTemplates::Domino::Controller {

class ITileCollection;
class TileMovementValidation;

// The pips the open ends of the line show, counted the way scoring counts them: what the HUD shows
// and what a join under the finger would make, so scoring can be learnt by playing.
class OpenEnds {
public:
    // The open ends of the line shown, as the match counts them for the player: a lone opening tile
    // shows both its ends, whatever they add up to. Nothing without a match.
    static int Total(ITileCollection& collections);
    // The open ends once `join` is laid; nothing on the board changes.
    static int TotalAfter(ITileCollection& collections, const TileMovementValidation& join);
    // What a move leaving `total` open scores by the rules the match is played by.
    static int Points(int total);
};

}  // namespace VornTemplates::Domino::Controller
