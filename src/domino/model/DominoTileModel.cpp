#include "domino/model/DominoTileModel.h"

namespace VornTemplates::Domino::Model {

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

}  // namespace VornTemplates::Domino::Model
