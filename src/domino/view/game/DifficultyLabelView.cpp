#include "domino/view/game/DifficultyLabelView.h"

#include "domino/controller/DifficultySetting.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::DifficultySetting;

// Looked at every frame, read again only when a preference changed: the level may be stored from
// anywhere (the settings, another label), and every label shows the stored one.
void DifficultyLabelView::Update() {
    if (text == nullptr) {
        return;
    }
    const std::uint64_t revision = Engine::Preferences::Revision();
    if (_shownOn == text && revision == _shownAt) {
        return;
    }
    text->SetText(DifficultySetting::Label(DifficultySetting::Load()));
    _shownOn = text;
    _shownAt = revision;
}

bool DifficultyLabelView::CanSkipFrame() const {
    return text == nullptr || (_shownOn == text && Engine::Preferences::Revision() == _shownAt);
}

void DifficultyLabelView::StepLevel() {
    DifficultySetting::Store(DifficultySetting::Next(DifficultySetting::Load()));
    Update();
}

}  // namespace VornTemplates::Domino::View
