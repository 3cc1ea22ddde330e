#pragma once

#include "domino/controller/interfaces/IRepositionTile.h"
#include "domino/model/Registration.h"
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
    // `line` with limits whose folded line has about the shape of a band `aspect` times as wide as it is
    // high: the line runs as far before it folds (the two limits add up as in `line`), and `line`'s own
    // limits belong to a band 0.8 times as wide as high. Each limit is at least one tile long.
    static Model::LineSettings FitTo(Model::LineSettings line, float aspect);

private:
    const Model::Match* _match = nullptr;
    const MatchTiles* _tiles = nullptr;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
