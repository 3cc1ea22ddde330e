/*
 * Shows or hides a dot's mark; without a mark object, Select does nothing.
 */
#include "domino/view/mainmenu/HowToPlayDotView.h"

#include "engine/core/Node.h"

namespace VornTemplates::Domino::View {

void HowToPlayDotView::Select(bool value) {
    if (_selectedObj != nullptr) {
        _selectedObj->SetActive(value);
    }
}

}  // namespace VornTemplates::Domino::View
