#include "scenes/PartnerObjects.h"

#include "domino/view/general/AnimatedButtonView.h"
#include "engine/core/Node.h"
#include "engine/core/PauseWhileShown.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/UIElement_PopUpBalance.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace {

// Above the game and its popups: the partner's popups come over whatever is on screen.
constexpr int kPartnerSortingOrder = 20;

}  // namespace

Engine::Node* PartnerObjects::CreateRaveloTime() {
    if (ManagerRaveloTime* existing = ManagerRaveloTime::Instance()) {
        return existing->GetNode();
    }
    Engine::Node* root = Engine::Node::Create(ManagerRaveloTime::kObjectName);
    root->DontDestroyOnLoad();
    root->AddComponent<Engine::Canvas>()->SortingOrder(kPartnerSortingOrder);
    auto* manager = root->AddComponent<ManagerRaveloTime>();

    // The balance: a short band near the top that hides itself after a few seconds.
    Engine::Image* balance = UiFactory::Panel(
        root, "PopUpBalance", Placement::At(0.5f, 1.0f, {0.0f, -260.0f}, {860.0f, 220.0f}), Palette::kPanel);
    UiFactory::Label(balance->GetNode(), "Text", Placement::Fill(30.0f), "Your reward balance was updated",
                     52.0f, Palette::kGold, Engine::FontStyle::Bold);
    balance->GetNode()->AddComponent<UIElement_PopUpBalance>();
    balance->GetNode()->SetActive(false);
    manager->popUpBalance = balance->GetNode();

    // The 20-minute invitation over a shade, with the download button and a way to close it.
    Engine::Node* invitation = UiFactory::Empty(root, "PopUp20Minutes", Placement::Fill());
    UiFactory::Panel(invitation, "Shade", Placement::Fill(), Palette::kShade);
    Engine::Image* panel = UiFactory::Panel(
        invitation, "Panel", Placement::At(0.5f, 0.5f, {0.0f, 0.0f}, {900.0f, 820.0f}), Palette::kPanelLight);
    UiFactory::Label(panel->GetNode(), "Title", Placement::At(0.5f, 1.0f, {0.0f, -150.0f}, {820.0f, 200.0f}),
                     "20 minutes played!", 72.0f, Palette::kGold, Engine::FontStyle::Bold);
    UiFactory::Label(panel->GetNode(), "Text", Placement::At(0.5f, 0.5f, {0.0f, 40.0f}, {820.0f, 240.0f}),
                     "Collect the rewards for your play time in the partner app.", 48.0f);
    auto* download =
        UiFactory::Button(panel->GetNode(), "Download",
                          Placement::At(0.5f, 0.0f, {0.0f, 260.0f}, {600.0f, 150.0f}), "Get the app");
    download->OnClick().AddListener([manager] { manager->ClickDownload(); });
    auto* close = UiFactory::Button(panel->GetNode(), "Close",
                                    Placement::At(0.5f, 0.0f, {0.0f, 100.0f}, {400.0f, 110.0f}), "Later",
                                    Palette::kIvory, 48.0f);
    close->OnClick().AddListener([invitation] { invitation->SetActive(false); });
    close->GetNode()->AddComponent<Engine::CancelControl>();
    // The match stands still while the invitation covers it; its buttons answer at once, as a press
    // that waited on the game's time would wait for ever.
    invitation->AddComponent<Engine::PauseWhileShown>();
    download->_delayAction = 0.0f;
    close->_delayAction = 0.0f;
    invitation->SetActive(false);
    manager->popUp20Minutes = invitation;
    return root;
}

}  // namespace Scenes
