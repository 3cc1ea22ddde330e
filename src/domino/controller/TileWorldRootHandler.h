#pragma once

#include "domino/controller/interfaces/ITileRootWorldHandler.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Controller {

// Moves board pieces between the scene's five parents as their place changes: the two stacks, the
// boneyard, the parking place and the board. A change of parent keeps the tile where it is on screen;
// only parking also puts it at the parking root's origin. Registers as ITileRootWorldHandler.
class TileWorldRootHandler : public Engine::Component, public ITileRootWorldHandler {
public:
    TileWorldRootHandler(Engine::Node* rootPlayer = nullptr, Engine::Node* rootAI = nullptr,
                         Engine::Node* rootBoneyard = nullptr, Engine::Node* rootInit = nullptr,
                         Engine::Node* boardRoot = nullptr)
        : rootPlayerTokenWorld(rootPlayer),
          rootAITokenWorld(rootAI),
          rootBoneyardTokenWorld(rootBoneyard),
          rootInitMatch(rootInit),
          board(boardRoot) {}

    void Awake() override;

    // Both owners go to the human's stack root; only the Player2Stack place uses the opponent's.
    void SetRoot(Model::Owner owner, DominoTileWorld* tileWorld) override;
    void SetRoot(Model::TilePlace place, DominoTileWorld* tileWorld) override;

    Engine::Node* rootPlayerTokenWorld;
    Engine::Node* rootAITokenWorld;
    Engine::Node* rootBoneyardTokenWorld;
    Engine::Node* rootInitMatch;
    Engine::Node* board;

private:
    void SetRootBoneyard(DominoTileWorld* tileWorld);
    void SetRootPlayer(DominoTileWorld* tileWorld);
    void SetRootIA(DominoTileWorld* tileWorld);
    void SetRootInit(DominoTileWorld* tileWorld);
    void SetBoard(DominoTileWorld* tileWorld);
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
