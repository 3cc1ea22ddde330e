#pragma once

#include <string>
#include <vector>

#include "domino/controller/tile/TileMovementValidation.h"

namespace VornTemplates::Domino::View {

// What the human's hand tells the player while a tile is handled: the band at the bottom where a
// release puts the tile back, a short line when a drop is refused, the places a tapped tile could go,
// and the points the join under the finger would score.
class IPlayFeedbackView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IPlayFeedbackView";

    virtual ~IPlayFeedbackView() = default;

    virtual void SetDragging(bool dragging) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    // Marks every place in `joins` on the board; an empty list clears the marks.
    virtual void ShowChoices(const std::vector<Controller::TileMovementValidation>& joins) = 0;
    // The join the dragged tile would make now, or null when there is none.
    virtual void SetPendingJoin(const Controller::TileMovementValidation* join) = 0;
};

}  // namespace VornTemplates::Domino::View
