/*
 * Builds the start scene in code and wires its parts by pointer. Register hands the runtime a
 * builder; when that runs, the service objects are made first, then a camera and a canvas with the
 * loading and cookie panels, and last the loader, which receives both panels and a hidden debug
 * label. Button listeners capture the raw pointer of the component they call, so that component
 * has to live as long as its buttons.
 */
#include "scenes/BootScene.h"

#include <string>

#include "domino/view/general/AnimatedButtonView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "integration/AppSettings.h"
#include "integration/ConsentDialog.h"
#include "integration/DontDestroy.h"
#include "integration/Loader.h"
#include "integration/UI_Cookie.h"
#include "scenes/KeyboardSection.h"
#include "scenes/PartnerObjects.h"
#include "scenes/ServiceObjects.h"
#include "scenes/UiFactory.h"

namespace Scenes {

using Engine::Node;

namespace {

// Over the game, its popups and the review question.
constexpr int kConsentSortingOrder = 100;

// The labels are children of the panel, so hiding the returned node takes them with it.
Node* BuildLoadingPanel(Node* canvas) {
    Engine::Image* panel = UiFactory::Panel(canvas, "Loading", Placement::Fill(-200.0f),
                                            Engine::Color::FromBytes(12, 44, 28), "white");
    UiFactory::Label(panel->GetNode(), "Title", Placement::At(0.5f, 0.5f, {0.0f, 200.0f}, {1000.0f, 260.0f}),
                     "<b>Domino</b>", 150.0f);
    UiFactory::Label(panel->GetNode(), "Text", Placement::At(0.5f, 0.5f, {0.0f, -60.0f}, {1000.0f, 120.0f}),
                     "Loading…", 60.0f, Palette::kGold);
    return panel->GetNode();
}

// The panel is returned still active: hiding it is left to whoever holds the node, here the loader
// through menuCookie.
Node* BuildCookiePanel(Node* canvas) {
    Engine::Image* shade =
        UiFactory::Panel(canvas, "CookiePanel", Placement::Fill(), Palette::kShade, "white");
    Node* panel = shade->GetNode();
    auto* cookie = panel->AddComponent<UI_Cookie>();
    Node* window =
        UiFactory::Panel(panel, "Window", Placement::At(0.5f, 0.5f, {0.0f, 0.0f}, {900.0f, 700.0f}),
                         Palette::kWindow)
            ->GetNode();
    UiFactory::Label(window, "Text", Placement::At(0.5f, 1.0f, {0.0f, -170.0f}, {800.0f, 240.0f}),
                     "This game stores a few settings on your device.", 52.0f);
    UiFactory::Button(window, "Privacy", Placement::At(0.5f, 0.5f, {0.0f, -20.0f}, {500.0f, 100.0f}),
                      "Privacy policy", Palette::kIvory, 44.0f)
        ->OnClick()
        .AddListener([cookie] { cookie->OnClickPP(); });
    UiFactory::Button(window, "Accept", Placement::At(0.5f, 0.0f, {-200.0f, 130.0f}, {340.0f, 130.0f}),
                      "Accept", Palette::kGold)
        ->OnClick()
        .AddListener([cookie] { cookie->OnClickAccept(); });
    auto* next =
        UiFactory::Button(window, "Continue", Placement::At(0.5f, 0.0f, {200.0f, 130.0f}, {340.0f, 130.0f}),
                          "Continue", Palette::kOrange);
    next->OnClick().AddListener([cookie] { cookie->OnClickContinue(); });
    // Can be set only now, because the component had to exist before the buttons whose listeners
    // capture it.
    cookie->buttonContinue = next->GetNode();
    return panel;
}

// What the dialog asks. With a reward partner configured, one more sentence says what the partner
// receives on Accept (the boot sends it nothing before the answer).
std::string ConsentText(const AppSettings& settings) {
    std::string text =
        "The game shows ads. May they be chosen for you from how you use the game? "
        "You can change your answer any time in Options.";
    // BuildConsentDialog tests the same field to pick the font size, 38 with a partner and 50
    // without, so the two conditions must change together or the longer text gets the larger size.
    if (!settings.partnerHost.empty()) {
        text += " If you accept, the reward partner at " + settings.partnerHost +
                " also receives this device's advertising ID, encrypted, to credit your play time.";
    }
    return text;
}

// The consent dialog on a canvas of its own that outlives the boot scene.
void BuildConsentDialog(const AppSettings& settings) {
    // A dialog that already exists is kept as it is, with the text made from the settings of the
    // first call; a later call with other settings does not rewrite it.
    if (ConsentDialog::Instance() != nullptr) {
        return;
    }
    Node* root = Node::Create("ConsentCanvas");
    root->AddComponent<DontDestroy>();
    root->AddComponent<Engine::Canvas>()->SortingOrder(kConsentSortingOrder);
    // The component sits on this holder while only the child panel is hidden at the end, so the
    // dialog's own node stays active when nothing is shown.
    Node* holder = UiFactory::Empty(root, ConsentDialog::kObjectName, Placement::Fill());
    auto* dialog = holder->AddComponent<ConsentDialog>();

    Node* panel = UiFactory::Panel(holder, "Panel", Placement::Fill(), Palette::kShade, "white")->GetNode();
    Node* window =
        UiFactory::Panel(panel, "Window", Placement::At(0.5f, 0.5f, {0.0f, 0.0f}, {940.0f, 900.0f}),
                         Palette::kWindow)
            ->GetNode();
    UiFactory::Label(window, "Title", Placement::At(0.5f, 1.0f, {0.0f, -110.0f}, {860.0f, 120.0f}),
                     "Your privacy", 80.0f, Palette::kGold, Engine::FontStyle::Bold);
    // The longer text with a partner takes a smaller size to stay inside the same box.
    UiFactory::Label(window, "Text", Placement::At(0.5f, 0.5f, {0.0f, 90.0f}, {840.0f, 330.0f}),
                     ConsentText(settings), settings.partnerHost.empty() ? 50.0f : 38.0f);
    // Both answers: the same size, the same look, side by side.
    UiFactory::Button(window, "Accept", Placement::At(0.5f, 0.0f, {-215.0f, 150.0f}, {380.0f, 140.0f}),
                      "Accept", Palette::kGold)
        ->OnClick()
        .AddListener([dialog] { dialog->OnClickAccept(); });
    // Size, colour and height match Accept, with the horizontal offset mirrored: the two lie 430
    // apart and are 380 wide, which leaves a gap of 50. Change both together to keep the answers
    // equal.
    UiFactory::Button(window, "Refuse", Placement::At(0.5f, 0.0f, {215.0f, 150.0f}, {380.0f, 140.0f}),
                      "Refuse", Palette::kGold)
        ->OnClick()
        .AddListener([dialog] { dialog->OnClickRefuse(); });
    auto* link =
        UiFactory::Button(window, "PrivacyLink", Placement::At(0.5f, 0.0f, {0.0f, 330.0f}, {500.0f, 100.0f}),
                          "Privacy policy", Palette::kIvory, 44.0f);
    link->OnClick().AddListener([dialog] { dialog->OnClickPrivacy(); });

    dialog->panel = panel;
    dialog->privacyLink = link->GetNode();
    panel->SetActive(false);
}

void Build(const AppSettings& settings) {
    BootScene::CreateServiceObjects(settings);

    Node* cameraNode = Node::Create("Boot Camera");
    cameraNode->Position({0.0f, 0.0f, -10.0f});
    cameraNode->AddComponent<Engine::Camera>();

    Node* canvas = Node::Create("BootCanvas");
    canvas->AddComponent<Engine::Canvas>();
    Node* loading = BuildLoadingPanel(canvas);
    Node* cookie = BuildCookiePanel(canvas);
    // The debug line is kept for whoever looks for it, but not shown to players.
    Engine::Text* debug = UiFactory::Label(
        canvas, "DebugText", Placement::At(0.5f, 0.0f, {0.0f, 60.0f}, {1000.0f, 60.0f}), "", 32.0f);
    debug->GetNode()->SetActive(false);

    // The name matters beyond this scene: BuildAds looks for a node called this, and while it
    // finds one it does not start the ads itself but leaves that to the consent answer.
    Node* loaderNode = Node::Create(Loader::kObjectName);
    loaderNode->AddComponent<DontDestroy>();
    auto* loader = loaderNode->AddComponent<Loader>();
    // These three point into BootCanvas, which is not marked to survive a scene change although
    // the loader is, so they are of use only while the boot scene is up.
    loader->debugText = debug;
    loader->menuCookie = cookie;
    loader->menuLoading = loading;
}

}  // namespace

void BootScene::CreateServiceObjects(const AppSettings& settings) {
    // Settings go first: until that object exists, Settings::Current returns the built-in
    // defaults, so a service reading it during its own creation would miss the loaded values.
    ServiceObjects::CreateSettings(settings);
    ServiceObjects::CreateAudio();
    ServiceObjects::CreateReview();
    PartnerObjects::CreateRaveloTime();
    BuildConsentDialog(settings);
    KeyboardNavigation();
}

void BootScene::Register(const AppSettings& settings) {
    // Only the address is kept, so the builder reads the settings as they are when the scene is
    // built, not as they were at registration. Passing a temporary would leave the pointer
    // dangling.
    const AppSettings* source = &settings;
    Engine::Runtime::Current().Scenes().Register(kName, [source] { Build(*source); });
}

}  // namespace Scenes
