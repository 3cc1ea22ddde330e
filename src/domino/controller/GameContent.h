#pragma once

#include <vector>

#include "domino/controller/DominoSettings.h"
#include "domino/model/DominoTileModel.h"

namespace VornTemplates::Domino::Controller {

// Everything the game reads from its data files: the tile set, in file order, and the match settings.
struct GameContent {
    std::vector<Model::DominoTileModel> Tiles;
    DominoSettings Settings;
};

}  // namespace VornTemplates::Domino::Controller
