/*
 * Binds one screen tile to a board piece and routes its pointer events. A press tries a boneyard
 * draw first and reaches the drag helper only when that returns false; drags, releases and the
 * per-frame update go straight to the helper. Awake creates the helper, so it has to run before
 * any of them. Set chooses the piece that the draw and the sprite setters work on; with a null
 * piece those change nothing.
 */
#include "domino/view/game/DominoTileView.h"

#include <string>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/shadow/ITileShadowUI.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileUIDragging.h"
#include "domino/view/game/RefusalLine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace VornTemplates::Domino::View {

DominoTileView::DominoTileView(Engine::Image* image, Engine::Shadow* shadow)
    : image(image), _shadow(shadow) {}

// Defined here, where the drag helper and the shadow are complete types: the header only
// forward-declares them, and unique_ptr needs the full type to delete its object.
DominoTileView::~DominoTileView() = default;

void DominoTileView::Awake() {
    Engine::Node* node = GetNode();
    if (image == nullptr) {
        image = node->GetComponent<Engine::Image>();
    }
    if (_shadow == nullptr) {
        _shadow = node->GetComponent<Engine::Shadow>();
    }
    _drag = std::make_unique<DominoTileUIDragging>(this, node, &RotationHandler);

    Controller::ITileShadowUI::ShadowDistanceSetter setDistance;
    if (_shadow != nullptr) {
        // The effect may sit on another node that goes first at a scene change.
        setDistance = [shadow = _shadow, alive = _shadow->AliveToken()](Engine::Vector2 distance) {
            if (!alive.expired()) {
                shadow->EffectDistance(distance);
            }
        };
    }
    _tileShadow = std::make_unique<Controller::ITileShadowUI>(std::move(setDistance), RotationHandler);
}

void DominoTileView::Update() {
    _drag->Update();
}

void DominoTileView::OnDestroy() {
    RotationHandler.Dispose();
}

void DominoTileView::OnDrag(const Engine::PointerEventData& eventData) {
    _drag->OnDrag(eventData.position);
}

void DominoTileView::OnEndDrag(const Engine::PointerEventData&) {
    _drag->OnEndDrag();
}

bool DominoTileView::DrawFromBoneyard() {
    if (TileWorld == nullptr || TileWorld->Model.Place != Model::TilePlace::Boneyard) {
        return false;
    }
    // A draw the match turns down (a tile in hand fits, not the player's turn, nobody draws in these
    // rules) takes nothing; the line over the table says why.
    if (RefuseDraw(TileWorld)) {
        // True although nothing was drawn: the press is used up, so OnPointerDown does not go on
        // to start a drag with a boneyard tile.
        return true;
    }
    IBoneyardView* boneyard = Controller::DependencyCache::BoneyardView();
    if (boneyard == nullptr || !boneyard->CanTakeTiles()) {
        return false;
    }
    if (Controller::IDominoController* match = Controller::DependencyCache::DominoController()) {
        match->AddTileFromBoneyard(Model::Owner::Player1, TileWorld);
    }
    return true;
}

void DominoTileView::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (DrawFromBoneyard()) {
        return;
    }
    _drag->OnPointerDown(eventData.position);
}

void DominoTileView::Set(Controller::DominoTileWorld* token) {
    TileWorld = token;
    // The node name helps to find a piece in the scene: values 3 and 5 with index 12 give "TileUI:
    // 3X5 [12]". An emptied view keeps its former name.
    if (token != nullptr) {
        GetNode()->Name("TileUI: " + std::to_string(token->Model.UpValue) + "X" +
                        std::to_string(token->Model.DownValue) + " [" + std::to_string(token->Model.Index) +
                        "]");
    }
    RotationHandler.SetRotation(Model::TileFacing::Up);
    RotationHandler.Init(GetNode(), token != nullptr ? &token->Model : nullptr, this);
    GetNode()->SetActive(true);
}

void DominoTileView::SetBlankSprite() {
    if (TileWorld == nullptr) {
        return;
    }
    const std::string& back = TileWorld->Model.VisualBack;
    // A piece that names no back passes null on, without a sprite lookup.
    Show(back.empty() ? nullptr : Engine::Sprites::Get(back));
}

void DominoTileView::SetInitSprite() {
    if (TileWorld == nullptr) {
        Engine::Log::Error("Not set Token to get Sprite");
        return;
    }
    Show(TileWorld->GetInitSprite());
}

void DominoTileView::Show(const Engine::Sprite* sprite) {
    if (image != nullptr) {
        image->OverrideSprite(sprite);
    }
}

}  // namespace VornTemplates::Domino::View
