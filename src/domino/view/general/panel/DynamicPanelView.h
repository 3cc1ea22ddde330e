#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// A panel that waits behind one edge of the screen and slides in and out on request.
//
// Its resting place is the anchored position its rectangle has when the game starts; the hidden
// place is just past the chosen edge of the canvas. Both are anchored positions, so the panel can
// sit anywhere under the canvas whatever its anchors.
class DynamicPanelView : public Engine::Component {
public:
    enum class MoveDirection : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    // Scene tuning.
    float _timeOpen = 0.25f;
    Engine::Ease _easeOpen = Engine::Ease::Linear;
    Engine::Ease _easeClose = Engine::Ease::Linear;
    MoveDirection _moveDirection = MoveDirection::Right;

    void Awake() override;
    void Start() override;
    // A hidden panel follows the window: when the screen changes size its place past the edge is
    // measured again, so it never peeks into a taller or wider window.
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    bool IsOpen() const { return _isOpen; }
    // `OnComplete` runs when the slide ends and also when a later slide cuts it short.
    void Open(std::function<void()> OnComplete = {});
    void Close();
    Engine::Vector3 CalculateOutsidePosition();

    Engine::Vector3 InitPos() const { return _initPos; }

private:
    void RememberRestingPlace();
    void RefreshLayout();

    bool _isOpen = false;
    bool _slid = false;
    int _screenWidth = 0;
    int _screenHeight = 0;
    Engine::RectTransform* _rect = nullptr;
    Engine::TweenHandle _tween;
    Engine::Vector3 _initPos;
    Engine::Canvas* parentCanvas = nullptr;
};

}  // namespace VornTemplates::Domino::View
