/*
 * Turns the turn's owner into two background colours and two markers, each updated on its own, so
 * an unset scene reference skips just that piece.
 */
#include "domino/view/game/TurnControllerView.h"

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace VornTemplates::Domino::View {

void TurnControllerView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<ITurnControllerView>(this);
}

void TurnControllerView::SetTurn(Model::Owner turnOwner) {
    // Two tests are needed: with `computer` as plain `!human`, an owner that is neither player
    // would light the computer's side.
    const bool human = turnOwner == Model::Owner::Player1;
    const bool computer = turnOwner == Model::Owner::Player2;
    if (backgroundPlayer != nullptr) {
        backgroundPlayer->SetColor(human ? currentColorTurn : colorWaitingTurn);
    }
    if (backgroundAI != nullptr) {
        backgroundAI->SetColor(computer ? currentColorTurn : colorWaitingTurn);
    }
    if (feedbackPlayerTurn != nullptr) {
        feedbackPlayerTurn->SetActive(human);
    }
    if (feedbackAITurn != nullptr) {
        feedbackAITurn->SetActive(computer);
    }
}

}  // namespace VornTemplates::Domino::View
