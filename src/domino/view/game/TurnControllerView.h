#pragma once

#include "domino/controller/interfaces/ITurnControllerView.h"
#include "domino/model/Registration.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// Lights the side whose turn it is and shows that side's marker.
class TurnControllerView : public Engine::Component, public ITurnControllerView {
public:
    // Scene references and tuning.
    Engine::Color currentColorTurn{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color colorWaitingTurn{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Node* feedbackPlayerTurn = nullptr;
    Engine::Node* feedbackAITurn = nullptr;
    Engine::Image* backgroundAI = nullptr;
    Engine::Image* backgroundPlayer = nullptr;

    void Awake() override;

    // A value that is neither player leaves both sides waiting.
    void SetTurn(Model::Owner turnOwner) override;

private:
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
