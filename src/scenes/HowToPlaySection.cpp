/*
 * Builds the rule pages and the controls that turn them, all under one panel that starts hidden
 * and is handed to the main menu. The pager component on that panel is the shared state: it
 * collects the pages first, then one dot per page, and the arrows call it to step back or forward.
 * The pages have to be in place before the pager shows its first one and before the dots are
 * counted.
 */
#include "scenes/HowToPlaySection.h"

#include <string>

#include "domino/controller/DominoSettings.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/mainmenu/HowToPlayControllerView.h"
#include "domino/view/mainmenu/HowToPlayDotView.h"
#include "domino/view/mainmenu/HowToPlayPages.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/Image.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Node;

void BuildHowToPlay(Node* menuPanel, View::MainMenuView* menu, const Controller::DominoSettings& settings) {
    // From just under the Options and Statistics buttons down to its Back button, just above an ad
    // banner's room.
    Engine::Image* panel = UiFactory::Panel(menuPanel, "HowToPlay",
                                            Placement::At(0.5f, 0.5f, {0.0f, -130.0f}, {980.0f, 1380.0f}),
                                            Engine::Color::FromBytes(20, 52, 36));
    Node* node = panel->GetNode();
    auto* pager = node->AddComponent<View::HowToPlayControllerView>();
    // The pages fill the panel above the pager's controls.
    Node* pages = UiFactory::Empty(node, "Pages", Placement::Fill());
    // The anchors stretch over the whole 980 by 1380 panel, so the negative size is a margin: the
    // pages get 920 by 1000. Raised by 160, they end 350 above the panel's bottom, clear of the
    // arrows, which reach up to 305.
    UiFactory::Rect(pages, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 160.0f}, {-60.0f, -380.0f}});
    for (const View::HowToPlayPages::Page& page : View::HowToPlayPages::Pages(settings)) {
        pager->_panelsHowToPlay.push_back(View::HowToPlayPages::BuildPage(page, pages));
    }
    // The pager shows one page at a time from the first.
    pager->ActiveCurrentPanel();

    Node* dots = UiFactory::Empty(node, "Dots", Placement::At(0.5f, 0.0f, {0.0f, 250.0f}, {300.0f, 60.0f}));
    // Dots are 80 apart around the middle: three pages give x = -80, 0 and 80. With no pages the
    // loop does not run, so the unsigned size() - 1 is never evaluated.
    for (std::size_t i = 0; i < pager->_panelsHowToPlay.size(); ++i) {
        // Centred under the pages however many there are.
        const float x =
            (static_cast<float>(i) - 0.5f * static_cast<float>(pager->_panelsHowToPlay.size() - 1)) * 80.0f;
        Engine::Image* dot =
            UiFactory::Panel(dots, "Dot" + std::to_string(i),
                             Placement::At(0.5f, 0.5f, {x, 0.0f}, {44.0f, 44.0f}), Palette::kShade, "dot");
        dot->Type(Engine::ImageType::Simple);
        Engine::Image* selected =
            UiFactory::Panel(dot->GetNode(), "Selected", Placement::Fill(), Palette::kGold, "dot");
        selected->Type(Engine::ImageType::Simple);
        // The gold mark covers the whole dot, so it must let taps through to the dot below, which
        // carries the button.
        selected->RaycastTarget(false);
        auto* dotView = dot->GetNode()->AddComponent<View::HowToPlayDotView>();
        dotView->_selectedObj = selected->GetNode();
        dotView->Button = dot->GetNode()->AddComponent<Engine::Button>();
        // Added in page order, so a dot's index matches its page's index in _panelsHowToPlay.
        pager->_dots.push_back(dotView);
    }
    UiFactory::Button(node, "Previous", Placement::At(0.5f, 0.0f, {-330.0f, 250.0f}, {200.0f, 110.0f}), "<",
                      Palette::kGold, 70.0f)
        ->OnClick()
        .AddListener([pager] { pager->OnButtonChangeHowToPlayPanel(-1); });
    UiFactory::Button(node, "Next", Placement::At(0.5f, 0.0f, {330.0f, 250.0f}, {200.0f, 110.0f}), ">",
                      Palette::kGold, 70.0f)
        ->OnClick()
        .AddListener([pager] { pager->OnButtonChangeHowToPlayPanel(1); });
    View::AnimatedButtonView* back =
        UiFactory::Button(node, "Back", Placement::At(0.5f, 0.0f, {0.0f, 100.0f}, {420.0f, 120.0f}), "Back");
    // The listener keeps a plain pointer, so the menu must live as long as this button can be
    // clicked.
    back->OnClick().AddListener([menu] { menu->OpenMainButtons(); });
    back->GetNode()->AddComponent<Engine::CancelControl>();
    node->SetActive(false);
    menu->howToplayPanel = node;
}

}  // namespace Scenes
