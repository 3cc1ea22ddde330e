/*
 * Turns a variant into the values a match is played by, and works out points under them. For
 * starts from the struct's defaults and changes only what a variant needs. MovePoints has RuleBook
 * total the open ends and passes that total to PointsFor, which scores it by moveScoring.
 */
#include "domino/model/match/Rules.h"

#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

Rules Rules::For(Variant variant) {
    Rules rules;
    rules.variant = variant;
    switch (variant) {
        // The member defaults already describe All Fives.
        case Variant::AllFives:
            break;
        case Variant::Draw:
        case Variant::Block:
            rules.moveScoring = MoveScoring::None;
            rules.outScoring = OutScoring::PipsLeft;
            rules.blockedGameCountsHands = true;
            // Apart from the variant itself, the one field in which Draw and Block differ.
            rules.drawFromBoneyard = variant == Variant::Draw;
            rules.stuckPlayerPasses = true;
            break;
        case Variant::FivesAndThrees:
            rules.moveScoring = MoveScoring::FivesAndThrees;
            rules.outScoring = OutScoring::LastTile;
            rules.lastTilePoints = 1;
            rules.stuckPlayerPasses = true;
            rules.defaultTarget = 61;
            break;
    }
    return rules;
}

std::int32_t Rules::PointsFor(std::int32_t total) const {
    if (total < 1) {
        return 0;
    }
    switch (moveScoring) {
        case MoveScoring::None:
            return 0;
        case MoveScoring::Fives:
            return RuleBook::MovePoints(total);
        case MoveScoring::FivesAndThrees:
            // A total of 15 gives 3 + 5 = 8 points, 10 gives 2 + 0 = 2, and 7 gives none.
            return (total % 5 == 0 ? total / 5 : 0) + (total % 3 == 0 ? total / 3 : 0);
    }
    return 0;
}

std::int32_t Rules::MovePoints(std::span<const LaidTile> board) const {
    return PointsFor(RuleBook::EndsTotal(board));
}

std::int32_t PipsIn(std::span<const Pips> hand) {
    std::int32_t pips = 0;
    for (const Pips tile : hand) {
        pips += tile.Total();
    }
    return pips;
}

}  // namespace VornTemplates::Domino::Model
