#pragma once

#include <memory>

#include "domino/controller/interfaces/IDominoTileView.h"
#include "domino/controller/tile/DominoTileRotationHandler.h"
#include "engine/core/Component.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace Engine {
class Image;
class Shadow;
class Sprite;
}  // namespace Engine

namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
class ITileShadowUI;
}  // namespace VornTemplates::Domino::Controller

namespace VornTemplates::Domino::View {

class DominoTileUIDragging;

// One on-screen tile of a hand or of the boneyard panel. The hand view binds it to a board piece and
// moves it between rows; the tile itself turns the player's touches into draws, drags and plays.
//
// The node carries a RectTransform and the Image; the shadow effect defaults to the node's own.
class DominoTileView : public Engine::Component,
                       public IDominoTileView,
                       public Engine::IPointerDownHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    explicit DominoTileView(Engine::Image* image = nullptr, Engine::Shadow* shadow = nullptr);
    ~DominoTileView() override;

    void Awake() override;
    void Update() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }
    void OnDestroy() override;

    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    Controller::DominoTileWorld* WorldTile() const override { return TileWorld; }
    // A boneyard tile goes to the human's hand when the panel lets the player take one; false
    // otherwise (the tile is not in the boneyard, or taking is not allowed now).
    bool DrawFromBoneyard();

    // Binds a board piece and shows the view upright; the picture stays what it was.
    void Set(Controller::DominoTileWorld* token);
    void SetBlankSprite();
    void SetInitSprite();

    DominoTileUIDragging* Drag() const { return _drag.get(); }
    Engine::Shadow* ShadowEffect() const { return _shadow; }

    Engine::Image* image;
    Controller::DominoTileWorld* TileWorld = nullptr;
    Controller::DominoTileRotationHandler RotationHandler;

private:
    void Show(const Engine::Sprite* sprite);

    Engine::Shadow* _shadow;
    std::unique_ptr<DominoTileUIDragging> _drag;
    // After the rotation handler, so it goes first: the handler's listener points at it.
    std::unique_ptr<Controller::ITileShadowUI> _tileShadow;
};

}  // namespace VornTemplates::Domino::View
