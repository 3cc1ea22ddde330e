#include "domino/view/game/RefusalLine.h"

#include "domino/controller/interfaces/IPlayFeedbackView.h"
#include "domino/model/ServiceLocator.h"

namespace VornTemplates::Domino::View {

void ShowRefusal(Model::Refusal refusal) {
    if (refusal == Model::Refusal::None) {
        return;
    }
    if (IPlayFeedbackView* feedback = Model::ServiceLocator::Instance().Find<IPlayFeedbackView>()) {
        feedback->ShowMessage(Model::Describe(refusal));
    }
}

}  // namespace VornTemplates::Domino::View
