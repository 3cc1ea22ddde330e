#pragma once

#include <string>

namespace VornTemplates::Domino::Model {

// The names of the pictures the game draws for its tiles. The tile records name a tile's face and back
// with them, and the drawing layer registers exactly these, so a record can be checked against them
// before anything is drawn.
class TilePictures {
public:
    // Faces exist for 0 to 9 pips on either end.
    static constexpr int kMaximumPips = 9;
    static constexpr const char* kBack = "tile_back";

    // "tile_U_D": U pips on the up end, D on the down end.
    static std::string Face(int up, int down);
};

}  // namespace VornTemplates::Domino::Model
