/*
 * Writes the match options kept in preferences onto a text, in one of four wordings. Update does
 * the drawing, and remembers the text and the preferences revision it last drew for, so unchanged
 * frames cost only a comparison. The step methods store the next option first and then call
 * Update, which reads everything back from the store.
 */
#include "domino/view/game/MatchOptionsLabelView.h"

#include <string>

#include "domino/controller/MatchOptions.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::MatchOptions;

namespace {
// Passing no stored target leaves the variant's own one, which StepTarget needs as the base for
// its next step.
std::int32_t OwnTarget(Model::Variant variant, std::int32_t allFivesTarget) {
    return MatchOptions::TargetFor(variant, std::nullopt, allFivesTarget);
}
}  // namespace

// Read again only when a preference changed, as the level label is.
void MatchOptionsLabelView::Update() {
    if (text == nullptr) {
        return;
    }
    const std::uint64_t revision = Engine::Preferences::Revision();
    // A swapped text is filled even at the same revision. Changing `shows` or `allFivesTarget`
    // alone redraws nothing, so set them before the first update.
    if (_shownOn == text && revision == _shownAt) {
        return;
    }
    const Model::Variant variant = MatchOptions::LoadVariant();
    const std::int32_t target = MatchOptions::TargetFor(variant, MatchOptions::LoadTarget(), allFivesTarget);
    switch (shows) {
        case Shows::Variant:
            text->SetText(MatchOptions::VariantLabel(variant));
            break;
        case Shows::Target:
            text->SetText(MatchOptions::TargetLabel(target));
            break;
        case Shows::Name:
            text->SetText(Model::VariantTitle(variant));
            break;
        case Shows::Summary:
            text->SetText(std::string(Model::VariantTitle(variant)) + " to " + std::to_string(target));
            break;
    }
    _shownOn = text;
    _shownAt = revision;
}

bool MatchOptionsLabelView::CanSkipFrame() const {
    return text == nullptr || (_shownOn == text && Engine::Preferences::Revision() == _shownAt);
}

void MatchOptionsLabelView::StepVariant() {
    MatchOptions::StoreVariant(MatchOptions::Next(MatchOptions::LoadVariant()));
    Update();
}

void MatchOptionsLabelView::StepTarget() {
    const Model::Variant variant = MatchOptions::LoadVariant();
    MatchOptions::StoreTarget(
        MatchOptions::Next(MatchOptions::LoadTarget(), OwnTarget(variant, allFivesTarget)));
    Update();
}

}  // namespace VornTemplates::Domino::View
