#include "domino/view/game/DifficultyLabelView.h"

#include "domino/controller/DifficultySetting.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::DifficultySetting;

// Read every frame: the store is a map lookup away and the text is redrawn only when it changes.
void DifficultyLabelView::Update() {
    if (text != nullptr) {
        text->SetText(DifficultySetting::Label(DifficultySetting::Load()));
    }
}

void DifficultyLabelView::StepLevel() {
    DifficultySetting::Store(DifficultySetting::Next(DifficultySetting::Load()));
    Update();
}

}  // namespace VornTemplates::Domino::View
