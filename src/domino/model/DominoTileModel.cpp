#include "domino/model/DominoTileModel.h"

namespace VornTemplates::Domino::Model {

void DominoTileModel::SetLastAvailableValue(std::int32_t value) {
    LastFreeValue = value;
}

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
    std::int32_t sum = 0;
    if (!uses.DownUsed()) {
        sum += DownValue;
    }
    if (!uses.UpUsed()) {
        sum += UpValue;
    }
    if (!uses.RightUsed()) {
        sum += UpValue;
    }
    if (!uses.LeftUsed()) {
        sum += UpValue;
    }
    return sum;
}

std::optional<std::int32_t> DominoTileModel::OpenEndValue(const DominoUsesModel& uses) const {
    const bool up = uses.UpUsed();
    const bool down = uses.DownUsed();
    if (IsEqualValue()) {
        if (up || down || uses.RightUsed() || uses.LeftUsed()) {
            return UpValue;
        }
        return std::nullopt;
    }
    if (up == down) {
        return std::nullopt;
    }
    return up ? DownValue : UpValue;
}

}  // namespace VornTemplates::Domino::Model
