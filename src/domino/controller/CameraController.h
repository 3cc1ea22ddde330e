#pragma once

#include <optional>
#include <vector>

#include "domino/controller/interfaces/ICameraController.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Camera;
}

namespace VornTemplates::Domino::Controller {

// Keeps every laid tile in view: glides the board camera to the centre of the laid tiles and zooms so
// that they fit with a margin. One move and one zoom at a time; a new request starts from wherever the
// camera is, so quick moves blend without jumps.
class CameraController : public Engine::Component, public ICameraController {
public:
    explicit CameraController(Engine::Camera* cam = nullptr);

    void Awake() override;

    void AdjustCameraToBounds(const Model::Bounds& bounds) override;
    void Reset() override;
    // Frames the last box again at once when the band changes.
    void FrameWithin(float bottom, float top) override;
    void LineRoom(float bottom, float top) override;
    float LineRoomAspect() const override;
    void KeepInView(std::span<const Engine::Vector3> places) override;

    // The box around the laid tiles' box and a tile lying either way at each of the places (tile
    // centres) kept in view.
    static Model::Bounds WithPlaces(const Model::Bounds& bounds, std::span<const Engine::Vector3> places);

    // The size the camera zooms to for a box with these half-extents.
    static float FramingSize(const Model::Bounds& bounds, float aspect);
    // The same inside a band of the screen (shares of its height from the bottom), and the height of
    // the camera's centre that puts the box in the middle of the band. Inside a band the box (around
    // the tiles' edges) is given a little air; the view never comes closer than the starting one, so a
    // short line is not blown up (see FramingSizeInBand).
    static float FramingSizeWithin(const Model::Bounds& bounds, float aspect, float bottom, float top);
    static float CentreWithin(const Model::Bounds& bounds, float size, float bottom, float top);
    float FramingSizeInBand(const Model::Bounds& bounds) const;

    Engine::Camera* Cam = nullptr;
    Engine::Ease _easeMove = Engine::Ease::Linear;
    float _timeMove = 0.45f;
    float _timeZoom = 1.0f;
    float _initZoom = 2.0f;

private:
    void Frame(const Model::Bounds& bounds);
    // The places lie whole inside the band of the view the camera is going to.
    bool ShowsWhole(std::span<const Engine::Vector3> places) const;
    void MoveTo(Engine::Vector3 target);
    void ZoomTo(float size);

    bool WholeScreen() const { return _bandBottom <= 0.0f && _bandTop >= 1.0f; }

    float _initZ = 0.0f;
    float _bandBottom = 0.0f;
    float _bandTop = 1.0f;
    float _roomBottom = 0.0f;
    float _roomTop = 1.0f;
    // The last box of laid tiles framed; none after a reset.
    std::optional<Model::Bounds> _framed;
    std::vector<Engine::Vector3> _kept;
    // Where the camera is going and the size it zooms to.
    Engine::Vector3 _target;
    float _targetSize = 0.0f;
    Engine::TweenHandle _tweenZoom;
    Engine::TweenHandle _tweenMove;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
