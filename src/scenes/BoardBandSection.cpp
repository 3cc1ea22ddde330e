#include "scenes/BoardBandSection.h"

#include "domino/view/game/BoardBandView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameSceneParts.h"

namespace Scenes {

namespace View = VornTemplates::Domino::View;

void BuildBoardBand(GameSceneParts& parts) {
    Engine::Node* canvas = parts.canvas;
    auto* band = canvas->AddComponent<View::BoardBandView>();
    // Along the top: the score bar, the computer's row (and the notes on it), the menu button.
    for (const char* name : {"TopBar", "RootAI", "MenuButton"}) {
        band->above.push_back(canvas->FindChild(name));
    }
    // Along the bottom, each above the last and all above an ad banner: the hand, the counters, the
    // open-end total.
    for (const char* name : {"RootPlayer", "Statistics"}) {
        band->below.push_back(canvas->FindChild(name));
    }
    if (Engine::Node* feedback = canvas->FindChild("PlayFeedback")) {
        band->below.push_back(feedback->FindChild("OpenEnds"));
    }
    Engine::Node* panel = canvas->FindChild("BoneyardPanel");
    band->panel = panel != nullptr ? panel->GetComponent<View::DynamicPanelView>() : nullptr;
    Engine::Node* beside = canvas->FindChild("BoardSpaceBesideBoneyard");
    band->besidePanel = beside != nullptr ? beside->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace Scenes
