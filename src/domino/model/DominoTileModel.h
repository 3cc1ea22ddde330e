#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domino/model/TilePlace.h"
#include "domino/model/match/DominoUsesModel.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Model {

// One physical tile. The content data fills everything up to DownValue; play only changes Place and
// LastFreeValue. The board piece and the hand view of a tile share the same instance.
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
    std::int32_t LastFreeValue = -1;  // -1 until the tile is laid against another

    std::int32_t EqualValue() const { return UpValue; }
    std::int32_t TotalValue() const { return UpValue + DownValue; }
    bool IsEqualValue() const { return UpValue == DownValue; }

    void SetLastAvailableValue(std::int32_t value);
    void SetPlace(Owner owner);
    void SetPlace(TilePlace place);

    // Pips a spinner offers on its free sides: the down side counts DownValue, the other three UpValue.
    std::int32_t GetSpinnerFreeSum(const DominoUsesModel& uses) const;
    // Pips of the end a laid tile still offers the line, read from which sides its neighbours took: the
    // end opposite the covered one, the same pips on every side for a double. Nothing while no side is
    // taken yet (the opening tile offers both ends) or when both ends are covered.
    std::optional<std::int32_t> OpenEndValue(const DominoUsesModel& uses) const;
};

}  // namespace VornTemplates::Domino::Model
