/*
 * Stores a tile's place and last free value unchecked, and answers pip questions by passing its
 * two values to RuleBook.
 */
#include "domino/model/DominoTileModel.h"

#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

void DominoTileModel::SetLastAvailableValue(std::int32_t value) {
    LastFreeValue = value;
}

// Reaches only the two hands; any other place needs the TilePlace overload.
void DominoTileModel::SetPlace(Owner owner) {
    switch (owner) {
        case Owner::Player1:
            Place = TilePlace::Player1Stack;
            break;
        case Owner::Player2:
            Place = TilePlace::Player2Stack;
            break;
        default:
            // Not a player: the tile stays where it is.
            break;
    }
}

void DominoTileModel::SetPlace(TilePlace place) {
    Place = place;
}

std::int32_t DominoTileModel::GetSpinnerFreeSum(const DominoUsesModel& uses) const {
    return RuleBook::SpinnerFreeSum({UpValue, DownValue}, uses);
}

// The up value goes first, as in GetSpinnerFreeSum; swapping them would exchange the ends.
std::optional<std::int32_t> DominoTileModel::OpenEndValue(const DominoUsesModel& uses) const {
    return RuleBook::OpenEndFromUses({UpValue, DownValue}, uses);
}

}  // namespace VornTemplates::Domino::Model
