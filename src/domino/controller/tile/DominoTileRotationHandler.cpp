#include "domino/controller/tile/DominoTileRotationHandler.h"

#include <utility>

#include "domino/controller/TweenExtensions.h"
#include "domino/model/DominoTileModel.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::Controller {

namespace {
// Angle vectors closer than this (squared degrees) count as the same.
constexpr float kSameAnglesSqr = 1e-10f;

bool Same(Engine::Vector3 a, Engine::Vector3 b) {
    return (a - b).SqrMagnitude() < kSameAnglesSqr;
}
}  // namespace

DominoTileRotationHandler::~DominoTileRotationHandler() {
    // The check reads this object; it must not outlive it even if its host does.
    _checking.Stop();
}

void DominoTileRotationHandler::Init(Engine::Node* tokenUIRoot, const Model::DominoTileModel* model,
                                     Engine::Component* host) {
    _root = tokenUIRoot;
    _model = model;
    _host = host;
    if (_host == nullptr && _root != nullptr && !_root->Components().empty()) {
        _host = _root->Components().front().get();
    }
    ResetRotation();
}

void DominoTileRotationHandler::ResetRotation() {
    Rotation = Model::TileFacing::Up;
    if (_previousRotation != Model::TileFacing::Up) {
        _previousRotation = Model::TileFacing::Up;
        Notify(Model::TileFacing::Up);
    }
    StartChecking();
}

void DominoTileRotationHandler::SetRotation(Model::TileFacing direction) {
    Rotation = direction;
    if (direction != _previousRotation) {
        _previousRotation = direction;
        Notify(direction);
    }
}

void DominoTileRotationHandler::AddListener(EventRot listener) {
    _onRotationChanged.push_back(std::move(listener));
}

void DominoTileRotationHandler::Dispose() {
    _onRotationChanged.clear();
}

const Engine::Vector3* DominoTileRotationHandler::TargetAngles(Model::TileFacing facing) const {
    switch (facing) {
        case Model::TileFacing::Down:
            return &_downAngle;
        case Model::TileFacing::Right:
            return &_rightAngle;
        case Model::TileFacing::Left:
            return &_leftAngle;
        case Model::TileFacing::Up:
            return &_upAngle;
    }
    return nullptr;
}

void DominoTileRotationHandler::Notify(Model::TileFacing facing) {
    for (const EventRot& listener : _onRotationChanged) {
        if (listener) {
            listener(facing);
        }
    }
}

void DominoTileRotationHandler::StartChecking() {
    if (_host == nullptr || _root == nullptr || _checking.IsRunning()) {
        return;
    }
    _checking = _host->StartRoutine(CheckRotation());
}

Engine::Routine DominoTileRotationHandler::CheckRotation() {
    for (;;) {
        // Reported angles lie in [0, 360) while three of the targets are negative, so those targets
        // never compare equal: the aim is renewed every check and a turn starts only when it moved.
        if (const Engine::Vector3* target = TargetAngles(Rotation)) {
            if (!Same(_root->EulerAngles(), *target)) {
                _eulerTarget = *target;
            }
        }
        if (!Same(_eulerTarget, _lastEulerTarget)) {
            _lastEulerTarget = _eulerTarget;
            const float duration = _model != nullptr ? _model->TimeRotation : 0.0f;
            const auto ease = static_cast<Engine::Ease>(_model != nullptr ? _model->EaseRotation : 0);
            TweenExtensions::DORotate(_root, _lastEulerTarget, duration, ease);
        }
        // Finds nothing to do while the tile's facing and angles stay as they were.
        co_await Engine::PollEverySeconds{kCheckSeconds};
    }
}

}  // namespace VornTemplates::Domino::Controller
