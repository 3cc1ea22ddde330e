/*
 * Builds the picture name of a tile face: Face(6, 3) gives "tile_6_3".
 */
#include "domino/model/TilePictures.h"

namespace VornTemplates::Domino::Model {

std::string TilePictures::Face(int up, int down) {
    return "tile_" + std::to_string(up) + "_" + std::to_string(down);
}

}  // namespace VornTemplates::Domino::Model
