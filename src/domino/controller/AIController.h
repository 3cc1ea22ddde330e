#pragma once

#include <vector>

#include "domino/controller/interfaces/IAIController.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class TileMovementValidation;

// Plays for the computer. It thinks for a random moment, prefers a tile whose pips make the open
// total a multiple of 5, otherwise lays the first tile that fits anywhere, and draws one tile at a
// time while nothing fits. With nothing to lay and nothing to draw it ends the game. Its move is
// reported at once, while the tile is still on its way to the board.
class AIController final : public Engine::Component, public IAIController {
public:
    static constexpr float kMinThinkSeconds = 1.3f;
    static constexpr float kMaxThinkSeconds = 3.0f;

    void Awake() override;

    void StartMoveLogic() override;

    Engine::Routine WaitForMove(float time);
    void MakeMove();
    bool TrySetPiece(const std::vector<DominoTileWorld*>& openTokensOnBoard, DominoTileWorld* tokenAICheck);
    bool TrySetAnyPossibleMove(const std::vector<DominoTileWorld*>& openTokensOnBoard);
    void SetPiece(const TileMovementValidation& movementValidation, DominoTileWorld* tokenInteract);
    void SetUses(const TileMovementValidation& movementValidation, DominoTileWorld* tokenInteract);
};

}  // namespace VornTemplates::Domino::Controller
