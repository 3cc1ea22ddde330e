#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domino/controller/interfaces/IPlayFeedbackView.h"
#include "domino/model/Registration.h"
#include "domino/model/match/LaidTile.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// The aids around the human's hand: the band where a release puts a tile back (shown while a tile is
// lifted), a short line that says why a drop was refused, marks on the places a tapped tile could go,
// and the open-end total with the points the join under the finger would score. Registers as
// IPlayFeedbackView; the total is read from the tile collections every frame.
//
// While places are marked, a tap on one of them lays the tile there and a tap anywhere else on the
// board clears them: `_choiceCatcher`, a clear graphic behind the rest of the interface, takes those
// taps and hands them up to this view. The hand tile they belong to stands lifted out of its row with
// an outline in the marks' colour, and the board camera keeps the marked places in the board's band.
class PlayFeedbackView final : public Engine::Component,
                               public IPlayFeedbackView,
                               public Engine::IPointerClickHandler {
public:
    static constexpr float kMessageSeconds = 2.5f;
    // How far the tile whose places are marked rises out of its row (canvas units), and how fast.
    static constexpr float kLift = 48.0f;
    static constexpr float kLiftSeconds = 0.15f;

    void Awake() override;
    void Update() override;
    bool CanSkipFrame() const override;
    void SkipFrame() override;

    void SetDragging(bool dragging) override;
    void ShowMessage(const std::string& text) override;
    void ShowChoices(const std::vector<Controller::TileMovementValidation>& joins) override;
    void SetPendingJoin(const Controller::TileMovementValidation* join) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    // The marked place under a screen point, or null.
    const Controller::TileMovementValidation* ChoiceAt(Engine::Vector2 screen) const;
    bool HasChoices() const { return !_choices.empty(); }
    // The marked places, in the order of `_choiceMarks`.
    const std::vector<Controller::TileMovementValidation>& Choices() const { return _choices; }
    // The hand tile standing lifted for its marked places, or null.
    Engine::Node* LiftedTile() const { return _lifted; }

    // What the open-end line reads now.
    std::string EndsText() const;

    // Set by the scene.
    Engine::Node* _band = nullptr;
    Engine::Node* _messageRoot = nullptr;
    Engine::Text* _messageText = nullptr;
    Engine::Text* _endsText = nullptr;
    // Marks under the board node, one per place; more places than marks show the first ones.
    std::vector<Engine::Node*> _choiceMarks;
    Engine::Node* _choiceCatcher = nullptr;
    // Drawn over the lifted tile, a margin larger on every side; hidden while no tile is lifted.
    Engine::Node* _liftedOutline = nullptr;
    float _outlineMargin = 10.0f;

private:
    // Lifts the hand tile of `tile` (none for null), putting back the one lifted before.
    void Lift(Controller::DominoTileWorld* tile);
    void PutBackLifted();
    // Where the match would lay the join's tile, turned with the line; nothing without a match.
    static std::optional<Model::LaidTile> WouldLay(const Controller::TileMovementValidation& join);
    // Asks the board camera to show the marked places, or nothing more once they are cleared.
    void KeepChoicesInView() const;
    // Whether the marked places still belong to a tile the player may lay now.
    bool ChoicesStillOpen() const;

    float _messageLeft = 0.0f;
    std::vector<Controller::TileMovementValidation> _choices;
    Engine::Node* _lifted = nullptr;
    Engine::Vector3 _liftedRest;
    Engine::TweenHandle _liftTween;
    bool _hasPendingJoin = false;
    Controller::TileMovementValidation _pendingJoin = Controller::TileMovementValidation::Rejected();
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
