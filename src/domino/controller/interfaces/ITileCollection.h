#pragma once

#include <vector>

#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// The tile lists of a game: hands, boneyard and board. MovementsDone, Boneyard and GetPlayerDeck hand
// out the lists themselves. Where the hands and the boneyard are a match's, a list is brought up to
// date when it is asked for: ask again after the table changes rather than keep the list. Every rule fact
// about the shown line (its sides, open ends, spinner) comes from the match: ShownLine is the match's line as
// it stood when it held the tiles shown, and GetOpenTiles the pieces of its open tiles.
class ITileCollection {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::ITileCollection";

    virtual ~ITileCollection() = default;

    virtual int BoneyardCount() const = 0;
    virtual int MovementsDoneCount() const = 0;
    virtual bool HaveTileToMakePlay(Model::Owner owner) = 0;
    virtual std::vector<DominoTileWorld*> GetOpenTiles() const = 0;
    // Empty without a match.
    virtual std::vector<Model::LaidTile> ShownLine() const = 0;
    virtual std::vector<DominoTileWorld*>& MovementsDone() = 0;
    virtual std::vector<DominoTileWorld*>& Boneyard() = 0;
    // The first tile of the game, or null while the board is empty.
    virtual DominoTileWorld* FirstDominoInBoard() const = 0;
    virtual std::vector<DominoTileWorld*>& GetPlayerDeck(Model::Owner owner) = 0;
};

}  // namespace VornTemplates::Domino::Controller
