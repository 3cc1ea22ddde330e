/*
 * Reads the open ends from the match that the cached controller is running and changes nothing.
 * Total passes on how many moves the collections have recorded, so the figure keeps step with the
 * line on screen and not with the match, which may be a tile ahead.
 */
#include "domino/controller/OpenEnds.h"

#include <cstdint>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/interfaces/ITileCollection.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Controller {

int OpenEnds::Total(ITileCollection& collections) {
    const IDominoController* dc = DependencyCache::DominoController();
    const Model::Match* match = dc != nullptr ? dc->CurrentMatch() : nullptr;
    return match != nullptr ? match->OpenEndsShown(static_cast<std::size_t>(collections.MovementsDoneCount()))
                            : 0;
}

int OpenEnds::TotalAfter(ITileCollection& collections, const TileMovementValidation& join) {
    const IDominoController* dc = DependencyCache::DominoController();
    const Model::Match* match = dc != nullptr ? dc->CurrentMatch() : nullptr;
    // Without a join that can be laid the preview falls back to the present total, which is 0 when
    // there is no match.
    if (match == nullptr || !join.IsValidated || join.TileInteraction == nullptr) {
        return Total(collections);
    }
    // The human's move under the finger; the opening tile joins nothing.
    const std::int32_t at =
        match->Board().empty() ? 0 : match->BoardPositionOf(dc->NumberOf(join.TileOnBoard));
    return match->OpenEndsAfter(Model::Owner::Player1, dc->NumberOf(join.TileInteraction), at);
}

// Needs only the controller, whose rules decide the points; without one the rule book's general
// MovePoints is used.
int OpenEnds::Points(int total) {
    const IDominoController* match = DependencyCache::DominoController();
    return match != nullptr ? match->GameRules().PointsFor(total) : Model::RuleBook::MovePoints(total);
}

}  // namespace VornTemplates::Domino::Controller
