#include "domino/controller/CameraController.h"

#include <algorithm>

#include "domino/controller/TweenExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace VornTemplates::Domino::Controller {

namespace {
// Room around the laid tiles' box, in board units: a tile's length on each side across, and below and above
// the line space for the hand row and the score bar that cover the bottom and top of the screen.
constexpr float kSideMargins = 1.0f + 1.0f;
constexpr float kVerticalMargins = 1.0f + 1.0f + 1.8f + 2.8f;
// The centre sits a little below the middle of the box: the hand covers more of the screen than the
// score bar does.
constexpr float kCentreDrop = 0.5f;
// Inside a band the hand and the bar are already outside it: the box spans the tiles' edges, so a
// quarter of a tile's length on each side is air enough, across and along.
constexpr float kBandMargins = 0.25f + 0.25f;
// Half a tile's length: a place shows whole when a tile lying either way there would.
constexpr float kHalfTile = 0.5f;
// A band thinner than this share of the screen is not worth framing into.
constexpr float kThinnestBand = 0.1f;
}  // namespace

CameraController::CameraController(Engine::Camera* cam) : Cam(cam) {}

void CameraController::Awake() {
    if (Cam == nullptr) {
        Cam = GetNode()->GetComponent<Engine::Camera>();
    }
    if (Cam != nullptr) {
        _initZ = Cam->GetNode()->Position().z;
    }
    _registration = Model::ServiceLocator::Instance().Register<ICameraController>(this);
}

float CameraController::FramingSize(const Model::Bounds& bounds, float aspect) {
    const float forHeight = (2.0f * bounds.extents.y + kVerticalMargins) * 0.5f;
    const float forWidth = (2.0f * bounds.extents.x + kSideMargins) / (2.0f * aspect);
    return std::max(forHeight, forWidth);
}

float CameraController::FramingSizeWithin(const Model::Bounds& bounds, float aspect, float bottom,
                                          float top) {
    const float share = std::max(top - bottom, kThinnestBand);
    const float forHeight = (2.0f * bounds.extents.y + kBandMargins) / (2.0f * share);
    const float forWidth = (2.0f * bounds.extents.x + kBandMargins) / (2.0f * aspect);
    return std::max(forHeight, forWidth);
}

float CameraController::FramingSizeInBand(const Model::Bounds& bounds) const {
    return std::max(FramingSizeWithin(bounds, Cam->Aspect(), _bandBottom, _bandTop), _initZoom);
}

float CameraController::CentreWithin(const Model::Bounds& bounds, float size, float bottom, float top) {
    // The view is 2 * size high and its centre is at half height: the band's middle lies
    // (bottom + top - 1) * size above the camera.
    return bounds.center.y - (bottom + top - 1.0f) * size;
}

Model::Bounds CameraController::WithPlaces(const Model::Bounds& bounds,
                                           std::span<const Engine::Vector3> places) {
    Engine::Vector3 low = bounds.center - bounds.extents;
    Engine::Vector3 high = bounds.center + bounds.extents;
    // A tile lying either way at the place.
    const Engine::Vector3 half{kHalfTile, kHalfTile, 0.0f};
    for (const Engine::Vector3& p : places) {
        low = {std::min(low.x, p.x - half.x), std::min(low.y, p.y - half.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x + half.x), std::max(high.y, p.y + half.y), std::max(high.z, p.z)};
    }
    const Engine::Vector3 extents = (high - low) * 0.5f;
    return {low + extents, extents};
}

void CameraController::AdjustCameraToBounds(const Model::Bounds& bounds) {
    if (Cam == nullptr) {
        return;
    }
    _framed = bounds;
    Frame(WithPlaces(bounds, _kept));
}

void CameraController::KeepInView(std::span<const Engine::Vector3> places) {
    if (places.size() == _kept.size() && std::equal(places.begin(), places.end(), _kept.begin())) {
        return;
    }
    _kept.assign(places.begin(), places.end());
    // Places the band already shows whole leave the camera where it is.
    if (Cam != nullptr && _framed.has_value() && !ShowsWhole(_kept)) {
        Frame(WithPlaces(*_framed, _kept));
    }
}

bool CameraController::ShowsWhole(std::span<const Engine::Vector3> places) const {
    const float halfWidth = _targetSize * Cam->Aspect();
    const float viewBottom = _target.y - _targetSize;
    const float bandBottom = viewBottom + 2.0f * _targetSize * _bandBottom;
    const float bandTop = viewBottom + 2.0f * _targetSize * _bandTop;
    return std::all_of(places.begin(), places.end(), [&](const Engine::Vector3& p) {
        return p.x - kHalfTile >= _target.x - halfWidth && p.x + kHalfTile <= _target.x + halfWidth &&
               p.y - kHalfTile >= bandBottom && p.y + kHalfTile <= bandTop;
    });
}

void CameraController::Frame(const Model::Bounds& bounds) {
    if (WholeScreen()) {
        MoveTo({bounds.center.x, bounds.center.y - kCentreDrop, _initZ});
        ZoomTo(FramingSize(bounds, Cam->Aspect()));
        return;
    }
    const float size = FramingSizeInBand(bounds);
    MoveTo({bounds.center.x, CentreWithin(bounds, size, _bandBottom, _bandTop), _initZ});
    ZoomTo(size);
}

void CameraController::FrameWithin(float bottom, float top) {
    bottom = std::clamp(bottom, 0.0f, 1.0f);
    top = std::clamp(top, bottom, 1.0f);
    if (bottom == _bandBottom && top == _bandTop) {
        return;
    }
    _bandBottom = bottom;
    _bandTop = top;
    if (_framed.has_value()) {
        AdjustCameraToBounds(*_framed);
    }
}

void CameraController::LineRoom(float bottom, float top) {
    _roomBottom = std::clamp(bottom, 0.0f, 1.0f);
    _roomTop = std::clamp(top, _roomBottom, 1.0f);
}

float CameraController::LineRoomAspect() const {
    const float aspect = Cam != nullptr ? Cam->Aspect() : 1.0f;
    return aspect / std::max(_roomTop - _roomBottom, kThinnestBand);
}

void CameraController::Reset() {
    if (Cam == nullptr) {
        return;
    }
    _framed.reset();
    _kept.clear();
    MoveTo({0.0f, 0.0f, _initZ});
    ZoomTo(_initZoom);
}

void CameraController::MoveTo(Engine::Vector3 target) {
    _target = target;
    _tweenMove.Cancel();
    _tweenMove = TweenExtensions::DOMove(Cam->GetNode(), target, _timeMove, _easeMove);
}

void CameraController::ZoomTo(float size) {
    _targetSize = size;
    _tweenZoom.Cancel();
    Engine::Camera* cam = Cam;
    _tweenZoom =
        TweenExtensions::DoFloat(GetNode(), cam->OrthographicSize(), size, _timeZoom, Engine::Ease::Linear,
                                 0.0f, {}, [cam](float value) { cam->OrthographicSize(value); });
}

}  // namespace VornTemplates::Domino::Controller
