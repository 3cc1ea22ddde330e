#pragma once

#include <vector>

#include "domino/controller/interfaces/ITilesUICollectionsView.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {
class GridLayoutGroup;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::View {

class DominoTileView;

// Every tile that is not on the board, as the player sees it: the human's hand face up, the computer's
// face down, and the boneyard as a grid in its panel. The scene hands over a fixed pool of tile views;
// dealing, drawing, playing and resetting only move views between the lists and the rows, and the hand
// rows then slide into place one tile per frame. Registers as ITilesUICollectionsView.
//
// Every change of parent keeps the view where it is on screen, so each slide starts from where the
// tile was: the pool stack, its cell in the boneyard, or its old slot.
class TilesCollectionsView : public Engine::Component, public ITilesUICollectionsView {
public:
    using Tiles = std::vector<Controller::DominoTileWorld*>;
    using Views = std::vector<DominoTileView*>;

    static constexpr float kSlideSeconds = 0.5f;

    void Awake() override;

    Engine::Node* RootPlayer() const override { return _rootPlayer; }
    void RootPlayer(Engine::Node* value) { _rootPlayer = value; }
    std::vector<Engine::Node*> TilesUIPlayer2() const override;
    std::vector<Engine::Node*> TilesUIPlayer1() const override;
    Engine::Node* GetPlayerUITile(Controller::DominoTileWorld* tile) override;
    void RevealBoneyardTiles(bool value) override;
    // Null while the boneyard is empty.
    Controller::DominoTileWorld* GetRandomBoneyardTile() override;
    void ResetTiles() override;
    void Remove(Controller::DominoTileWorld* tileWorld, Model::Owner owner) override;
    void AddTileFromBoneyard(Controller::DominoTileWorld* tile, Model::Owner owner) override;
    void SetUITiles(const Tiles& tiles, Model::Owner owner) override;
    void SetBoneyardTiles(const Tiles& tiles) override;
    void SetTileDrag(Engine::Node* token) override;

    void ReorderTiles(const Views& tokens, Engine::Ease ease, bool setInitSprite);
    DominoTileView* GetUITileAvailable() const;
    // Fans the component's own children into a small pile, the last child at the bottom.
    void OrderTokensVisual();

    // The scene's pool of views; they should be children of this node.
    void TilesUI(Views pool) { _tilesUI = std::move(pool); }
    const Views& TilesUI() const { return _tilesUI; }
    const Views& TilesUIBoneyard() const { return _tilesUIBoneyard; }
    const Views& TilesUIPlayer1Views() const { return _tilesUIPlayer1; }
    // The human's hand in the order the row lays it out, from left to right.
    Views PlayerRowLeftToRight() const;
    const Views& TilesUIPlayer2Views() const { return _tilesUIPlayer2; }
    const Views& MovementsDone() const { return _movementsDone; }

    // Set by the scene.
    Engine::Node* rootDragTile = nullptr;
    Engine::Node* RootAI = nullptr;
    Engine::Node* RootBoneyard = nullptr;
    Engine::GridLayoutGroup* gridBoneyard = nullptr;
    float _spacing = 0.1f;
    Engine::Ease _easeInitial = Engine::Ease::CubicInOut;
    Engine::Ease _easeOnRuntime = Engine::Ease::SineOut;

private:
    Engine::Routine LayoutRoutine(Views tokens, Engine::Ease ease, bool setInitSprite);
    static std::vector<Engine::Node*> NodesOf(const Views& views);
    static DominoTileView* FindView(const Views& views, const Controller::DominoTileWorld* tile);
    static void Take(Views& from, DominoTileView* view);
    void SetGridEnabled(bool value);

    Engine::Node* _rootPlayer = nullptr;
    Views _tilesUI;
    Views _tilesUIBoneyard;
    Views _tilesUIPlayer1;
    Views _tilesUIPlayer2;
    Views _movementsDone;
    Engine::Vector2 _size;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
