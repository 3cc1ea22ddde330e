#pragma once

#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Controller {

// Whose turn it is. Every change of turn is shown on the turn display, opens the boneyard panel when
// the human has nothing to lay, and restarts the move hint's idle wait; handing the turn to the
// computer also starts its move. Owned by the match controller.
class TurnController {
public:
    // No owner (0) until the first turn of a game is given.
    Model::Owner CurrentTurn() const { return _currentTurn; }

    // The computer opens only when asked to; any other owner gives the opening to the human.
    void SetInitTurn(Model::Owner turnOwner);
    // After the human's move the computer plays; after anyone else's the human does.
    void ReportMovementDone(Model::Owner ownerDone);
    void SetTurn(Model::Owner owner);
    void ResetTimer();
    void SetCoroutineTimer();

private:
    void GiveTurnToComputer();

    Model::Owner _currentTurn = static_cast<Model::Owner>(0);
};

}  // namespace VornTemplates::Domino::Controller
