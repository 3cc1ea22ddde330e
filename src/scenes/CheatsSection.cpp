/*
 * Lays out the cheats panel and connects its view to the running match. The view gets its buttons
 * as pointers and reaches the match only through two callbacks, one that adds points and one that
 * reports use. Both hold the raw match pointer, so the match must not be null and must outlive the
 * panel's use.
 */
#include "scenes/CheatsSection.h"

#include <string>
#include <vector>

#include "domino/controller/DominoController.h"
#include "domino/view/game/CheatsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Node;

void BuildCheats(GameSceneParts& parts, Controller::DominoController* match) {
    Engine::Image* panel = UiFactory::Panel(parts.canvas, "CheatsPanel",
                                            Placement::At(0.5f, 0.5f, {0.0f, 100.0f}, {760.0f, 900.0f}),
                                            Palette::kPanel.WithAlpha(0.95f));
    Node* node = panel->GetNode();
    UiFactory::Label(node, "Title", Placement::At(0.5f, 1.0f, {0.0f, -60.0f}, {700.0f, 80.0f}),
                     "<b>Cheats</b> (C)", 52.0f, Palette::kGold);
    auto* slide = node->AddComponent<View::DynamicPanelView>();
    slide->_moveDirection = View::DynamicPanelView::MoveDirection::Left;
    auto* cheats = node->AddComponent<View::CheatsView>();
    cheats->_dynamicPanelView = slide;
    cheats->addPoints = [match](VornTemplates::Domino::Model::Owner owner, int points) {
        match->Score().Cheats_AddPoints(owner, points);
    };
    cheats->onUsed = [match] { match->CheatsUsed(); };
    const char* rows[] = {"You", "CPU", "Time +", "Time -"};
    // Paired with rows by index: row 0, "You", fills _addScoreP1 and row 3, "Time -", fills
    // _restTime. A new row needs an entry in both arrays and a higher loop bound.
    std::vector<View::AnimatedButtonView*>* lists[] = {&cheats->_addScoreP1, &cheats->_addScoreP2,
                                                       &cheats->_addTime, &cheats->_restTime};
    for (int row = 0; row < 4; ++row) {
        // The rows sit at 260, 140, 20 and -100, which keeps them above the two boneyard buttons
        // at -300.
        const float y = 260.0f - 120.0f * static_cast<float>(row);
        UiFactory::Label(node, rows[row], Placement::At(0.5f, 0.5f, {-270.0f, y}, {180.0f, 80.0f}), rows[row],
                         40.0f);
        for (int i = 0; i < 3; ++i) {
            // Buttons are appended left to right, at x -90, 60 and 210, so a button's index in its
            // list is its column. They are named "You0" to "You2" and so on, and start with an
            // empty label.
            lists[row]->push_back(
                UiFactory::Button(node, std::string(rows[row]) + std::to_string(i),
                                  Placement::At(0.5f, 0.5f, {-90.0f + 150.0f * i, y}, {130.0f, 96.0f}), "",
                                  Palette::kGold, 40.0f));
        }
    }
    cheats->_buttonOpenBoneyard = UiFactory::Button(
        node, "OpenBoneyard", Placement::At(0.5f, 0.5f, {-175.0f, -300.0f}, {320.0f, 170.0f}),
        View::CheatsView::K_LABELBONEYARD_OPEN, Palette::kOrange, 38.0f);
    cheats->_buttonReveal = UiFactory::Button(
        node, "RevealBoneyard", Placement::At(0.5f, 0.5f, {175.0f, -300.0f}, {320.0f, 170.0f}),
        View::CheatsView::K_LABELBONEYARD_REVEAL, Palette::kOrange, 38.0f);
}
}  // namespace Scenes
