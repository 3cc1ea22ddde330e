#include "scenes/OptionsSection.h"

#include "domino/view/general/AnimatedButtonView.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "integration/ManagerHaptics.h"
#include "integration/ManagerWifi.h"
#include "integration/SafeArea.h"
#include "integration/UI_GDPR.h"
#include "integration/UI_Options.h"
#include "scenes/UiFactory.h"

namespace Scenes {

using Engine::Node;

namespace {

constexpr const char* kOptionsMenu = "Options";

// The options' switches are the game's one switch: the knob's two places are its two ends.
static_assert(UI_Options::kKnobOffset == UiFactory::kSwitchKnobTravel);

// One labelled row with a switch: a track that flips on a tap and the knob that slides in it.
Engine::RectTransform* SwitchRow(Node* window, const char* name, const char* label, float y,
                                 std::function<void()> onTap) {
    Node* row = UiFactory::Empty(window, name, Placement::At(0.5f, 0.5f, {0.0f, y}, {760.0f, 140.0f}));
    UiFactory::Label(row, "Label", Placement::At(0.0f, 0.5f, {230.0f, 0.0f}, {460.0f, 120.0f}), label, 60.0f);
    const SwitchParts parts = UiFactory::Switch(row, "Switch", 1.0f, 0.5f, {-130.0f, 0.0f});
    parts.track->GetNode()->AddComponent<Engine::Button>()->OnClick().AddListener(std::move(onTap));
    return parts.knob->Rect();
}

// The ads choice: a Privacy button shows the way back into the consent dialog below it.
void PrivacyRows(Node* window) {
    Node* row =
        UiFactory::Empty(window, "Privacy", Placement::At(0.5f, 0.5f, {0.0f, -60.0f}, {760.0f, 140.0f}));
    UiFactory::Label(row, "Label", Placement::At(0.0f, 0.5f, {230.0f, 0.0f}, {460.0f, 120.0f}), "Ads choice",
                     60.0f);
    Node* controls = UiFactory::Empty(window, "PrivacyChoice",
                                      Placement::At(0.5f, 0.5f, {0.0f, -220.0f}, {760.0f, 140.0f}));
    auto* gdpr = controls->AddComponent<UI_GDPR>();
    // The arrow first and the button second: that is where UI_GDPR looks for them.
    UiFactory::Label(controls, "Arrow", Placement::At(0.5f, 0.5f, {-280.0f, 0.0f}, {120.0f, 120.0f}), "→",
                     70.0f, Palette::kGold)
        ->GetNode()
        ->SetActive(false);
    auto* change = UiFactory::Button(controls, "ChangeConsent",
                                     Placement::At(0.5f, 0.5f, {60.0f, 0.0f}, {480.0f, 120.0f}),
                                     "Choose again", Palette::kGold, 50.0f);
    change->OnClick().AddListener([gdpr] { gdpr->OnClickGDPR(); });
    change->GetNode()->SetActive(false);
    UiFactory::Button(row, "PrivacySettings", Placement::At(1.0f, 0.5f, {-130.0f, 0.0f}, {220.0f, 110.0f}),
                      "Privacy", Palette::kIvory, 44.0f)
        ->OnClick()
        .AddListener([gdpr] { gdpr->OnClickSettings(); });
}

}  // namespace

void BuildOptions(Node* canvas, Node* mainMenu) {
    // The menu fits the part of the screen that nothing of the system covers.
    Node* area = UiFactory::Empty(canvas, "OptionsArea", Placement::Fill());
    area->AddComponent<SafeArea>();

    // A shade over everything behind the window: the menu is modal while open.
    Engine::Image* shade = UiFactory::Panel(area, kOptionsMenu, Placement::Fill(), Palette::kShade, "white");
    Node* menuNode = shade->GetNode();
    auto* options = menuNode->AddComponent<UI_Options>();
    options->menuName = kOptionsMenu;

    Node* window =
        UiFactory::Panel(menuNode, "Window", Placement::At(0.5f, 0.5f, {0.0f, 0.0f}, {860.0f, 1100.0f}),
                         Palette::kWindow)
            ->GetNode();
    UiFactory::Label(window, "Title", Placement::At(0.5f, 1.0f, {0.0f, -110.0f}, {760.0f, 130.0f}), "Options",
                     90.0f, Palette::kGold, Engine::FontStyle::Bold);
    options->hapticsRound = SwitchRow(window, "Haptics", "Vibration", 260.0f, [options] {
        options->OnClickHaptic();
        // A short buzz says the switch works, when it was just turned on and something can buzz.
        ManagerHaptics::VibratePop();
    });
    options->soundRound =
        SwitchRow(window, "Sound", "Menu sounds", 100.0f, [options] { options->OnClickSound(); });

    PrivacyRows(window);

    auto* close =
        UiFactory::Button(window, "Close", Placement::At(0.5f, 0.0f, {0.0f, 130.0f}, {420.0f, 130.0f}),
                          "Close", Palette::kOrange);
    close->OnClick().AddListener([options] {
        options->OnClickClose();
        options->CloseMenu();
    });
    close->GetNode()->AddComponent<Engine::CancelControl>();

    // Top left, across from the in-game menu button; the main menu's panel reaches 200 units past
    // the canvas on every side.
    UiFactory::Button(mainMenu, "OptionsButton",
                      Placement::At(0.0f, 1.0f, {330.0f, -530.0f}, {220.0f, 100.0f}), "Options",
                      Palette::kGold, 44.0f)
        ->OnClick()
        .AddListener([] { UI_Menu::Open(kOptionsMenu); });
}

void BuildConnectivityNotice(Node* canvas) {
    Engine::Image* notice = UiFactory::Panel(
        canvas, "NoInternet", Placement::At(0.5f, 1.0f, {0.0f, -90.0f}, {760.0f, 100.0f}), Palette::kShade);
    notice->RaycastTarget(false);
    UiFactory::Label(notice->GetNode(), "Label", Placement::Fill(), "No internet connection", 48.0f);
    Node* managerNode = Node::Create("ManagerWifi", canvas);
    managerNode->AddComponent<ManagerWifi>()->menuNoInternet = notice->GetNode();
    // The manager hid nothing yet when it was created: the notice was set just now.
    notice->GetNode()->SetActive(false);
}

}  // namespace Scenes
