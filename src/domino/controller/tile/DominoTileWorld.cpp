#include "domino/controller/tile/DominoTileWorld.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/TweenExtensions.h"
#include "domino/controller/shadow/ITileShadowWorld.h"
#include "domino/model/Debug.h"
#include "domino/model/match/RuleBook.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace VornTemplates::Domino::Controller {

DominoTileWorld::DominoTileWorld(Model::DominoTileModel model, Engine::Node* shadowRoot,
                                 Engine::SpriteRenderer* spriteRenderer)
    : Model(std::move(model)), _shadowRoot(shadowRoot), _sr(spriteRenderer) {}

DominoTileWorld::~DominoTileWorld() = default;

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
    Model.LastFreeValue = -1;
}

void DominoTileWorld::OnDestroy() {
    RotationHandler.Dispose();
}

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

void DominoTileWorld::SetUses(Model::DirTileUsed value) {
    Model::LaidTile laid = AsLaidTile(doubleSpinnerAvailable);
    Model::RuleBook::MarkSide(laid, value);
    usesModel = laid.uses;
    Model.LastFreeValue = laid.openValue;
}

void DominoTileWorld::SetAvailableValue(const DominoTileWorld* compare) {
    if (compare == nullptr) {
        return;
    }
    // Values alone cannot tell which end met the board when both occur on it (3|5 against 5|3); the
    // marked side can.
    if (const std::optional<std::int32_t> open = Model.OpenEndValue(usesModel)) {
        Model.LastFreeValue = *open;
        return;
    }
    Model.LastFreeValue = Model::RuleBook::OpenEndFromValues(
        {Model.UpValue, Model.DownValue}, {compare->Model.UpValue, compare->Model.DownValue},
        Model.LastFreeValue);
}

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
    const Engine::Vector3 d = GetNode()->LocalPosition() - MovementValidation->Position;
    return d.x * d.x + d.y * d.y > kThere * kThere;
}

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

void DominoTileWorld::ResetUses() {
    usesModel.ResetUses();
}

Model::LaidTile DominoTileWorld::AsLaidTile(bool spinner) const {
    Model::LaidTile laid;
    laid.tile = Model.Index;
    laid.pips = {Model.UpValue, Model.DownValue};
    laid.facing = RotationHandler.Rotation;
    laid.uses = usesModel;
    laid.openValue = Model.LastFreeValue;
    laid.spinner = spinner;
    return laid;
}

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
