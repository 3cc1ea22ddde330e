#pragma once

#include <memory>
#include <optional>

#include "domino/controller/tile/DominoTileRotationHandler.h"
#include "domino/controller/tile/DominoTileWorldPositionHelper.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/DominoTileModel.h"
#include "domino/model/TilePlace.h"
#include "domino/model/match/Owner.h"
#include "domino/model/match/TileFacing.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Node;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace VornTemplates::Domino::Controller {

class ITileShadowWorld;

// The board piece of one tile: the world object that sits parked, in a hand's stack, in the boneyard
// or on the board. It owns its picture, its anchors, its turning and its slide, and reports its
// arrival on the board to the match controller. What the tile means to the rules (its sides taken,
// the end it leaves open, whether it is the spinner) is the match's, never the piece's.
//
// The node is set up before this component is added: a SpriteRenderer and a BoxCollider2D on the
// node itself (the collider's size times the node's scale is the tile's size on the board) and the
// shadow as its first child, with its own SpriteRenderer.
class DominoTileWorld : public Engine::Component {
public:
    // `shadowRoot` defaults to the node's first child and `spriteRenderer` to the node's own renderer.
    explicit DominoTileWorld(Model::DominoTileModel model = {}, Engine::Node* shadowRoot = nullptr,
                             Engine::SpriteRenderer* spriteRenderer = nullptr);
    ~DominoTileWorld() override;

    void Awake() override;
    void OnDestroy() override;

    // Reparents under `place`'s root, keeps the validation and slides to its position. With
    // `callback` the move is reported when the slide ends.
    void SetOnBoard(const TileMovementValidation& movementValidation, bool callback, Model::TilePlace place);
    void SetRotation(Model::TileFacing facing);
    // Slides to a new board position (the line bending at the board's limits).
    void SetPosition(Engine::Vector3 position);
    // Still on its way to the place it was laid at.
    bool IsSliding() const;
    void SetOwner(Model::Owner owner);
    void SetValueSprite();
    void SetBlankSprite();
    // The face picture, or null with a warning when the tile has none.
    const Engine::Sprite* GetInitSprite() const;
    void OnMoveTokenComplete();

    Engine::Node* ShadowRoot() const { return _shadowRoot; }
    Engine::SpriteRenderer* Renderer() const { return _sr; }
    ITileShadowWorld* TileShadow() const { return _tileShadow.get(); }

    Model::Owner TileOwner = Model::Owner::Player1;
    Model::DominoTileModel Model;
    DominoTileWorldPositionHelper PositionHelper;
    DominoTileRotationHandler RotationHandler;
    // Empty until the tile is first laid.
    std::optional<TileMovementValidation> MovementValidation;

private:
    void Show(const std::string& pictureName);

    Engine::Node* _shadowRoot;
    Engine::SpriteRenderer* _sr;
    // Listed after the rotation handler so that it goes first: the handler's listener points at it.
    std::unique_ptr<ITileShadowWorld> _tileShadow;
};

}  // namespace VornTemplates::Domino::Controller
