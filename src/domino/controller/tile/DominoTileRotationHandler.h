#pragma once

#include <functional>
#include <vector>

#include "domino/model/match/TileFacing.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Component;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::Model {
class DominoTileModel;
}

namespace VornTemplates::Domino::Controller {

// Keeps a tile's logical facing and turns its node to match. The facing changes at once (the rules
// read it straight away); the visible turn follows from a check every 0.1 s, which starts one short
// rotation only when the aim really changed. Listeners (the shadows) hear of every change of facing.
class DominoTileRotationHandler {
public:
    using EventRot = std::function<void(Model::TileFacing)>;

    static constexpr float kCheckSeconds = 0.1f;

    DominoTileRotationHandler() = default;
    DominoTileRotationHandler(const DominoTileRotationHandler&) = delete;
    DominoTileRotationHandler& operator=(const DominoTileRotationHandler&) = delete;
    ~DominoTileRotationHandler();

    // Keeps the node and the model, faces Up and starts the check on `host`; without a host, on the
    // node's first component. The check ends with its host.
    void Init(Engine::Node* tokenUIRoot, const Model::DominoTileModel* model,
              Engine::Component* host = nullptr);
    void ResetRotation();
    void SetRotation(Model::TileFacing direction);
    void AddListener(EventRot listener);
    void Dispose();

    // The target Euler angles of a facing, or null for a number outside the four.
    const Engine::Vector3* TargetAngles(Model::TileFacing facing) const;

    Model::TileFacing Rotation = Model::TileFacing::Up;

private:
    Engine::Routine CheckRotation();
    void StartChecking();
    void Notify(Model::TileFacing facing);

    const Model::DominoTileModel* _model = nullptr;
    Engine::Node* _root = nullptr;
    Engine::Component* _host = nullptr;
    // Nothing has been announced yet, so the first reset tells the listeners and the shadow takes
    // its place at once.
    Model::TileFacing _previousRotation = Model::TileFacing::Down;
    std::vector<EventRot> _onRotationChanged;
    Engine::Vector3 _downAngle{0.0f, 0.0f, -180.0f};
    Engine::Vector3 _rightAngle{0.0f, 0.0f, -90.0f};
    Engine::Vector3 _leftAngle{0.0f, 0.0f, -270.0f};
    Engine::Vector3 _upAngle{0.0f, 0.0f, 0.0f};
    Engine::Vector3 _eulerTarget;
    Engine::Vector3 _lastEulerTarget;
    Engine::RoutineHandle _checking;
};

}  // namespace VornTemplates::Domino::Controller
