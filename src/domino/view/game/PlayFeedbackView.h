#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/IPlayFeedbackView.h"
#include "engine/core/Component.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// The aids around the human's hand: the band where a release puts a tile back (shown while a tile is
// lifted), a short line that says why a drop was refused, marks on the places a tapped tile could go,
// and the open-end total with the points the join under the finger would score. Registers as
// IPlayFeedbackView; the total is read from the tile collections every frame.
class PlayFeedbackView final : public Engine::Component, public IPlayFeedbackView {
public:
    static constexpr float kMessageSeconds = 2.5f;

    void Awake() override;
    void Update() override;

    void SetDragging(bool dragging) override;
    void ShowMessage(const std::string& text) override;
    void ShowChoices(const std::vector<Controller::TileMovementValidation>& joins) override;
    void SetPendingJoin(const Controller::TileMovementValidation* join) override;

    // What the open-end line reads now.
    std::string EndsText() const;

    // Set by the scene.
    Engine::Node* _band = nullptr;
    Engine::Node* _messageRoot = nullptr;
    Engine::Text* _messageText = nullptr;
    Engine::Text* _endsText = nullptr;
    // Marks under the board node, one per place; more places than marks show the first ones.
    std::vector<Engine::Node*> _choiceMarks;

private:
    float _messageLeft = 0.0f;
    bool _hasPendingJoin = false;
    Controller::TileMovementValidation _pendingJoin = Controller::TileMovementValidation::Rejected();
};

}  // namespace VornTemplates::Domino::View
