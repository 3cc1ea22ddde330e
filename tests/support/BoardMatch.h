#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "domino/controller/tile/MatchTiles.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Match.h"

// The match a test's board is laid on, without the match controller: every piece made for the test is
// a tile of its set, Player2 holds the pieces given to it and Player1 every other piece not laid, and
// each lay is played on the match by the hand that holds the tile (the match decides the sides, open
// ends and spinner; the pieces only show them). Stays at one address, so the rule book, the tile
// collections and the recording match controller can all point at it.
class BoardMatch {
public:
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;
    using Match = VornTemplates::Domino::Model::Match;
    using LaidTile = VornTemplates::Domino::Model::LaidTile;

    BoardMatch();

    // Numbers a new piece; the line laid so far and the scores stay.
    void Add(DominoTileWorld* piece);
    // Plays `join` (its tile on its board tile; on itself or on nothing, the opening) for the hand
    // that holds the tile, whoever's turn it was. False when the match refuses it.
    bool Play(const VornTemplates::Domino::Controller::TileMovementValidation& join);
    // Player2's hand from now on (Player1 holds the rest of the pieces not laid).
    void GiveToPlayer2(const std::vector<DominoTileWorld*>& pieces);
    // Sets the line by hand, for a position the rules would not reach by playing (a side taken, the
    // spinner mark): `edit` changes a copy of the line, which the match then resumes.
    void EditLine(const std::function<void(std::vector<LaidTile>&)>& edit);
    // Appends `piece` to the line as given: its facing, the sides already taken (its open end follows
    // them, as the rules mark sides) and whether it is the spinner.
    void PutOnLine(const DominoTileWorld* piece, VornTemplates::Domino::Model::TileFacing facing,
                   const std::vector<VornTemplates::Domino::Model::DirTileUsed>& used, bool spinner,
                   std::int32_t openValue = -1);
    // Marks a side of a laid piece as taken, as a neighbour would.
    void TakeSide(const DominoTileWorld* piece, VornTemplates::Domino::Model::DirTileUsed side);
    // An empty line again.
    void Clear();
    // The laid tile of `piece`, or null when it is not on the line.
    const LaidTile* LaidOf(const DominoTileWorld* piece) const;

    const Match& Model() const { return _match; }
    Match& Model() { return _match; }
    const VornTemplates::Domino::Controller::MatchTiles& Numbers() const { return _numbers; }

private:
    // The hands as above, `toMove` to move.
    void Resume(const std::vector<LaidTile>& line,
                VornTemplates::Domino::Model::Owner toMove = VornTemplates::Domino::Model::Owner::Player1);

    std::vector<DominoTileWorld*> _pieces;
    std::vector<const DominoTileWorld*> _player2;
    VornTemplates::Domino::Controller::MatchTiles _numbers;
    Match _match{{}};
};
