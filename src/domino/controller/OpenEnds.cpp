#include "domino/controller/OpenEnds.h"

#include <cstddef>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/interfaces/ITileCollection.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Controller {

namespace {
std::vector<Model::LaidTile> Board(ITileCollection& collections) {
    const DominoTileWorld* first = collections.FirstDominoInBoard();
    std::vector<Model::LaidTile> board;
    for (const DominoTileWorld* tile : collections.MovementsDone()) {
        board.push_back(tile->AsLaidTile(tile == first && tile->doubleSpinnerAvailable));
    }
    return board;
}

int Count(const std::vector<Model::LaidTile>& board) {
    // Scoring counts a lone tile only when it makes a multiple of 5; the player sees both ends anyway.
    if (board.size() == 1) {
        return board.front().pips.Total();
    }
    return Model::RuleBook::OpenEndTotal(board);
}
}  // namespace

int OpenEnds::Total(ITileCollection& collections) {
    return Count(Board(collections));
}

int OpenEnds::TotalAfter(ITileCollection& collections, const TileMovementValidation& join) {
    std::vector<Model::LaidTile> board = Board(collections);
    if (!join.IsValidated || join.TileInteraction == nullptr) {
        return Count(board);
    }
    Model::LaidTile played = join.TileInteraction->AsLaidTile(false);
    played.uses.ResetUses();
    played.openValue = -1;
    if (board.empty() || join.TileOnBoard == join.TileInteraction) {
        Model::RuleBook::ApplyOpening(played);
        return played.pips.Total();
    }
    const auto& laid = collections.MovementsDone();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (laid[i] != join.TileOnBoard) {
            continue;
        }
        const Model::Join found = Model::RuleBook::Find(played.pips, board[i]);
        if (!found.allowed) {
            break;
        }
        Model::RuleBook::Apply(found, played, board[i]);
        board.push_back(played);
        return Model::RuleBook::OpenEndTotal(board);
    }
    return Count(board);
}

int OpenEnds::Points(int total) {
    const IDominoController* match = DependencyCache::DominoController();
    return match != nullptr ? match->GameRules().PointsFor(total) : Model::RuleBook::MovePoints(total);
}

}  // namespace VornTemplates::Domino::Controller
