/*
 * Turns a match's refusal into a message on the registered feedback view. RefuseDraw gets its
 * reason from the running match and hands it to ShowRefusal, which is where None is filtered out.
 */
#include "domino/view/game/RefusalLine.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IPlayFeedbackView.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/Match.h"

namespace VornTemplates::Domino::View {

void ShowRefusal(Model::Refusal refusal) {
    if (refusal == Model::Refusal::None) {
        return;
    }
    // With no feedback view registered the message is dropped, yet RefuseDraw still reports the
    // refusal.
    if (IPlayFeedbackView* feedback = Model::ServiceLocator::Instance().Find<IPlayFeedbackView>()) {
        feedback->ShowMessage(Model::Describe(refusal));
    }
}

bool RefuseDraw(const Controller::DominoTileWorld* tile) {
    const Controller::IDominoController* controller = Controller::DependencyCache::DominoController();
    const Model::Match* match = controller != nullptr ? controller->CurrentMatch() : nullptr;
    if (match == nullptr) {
        return false;
    }
    // -1 stands for a draw that names no tile.
    const Model::Refusal refusal =
        match->CheckDraw(Model::Owner::Player1, tile != nullptr ? controller->NumberOf(tile) : -1);
    ShowRefusal(refusal);
    return refusal != Model::Refusal::None;
}

}  // namespace VornTemplates::Domino::View
