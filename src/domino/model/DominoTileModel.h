#pragma once

#include <cstdint>
#include <string>

#include "domino/model/TilePlace.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Model {

// One physical tile. The content data fills everything up to DownValue; play only changes Place. The
// board piece and the hand view of a tile share the same instance; what the tile means to the rules
// once laid is the match's.
class DominoTileModel {
public:
    float TimeMovement = 0.2f;
    std::int32_t EaseMovement = 0;  // ease number, 0 is Linear
    float TimeRotation = 0.2f;
    std::int32_t EaseRotation = 0;  // ease number, 0 is Linear
    std::string Visual;             // picture name of the face, looked up by the drawing layer
    std::string VisualBack;         // picture name of the back
    std::int32_t Index = 0;
    std::int32_t UpValue = 0;
    std::int32_t DownValue = 0;
    TilePlace Place = TilePlace::Board;

    std::int32_t EqualValue() const { return UpValue; }
    std::int32_t TotalValue() const { return UpValue + DownValue; }
    bool IsEqualValue() const { return UpValue == DownValue; }

    void SetPlace(Owner owner);
    void SetPlace(TilePlace place);
};

}  // namespace VornTemplates::Domino::Model
