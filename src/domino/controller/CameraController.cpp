#include "domino/controller/CameraController.h"

#include <algorithm>

#include "domino/controller/TweenExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace VornTemplates::Domino::Controller {

namespace {
// Room around the laid tiles, in board units: a tile's length on each side across, and below and above
// the line space for the hand row and the score bar that cover the bottom and top of the screen.
constexpr float kSideMargins = 1.0f + 1.0f;
constexpr float kVerticalMargins = 1.0f + 1.0f + 1.8f + 2.8f;
// The centre sits a little below the middle of the box: the hand covers more of the screen than the
// score bar does.
constexpr float kCentreDrop = 0.5f;
}  // namespace

CameraController::CameraController(Engine::Camera* cam) : Cam(cam) {}

void CameraController::Awake() {
    if (Cam == nullptr) {
        Cam = GetNode()->GetComponent<Engine::Camera>();
    }
    if (Cam != nullptr) {
        _initZ = Cam->GetNode()->Position().z;
    }
    Model::ServiceLocator::Instance().Set<ICameraController>(this);
}

float CameraController::FramingSize(const Model::Bounds& bounds, float aspect) {
    const float forHeight = (2.0f * bounds.extents.y + kVerticalMargins) * 0.5f;
    const float forWidth = (2.0f * bounds.extents.x + kSideMargins) / (2.0f * aspect);
    return std::max(forHeight, forWidth);
}

void CameraController::AdjustCameraToBounds(const Model::Bounds& bounds) {
    if (Cam == nullptr) {
        return;
    }
    MoveTo({bounds.center.x, bounds.center.y - kCentreDrop, _initZ});
    ZoomTo(FramingSize(bounds, Cam->Aspect()));
}

void CameraController::Reset() {
    if (Cam == nullptr) {
        return;
    }
    MoveTo({0.0f, 0.0f, _initZ});
    ZoomTo(_initZoom);
}

void CameraController::MoveTo(Engine::Vector3 target) {
    _tweenMove.Cancel();
    _tweenMove = TweenExtensions::DOMove(Cam->GetNode(), target, _timeMove, _easeMove);
}

void CameraController::ZoomTo(float size) {
    _tweenZoom.Cancel();
    Engine::Camera* cam = Cam;
    _tweenZoom =
        TweenExtensions::DoFloat(GetNode(), cam->OrthographicSize(), size, _timeZoom, Engine::Ease::Linear,
                                 0.0f, {}, [cam](float value) { cam->OrthographicSize(value); });
}

}  // namespace VornTemplates::Domino::Controller
