#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::View {

class HowToPlayDotView;

// The pager of the how-to-play panel: one page at a time, previous/next buttons that stop at either
// end, and a row of dots that mark the page shown and jump to theirs when tapped. The page shown is
// kept while the panel is hidden, so reopening it comes back to where the player left off.
class HowToPlayControllerView final : public Engine::Component {
public:
    // Bound to the previous (-1) and next (+1) buttons.
    void OnButtonChangeHowToPlayPanel(int value);
    void SelectDot();
    void ActiveCurrentPanel();

    // The dots are hooked up on the first frame, once the scene has filled the lists.
    void Start() override;
    void OnEnable() override;

    // Set by the scene: the pages in order and at least one dot per page.
    std::vector<Engine::Node*> _panelsHowToPlay;
    std::vector<HowToPlayDotView*> _dots;
    int currentPanel = 0;
};

}  // namespace VornTemplates::Domino::View
