/*
 * Runs one tile's piece in the scene: Awake wires up the shadow, the rotation handler and the
 * position helper, and later calls change the picture, the facing or the place. Laying a tile goes
 * through SetOnBoard, which stores the validation and starts a slide; when asked to, the end of
 * that slide runs OnMoveTokenComplete, which reads the stored validation to report the move.
 * SetPosition and IsSliding work from that same stored target, so it has to follow the tile
 * wherever it is sent.
 */
#include "domino/controller/tile/DominoTileWorld.h"

#include <functional>
#include <string>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/TweenExtensions.h"
#include "domino/controller/shadow/ITileShadowWorld.h"
#include "domino/model/Debug.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace VornTemplates::Domino::Controller {

DominoTileWorld::DominoTileWorld(Model::DominoTileModel model, Engine::Node* shadowRoot,
                                 Engine::SpriteRenderer* spriteRenderer)
    : Model(std::move(model)), _shadowRoot(shadowRoot), _sr(spriteRenderer) {}

DominoTileWorld::~DominoTileWorld() = default;

// The shadow has to exist before RotationHandler.Init: the handler starts with Down as its last
// announced facing, so Init's reset announces Up at once, and a listener added later would miss
// it.
void DominoTileWorld::Awake() {
    Engine::Node* node = GetNode();
    if (_shadowRoot == nullptr && node->ChildCount() > 0) {
        _shadowRoot = node->Child(0);
    }
    if (_sr == nullptr) {
        _sr = node->GetComponent<Engine::SpriteRenderer>();
    }
    if (_shadowRoot != nullptr) {
        _tileShadow = std::make_unique<ITileShadowWorld>(_shadowRoot, RotationHandler);
    }
    RotationHandler.Init(node, &Model, this);
    PositionHelper.Init(node);
}

void DominoTileWorld::OnDestroy() {
    RotationHandler.Dispose();
}

// The root is changed before the slide starts because the target is a local position, measured
// from the new parent. The validation is stored first too, since the arrival reads TileOnBoard
// from it.
void DominoTileWorld::SetOnBoard(const TileMovementValidation& movementValidation, bool callback,
                                 Model::TilePlace place) {
    if (ITileRootWorldHandler* roots = DependencyCache::TileWorldRootHandler()) {
        roots->SetRoot(place, this);
    }
    MovementValidation = movementValidation;
    Model.Place = place;
    std::function<void()> onArrived;
    if (callback) {
        // The slide belongs to this node, so it is cancelled (and never completes) if the tile goes.
        onArrived = [this] { OnMoveTokenComplete(); };
    }
    TweenExtensions::DOLocalMove(GetNode(), movementValidation.Position, Model.TimeMovement,
                                 static_cast<Engine::Ease>(Model.EaseMovement), 0.0f, std::move(onArrived));
}

void DominoTileWorld::SetRotation(Model::TileFacing facing) {
    RotationHandler.SetRotation(facing);
    // Also when the facing did not change: the shadow may have been moved since.
    if (_tileShadow != nullptr) {
        _tileShadow->SetRotation(facing);
    }
}

// Moves the stored target along with the tile; otherwise IsSliding would go on measuring against
// the old place and stay true after the tile had arrived. No arrival is reported from here.
void DominoTileWorld::SetPosition(Engine::Vector3 position) {
    if (MovementValidation.has_value()) {
        MovementValidation->Position = position;
    }
    TweenExtensions::DOLocalMove(GetNode(), position, Model.TimeMovement,
                                 static_cast<Engine::Ease>(Model.EaseMovement));
}

bool DominoTileWorld::IsSliding() const {
    constexpr float kThere = 1e-3f;
    if (!MovementValidation.has_value()) {
        return false;
    }
    // Compares squared lengths in x and y only, so a difference in depth never counts as sliding.
    // With d = (0.003, 0.004) the sum is 0.000025, above 0.000001, so the tile is still moving.
    const Engine::Vector3 d = GetNode()->LocalPosition() - MovementValidation->Position;
    return d.x * d.x + d.y * d.y > kThere * kThere;
}

// Any owner other than Player2 gets Player1Stack. Only the recorded place changes here; the node
// keeps its parent and position.
void DominoTileWorld::SetOwner(Model::Owner owner) {
    TileOwner = owner;
    SetValueSprite();
    Model.Place =
        owner == Model::Owner::Player2 ? Model::TilePlace::Player2Stack : Model::TilePlace::Player1Stack;
}

void DominoTileWorld::Show(const std::string& pictureName) {
    if (_sr == nullptr) {
        return;
    }
    _sr->SetSprite(pictureName.empty() ? nullptr : Engine::Sprites::Get(pictureName));
}

void DominoTileWorld::SetValueSprite() {
    Show(Model.Visual);
}

void DominoTileWorld::SetBlankSprite() {
    Show(Model.VisualBack);
}

const Engine::Sprite* DominoTileWorld::GetInitSprite() const {
    const Engine::Sprite* face = Model.Visual.empty() ? nullptr : Engine::Sprites::Get(Model.Visual);
    if (face == nullptr) {
        Model::Debug::LogWarning("Data.Visual not found.");
    }
    return face;
}

// A tile that was never laid reports a null board tile. The match and the sound are looked up
// separately, so the sound still plays without a match controller.
void DominoTileWorld::OnMoveTokenComplete() {
    if (IDominoController* match = DependencyCache::DominoController()) {
        DominoTileWorld* boardTile =
            MovementValidation.has_value() ? MovementValidation->TileOnBoard : nullptr;
        match->AddMovement(boardTile, this, TileOwner);
    }
    if (ISoundController* sound = DependencyCache::SoundController()) {
        sound->PlayFX(AudioID::PUTONBOARD);
    }
}

}  // namespace VornTemplates::Domino::Controller
