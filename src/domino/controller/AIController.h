#pragma once

#include <optional>
#include <vector>

#include "domino/controller/interfaces/IAIController.h"
#include "domino/model/match/Difficulty.h"
#include "domino/model/match/TableView.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class ITileCollection;
class TileMovementValidation;

// Plays for the computer. It thinks for a random moment, lets the match model's computer player choose
// (at Normal: a tile whose pips make the open total a multiple of 5, otherwise the first tile that fits
// anywhere), and draws one tile at a time while nothing fits. With nothing to lay and nothing to draw it ends
// the game. Its move is reported at once, while the tile is still on its way to the board.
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

    // The choice of the match model's computer player at this level, from what the computer may see.
    Model::ComputerChoice ChooseMove(ITileCollection& tiles, const std::vector<DominoTileWorld*>& open,
                                     const std::vector<DominoTileWorld*>& hand);

    // How well it plays; empty plays at the level the player chose (Normal, the opponent the game
    // always had, until one is chosen).
    std::optional<Model::Difficulty> Level;
};

}  // namespace VornTemplates::Domino::Controller
