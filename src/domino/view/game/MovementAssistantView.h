#pragma once

#include "domino/controller/DominoSettings.h"
#include "domino/controller/interfaces/IMovementAssistant.h"
#include "domino/model/Registration.h"
#include "domino/model/match/Rules.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Node;
class RectTransform;
}  // namespace Engine

namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
class ITileCollection;
}  // namespace VornTemplates::Domino::Controller

namespace VornTemplates::Domino::View {

// The move hint for a hesitating player: after a quiet spell on the human's turn it puts a marker over
// a hand tile that can be played, keeps it there a few seconds, takes it away and starts waiting again.
// A press on a tile or a change of turn stops it. The waits run in game time, so they stand still
// during a coffee break. Registers as IMovementAssistant.
class MovementAssistantView : public Engine::Component, public IMovementAssistant {
public:
    explicit MovementAssistantView(Controller::DominoSettings settings = {},
                                   Engine::RectTransform* predictMovementHelper = nullptr)
        : _settings(settings), _predictMovementHelper(predictMovementHelper) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    void Hide() override;
    void StartAssistantTimer() override;
    void StopTimer();
    void HelperPredictionMovement();
    // Where the rules are not All Fives: the hand tile whose best move scores most, or, where the hands
    // are counted, the heaviest tile that fits. Nothing when no tile fits a laid one.
    static Controller::DominoTileWorld* BestByTheRules(Controller::ITileCollection& collections,
                                                       const Model::Rules& rules);

    bool HelpIsActive() const { return _helpIsActive; }
    Engine::Node* TargetTile() const { return _targetTile; }

    // Set by the scene: where the marker sits from the hinted tile, in the marker's own interface units
    // (reference pixels of the canvas), so it stays beside the tile at every screen size.
    Engine::Vector3 _offset{0.0f, 100.0f, 0.0f};

private:
    Engine::Routine TimeHelper();
    void PlaceMarker(Engine::Vector3 worldPosition);

    Controller::DominoSettings _settings;
    Engine::RectTransform* _predictMovementHelper;
    float _timeToShowAssistant = 5.0f;
    float _timeToHideShowedHelp = 5.0f;
    bool _showPredictMovement = true;
    Engine::RoutineHandle _timer;
    Engine::Node* _targetTile = nullptr;
    bool _helpIsActive = false;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
