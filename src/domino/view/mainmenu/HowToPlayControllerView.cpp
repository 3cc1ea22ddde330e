/*
 * Keeps the how-to-play pages and their dots in step with currentPanel, matching both lists by
 * index. A page change sets currentPanel first and then refreshes pages and dots from it. Start
 * and OnEnable refresh the dots alone, so the scene must already show the page that currentPanel
 * names.
 */
#include "domino/view/mainmenu/HowToPlayControllerView.h"

#include "domino/view/mainmenu/HowToPlayDotView.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace VornTemplates::Domino::View {

void HowToPlayControllerView::Start() {
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        HowToPlayDotView* dot = _dots[i];
        if (dot == nullptr) {
            continue;
        }
        if (dot->Button != nullptr) {
            const int page = static_cast<int>(i);
            dot->Button->OnClick().AddListener([this, page] {
                currentPanel = page;
                ActiveCurrentPanel();
                SelectDot();
            });
        }
        dot->GetNode()->SetActive(true);
    }
    SelectDot();
}

void HowToPlayControllerView::OnEnable() {
    SelectDot();
}

// With three pages, +1 on page 2 gives 3, which is past the last index, so nothing changes. With
// no pages the upper bound is -1 and every step is refused.
void HowToPlayControllerView::OnButtonChangeHowToPlayPanel(int value) {
    const int next = currentPanel + value;
    if (next < 0 || next > static_cast<int>(_panelsHowToPlay.size()) - 1) {
        return;
    }
    currentPanel = next;
    ActiveCurrentPanel();
    SelectDot();
}

void HowToPlayControllerView::SelectDot() {
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        if (_dots[i] != nullptr) {
            _dots[i]->Select(static_cast<int>(i) == currentPanel);
        }
    }
}

void HowToPlayControllerView::ActiveCurrentPanel() {
    for (std::size_t i = 0; i < _panelsHowToPlay.size(); ++i) {
        if (_panelsHowToPlay[i] != nullptr) {
            _panelsHowToPlay[i]->SetActive(static_cast<int>(i) == currentPanel);
        }
    }
}

}  // namespace VornTemplates::Domino::View
