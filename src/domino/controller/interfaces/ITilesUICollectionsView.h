#pragma once

#include <vector>

#include "domino/model/match/Owner.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
}

namespace VornTemplates::Domino::View {

// The on-screen hands and the boneyard tiles.
class ITilesUICollectionsView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::ITilesUICollectionsView";

    virtual ~ITilesUICollectionsView() = default;

    // The node under which the human's hand is shown.
    virtual Engine::Node* RootPlayer() const = 0;
    virtual std::vector<Engine::Node*> TilesUIPlayer2() const = 0;
    virtual std::vector<Engine::Node*> TilesUIPlayer1() const = 0;
    virtual Engine::Node* GetPlayerUITile(Controller::DominoTileWorld* tile) = 0;
    // Faces (true) or backs (false) of the boneyard tiles.
    virtual void RevealBoneyardTiles(bool value) = 0;
    virtual Controller::DominoTileWorld* GetRandomBoneyardTile() = 0;
    virtual void ResetTiles() = 0;
    virtual void Remove(Controller::DominoTileWorld* tileWorld, Model::Owner owner) = 0;
    virtual void AddTileFromBoneyard(Controller::DominoTileWorld* tile, Model::Owner owner) = 0;
    virtual void SetUITiles(const std::vector<Controller::DominoTileWorld*>& tiles, Model::Owner owner) = 0;
    virtual void SetBoneyardTiles(const std::vector<Controller::DominoTileWorld*>& tiles) = 0;
    // Moves the node under the dragging layer.
    virtual void SetTileDrag(Engine::Node* token) = 0;
};

}  // namespace VornTemplates::Domino::View
