#pragma once

#include "domino/controller/interfaces/IRepositionTile.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/LineSettings.h"

namespace VornTemplates::Domino::Model {
class Match;
}

namespace VornTemplates::Domino::Controller {

class MatchTiles;

// Shows the line of play turning at the table's edge. The match lays every tile where the line puts it
// (see Model::LineLayout): the rules go straight on and, past the limits, the line turns and the tile
// faces the new way. The piece slides to the straight place first; this turns it and moves it on to
// where the match laid it. Registers itself as the game's IRepositionTile when created.
class RepositionTilesWithWeight final : public IRepositionTile {
public:
    RepositionTilesWithWeight();

    // The match whose line is shown and its pieces by number; both outlive this.
    void Attach(const Model::Match* match, const MatchTiles* tiles);

    // `move` takes the place and facing the match gave it.
    void RepositionTiles(DominoTileWorld* boardTile, DominoTileWorld* move) override;
    // `move` takes the place and facing of `laid`, as the line's turn says.
    static void ShowBend(DominoTileWorld* move, const Model::LaidTile& laid);

    // The line's settings for pieces of this size, with the table's limits.
    static Model::LineSettings LineFor(const DominoTileWorld& piece);

private:
    const Model::Match* _match = nullptr;
    const MatchTiles* _tiles = nullptr;
};

}  // namespace VornTemplates::Domino::Controller
