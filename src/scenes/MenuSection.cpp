#include "scenes/MenuSection.h"

#include <string>
#include <vector>

#include "domino/controller/DominoController.h"
#include "domino/view/game/CheatsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/panel/DinamicPanelView.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupView.h"
#include "domino/view/general/popup/PopupsViewHandler.h"
#include "domino/view/mainmenu/HowToPlayControllerView.h"
#include "domino/view/mainmenu/HowToPlayDotView.h"
#include "domino/view/mainmenu/HowToPlayPages.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Node;
using Engine::Vector2;

namespace {
constexpr int kPopupButtonSlots = 3;
constexpr int kPopupSortingOrder = 10;

View::AnimatedButtonView* MakeButton(Node* parent, const std::string& name, const Placement& placement,
                                     const std::string& label, Engine::Color color = Palette::kOrange,
                                     float fontSize = 60.0f) {
    Engine::Image* image = UiFactory::Panel(parent, name, placement, color, "button");
    Node* node = image->GetNode();
    node->AddComponent<Engine::Shadow>()->EffectDistance({0.0f, -10.0f});
    auto* button = node->AddComponent<View::AnimatedButtonView>();
    button->_text = UiFactory::Label(node, "Label", Placement::Fill(), label, fontSize, Palette::kDarkText,
                                     Engine::FontStyle::Bold);
    return button;
}

// A row of the settings: what it sets, a volume slider and a mute switch.
void VolumeRow(Node* parent, const char* name, float y, Engine::Slider*& slider, Engine::Toggle*& mute) {
    Node* row = UiFactory::Empty(parent, name, Placement::At(0.5f, 0.5f, {0.0f, y}, {800.0f, 130.0f}));
    UiFactory::Label(row, "Title", Placement::At(0.0f, 0.5f, {110.0f, 0.0f}, {220.0f, 80.0f}), name, 44.0f,
                     Palette::kIvory, Engine::FontStyle::Bold);

    Engine::Image* track =
        UiFactory::Panel(row, "Slider", Placement::At(0.5f, 0.5f, {10.0f, 0.0f}, {360.0f, 34.0f}),
                         Palette::kShade, "slider_background");
    Engine::Image* fill =
        UiFactory::Panel(track->GetNode(), "Fill", Placement::Fill(), Palette::kGold, "slider_fill");
    fill->RaycastTarget(false);
    Engine::Image* handle =
        UiFactory::Panel(track->GetNode(), "Handle", Placement::At(0.0f, 0.5f, {}, {70.0f, 70.0f}),
                         Palette::kIvory, "slider_handle");
    handle->Type(Engine::ImageType::Simple);
    handle->RaycastTarget(false);
    slider = track->GetNode()->AddComponent<Engine::Slider>();
    slider->FillRect(fill->Rect());
    slider->HandleRect(handle->Rect());

    Engine::Image* body =
        UiFactory::Panel(row, "Mute", Placement::At(1.0f, 0.5f, {-110.0f, 0.0f}, {150.0f, 70.0f}),
                         Palette::kShade, "switch_background");
    Engine::Image* knob =
        UiFactory::Panel(body->GetNode(), "Knob", Placement::At(0.0f, 0.5f, {35.0f, 0.0f}, {60.0f, 60.0f}),
                         Palette::kIvory, "switch_knob");
    knob->Type(Engine::ImageType::Simple);
    knob->RaycastTarget(false);
    UiFactory::Label(body->GetNode(), "Caption", Placement::At(0.5f, 0.0f, {0.0f, -28.0f}, {150.0f, 40.0f}),
                     "mute", 28.0f, Palette::kIvory);
    mute = body->GetNode()->AddComponent<Engine::Toggle>();
    mute->Knob(knob->Rect());
}

Engine::Template SettingsContent() {
    return {"SettingsContent", [](Node* parent) {
                Node* content = UiFactory::Empty(parent, "SettingsContent",
                                                 Placement::At(0.5f, 1.0f, {}, {800.0f, 300.0f}));
                auto* settings = content->AddComponent<View::SettingsPrefabContentView>();
                VolumeRow(content, "Music", 70.0f, settings->_volumeMusic, settings->_muteMusic);
                VolumeRow(content, "Effects", -80.0f, settings->_volumeFX, settings->_muteFX);
                return content;
            }};
}

Engine::Template PopupWindow() {
    return {
        "Popup", [](Node* parent) {
            Node* root = UiFactory::Empty(parent, "Popup", Placement::Fill());
            root->AddComponent<Engine::Canvas>()->SortingOrder(kPopupSortingOrder);
            auto* popup = root->AddComponent<View::PopupView>();
            // A shade over the table keeps the eye on the window and the fingers off the board.
            UiFactory::Panel(root, "Shade", Placement::Fill(-200.0f), Palette::kShade, "white");

            Engine::Image* window = UiFactory::Panel(
                root, "Window", Placement::At(0.5f, 0.5f, {0.0f, 40.0f}, {920.0f, 1160.0f}), Palette::kPanel);
            window->GetNode()->AddComponent<Engine::Shadow>()->EffectDistance({0.0f, -16.0f});
            Node* windowNode = window->GetNode();
            windowNode->LocalScale(Engine::Vector3::Zero());
            popup->_popupRoot = windowNode;
            popup->_textTittle = UiFactory::Label(
                windowNode, "Title", Placement::At(0.5f, 1.0f, {0.0f, -110.0f}, {840.0f, 130.0f}), "", 90.0f,
                Palette::kGold, Engine::FontStyle::Bold);
            Engine::Text* description =
                UiFactory::Label(windowNode, "Description",
                                 Placement::At(0.5f, 1.0f, {0.0f, -360.0f}, {820.0f, 330.0f}), "", 54.0f);
            description->GetNode()->SetActive(false);
            popup->_textDescription = description;
            Node* body = UiFactory::Empty(windowNode, "Body",
                                          Placement::At(0.5f, 1.0f, {0.0f, -380.0f}, {820.0f, 320.0f}));
            body->AddComponent<Engine::VerticalLayoutGroup>();
            popup->_bodyRoot = body;

            Node* column = UiFactory::Empty(windowNode, "Buttons",
                                            Placement::At(0.5f, 0.0f, {0.0f, 260.0f}, {820.0f, 420.0f}));
            for (int i = 0; i < kPopupButtonSlots; ++i) {
                View::AnimatedButtonView* slot =
                    MakeButton(column, "Slot" + std::to_string(i),
                               Placement::At(0.5f, 0.5f, {0.0f, 140.0f - 150.0f * i}, {560.0f, 130.0f}), "");
                slot->GetNode()->SetActive(false);
                popup->_buttons.push_back(slot);
            }
            popup->_extraButton = {
                "ExtraSlot", [](Node* under) {
                    return MakeButton(under, "ExtraSlot",
                                      Placement::At(0.5f, 0.5f, {0.0f, -310.0f}, {560.0f, 130.0f}), "")
                        ->GetNode();
                }};
            root->SetActive(false);
            return root;
        }};
}

void BuildHowToPlay(Node* menuPanel, View::MainMenuView* menu, const Controller::DominoSettings& settings) {
    Engine::Image* panel = UiFactory::Panel(menuPanel, "HowToPlay",
                                            Placement::At(0.5f, 0.5f, {0.0f, -170.0f}, {980.0f, 1300.0f}),
                                            Engine::Color::FromBytes(20, 52, 36));
    Node* node = panel->GetNode();
    auto* pager = node->AddComponent<View::HowToPlayControllerView>();
    // The pages fill the panel above the pager's controls.
    Node* pages = UiFactory::Empty(node, "Pages", Placement::Fill());
    UiFactory::Rect(pages, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 160.0f}, {-60.0f, -380.0f}});
    for (const View::HowToPlayPages::Page& page : View::HowToPlayPages::Pages(settings)) {
        pager->_panelsHowToPlay.push_back(View::HowToPlayPages::BuildPage(page, pages));
    }
    // The pager shows one page at a time from the first.
    pager->ActiveCurrentPanel();

    Node* dots = UiFactory::Empty(node, "Dots", Placement::At(0.5f, 0.0f, {0.0f, 250.0f}, {300.0f, 60.0f}));
    for (std::size_t i = 0; i < pager->_panelsHowToPlay.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 80.0f;
        Engine::Image* dot =
            UiFactory::Panel(dots, "Dot" + std::to_string(i),
                             Placement::At(0.5f, 0.5f, {x, 0.0f}, {44.0f, 44.0f}), Palette::kShade, "dot");
        dot->Type(Engine::ImageType::Simple);
        Engine::Image* selected =
            UiFactory::Panel(dot->GetNode(), "Selected", Placement::Fill(), Palette::kGold, "dot");
        selected->Type(Engine::ImageType::Simple);
        selected->RaycastTarget(false);
        auto* dotView = dot->GetNode()->AddComponent<View::HowToPlayDotView>();
        dotView->_selectedObj = selected->GetNode();
        dotView->Button = dot->GetNode()->AddComponent<Engine::Button>();
        pager->_dots.push_back(dotView);
    }
    MakeButton(node, "Previous", Placement::At(0.5f, 0.0f, {-330.0f, 250.0f}, {200.0f, 110.0f}), "<",
               Palette::kGold, 70.0f)
        ->OnClick()
        .AddListener([pager] { pager->OnButtonChangeHowToPlayPanel(-1); });
    MakeButton(node, "Next", Placement::At(0.5f, 0.0f, {330.0f, 250.0f}, {200.0f, 110.0f}), ">",
               Palette::kGold, 70.0f)
        ->OnClick()
        .AddListener([pager] { pager->OnButtonChangeHowToPlayPanel(1); });
    MakeButton(node, "Back", Placement::At(0.5f, 0.0f, {0.0f, 100.0f}, {420.0f, 120.0f}), "Back")
        ->OnClick()
        .AddListener([menu] { menu->OpenMainButtons(); });
    node->SetActive(false);
    menu->howToplayPanel = node;
}

void BuildCheats(GameSceneParts& parts, Controller::DominoController* match) {
    Engine::Image* panel = UiFactory::Panel(parts.canvas, "CheatsPanel",
                                            Placement::At(0.5f, 0.5f, {0.0f, 100.0f}, {760.0f, 900.0f}),
                                            Palette::kPanel.WithAlpha(0.95f));
    Node* node = panel->GetNode();
    UiFactory::Label(node, "Title", Placement::At(0.5f, 1.0f, {0.0f, -60.0f}, {700.0f, 80.0f}),
                     "<b>Cheats</b> (C)", 52.0f, Palette::kGold);
    auto* slide = node->AddComponent<View::DinamicPanelView>();
    slide->_moveDirection = View::DinamicPanelView::MoveDirection::Left;
    auto* cheats = node->AddComponent<View::CheatsView>();
    cheats->_dinamicPanelView = slide;
    cheats->addPoints = [match](VornTemplates::Domino::Model::Owner owner, int points) {
        match->Score().Cheats_AddPoints(owner, points);
    };
    const char* rows[] = {"You", "CPU", "Time +", "Time -"};
    std::vector<View::AnimatedButtonView*>* lists[] = {&cheats->_addScoreP1, &cheats->_addScoreP2,
                                                       &cheats->_addTime, &cheats->_restTime};
    for (int row = 0; row < 4; ++row) {
        const float y = 260.0f - 120.0f * static_cast<float>(row);
        UiFactory::Label(node, rows[row], Placement::At(0.5f, 0.5f, {-270.0f, y}, {180.0f, 80.0f}), rows[row],
                         40.0f);
        for (int i = 0; i < 3; ++i) {
            lists[row]->push_back(
                MakeButton(node, std::string(rows[row]) + std::to_string(i),
                           Placement::At(0.5f, 0.5f, {-90.0f + 150.0f * i, y}, {130.0f, 96.0f}), "",
                           Palette::kGold, 40.0f));
        }
    }
    cheats->_buttonOpenBoneyard =
        MakeButton(node, "OpenBoneyard", Placement::At(0.5f, 0.5f, {-175.0f, -300.0f}, {320.0f, 170.0f}),
                   View::CheatsView::K_LABELBONEYARD_OPEN, Palette::kOrange, 38.0f);
    cheats->_buttonReveal =
        MakeButton(node, "RevealBoneyard", Placement::At(0.5f, 0.5f, {175.0f, -300.0f}, {320.0f, 170.0f}),
                   View::CheatsView::K_LABELBONEYARD_REVEAL, Palette::kOrange, 38.0f);
}
}  // namespace

void BuildMenus(GameSceneParts& parts, Controller::DominoController* match) {
    Node* canvas = parts.canvas;

    // The in-game menu button opens the settings with the way back to the main menu.
    View::AnimatedButtonView* inGame =
        MakeButton(canvas, "MenuButton", Placement::At(1.0f, 1.0f, {-110.0f, -330.0f}, {170.0f, 100.0f}),
                   "Menu", Palette::kGold, 44.0f);

    BuildCheats(parts, match);

    // The main menu covers the whole table until a match starts.
    Engine::Image* menuPanel = UiFactory::Panel(canvas, "MainMenu", Placement::Fill(-200.0f),
                                                Engine::Color::FromBytes(12, 44, 28), "white");
    Node* menuNode = menuPanel->GetNode();
    // The menu's component waits for the in-game settings window, so it lives on the canvas, which
    // stays active while the menu panel is hidden.
    auto* menu = canvas->AddComponent<View::MainMenuView>();
    menu->mainMenuPanel = menuNode;
    menu->dController = match;
    menu->startDominoGame = [match] { match->StartDominoGame(); };
    menu->settingsPrefab = SettingsContent();

    Node* title =
        UiFactory::Empty(menuNode, "Title", Placement::At(0.5f, 1.0f, {0.0f, -420.0f}, {1000.0f, 320.0f}));
    Engine::Text* titleText = title->AddComponent<Engine::Text>(
        "<b>Domino</b><br><size=60><color=#F3E3B0>All Fives</color></size>");
    titleText->FontSize(150.0f);
    titleText->RaycastTarget(false);
    title->AddComponent<Engine::Shadow>()->EffectDistance({5.0f, -5.0f});

    // A few tiles laid out as a spinner with two arms, to show what the game looks like.
    struct Showpiece {
        int up, down;
        float x, y, angle;
    };
    const Showpiece pieces[] = {
        {5, 5, 0.0f, 0.0f, 0.0f}, {5, 3, -260.0f, 0.0f, 90.0f}, {5, 1, 260.0f, 0.0f, 270.0f}};
    Node* showcase =
        UiFactory::Empty(menuNode, "Showcase", Placement::At(0.5f, 0.5f, {0.0f, 230.0f}, {800.0f, 300.0f}));
    for (const Showpiece& piece : pieces) {
        Engine::Image* tile = UiFactory::Panel(
            showcase, "Tile", Placement::At(0.5f, 0.5f, {piece.x, piece.y}, {140.0f, 280.0f}),
            Engine::Color::White(), Engine::Sprites::TileFaceName(piece.up, piece.down));
        tile->Type(Engine::ImageType::Simple);
        tile->RaycastTarget(false);
        tile->GetNode()->AddComponent<Engine::Shadow>()->EffectDistance({6.0f, -10.0f});
        tile->GetNode()->LocalEulerAngles({0.0f, 0.0f, piece.angle});
    }

    Node* buttons = UiFactory::Empty(menuNode, "MainButtons",
                                     Placement::At(0.5f, 0.0f, {0.0f, 560.0f}, {600.0f, 700.0f}));
    menu->mainButtonsPanel = buttons;
    MakeButton(buttons, "Play", Placement::At(0.5f, 0.5f, {0.0f, 240.0f}, {560.0f, 150.0f}), "Play",
               Palette::kOrange, 72.0f)
        ->OnClick()
        .AddListener([menu] { menu->PlayButton(); });
    MakeButton(buttons, "HowToPlay", Placement::At(0.5f, 0.5f, {0.0f, 70.0f}, {560.0f, 130.0f}),
               "How to play", Palette::kGold)
        ->OnClick()
        .AddListener([menu] { menu->OpenHowToPlay(); });
    MakeButton(buttons, "Settings", Placement::At(0.5f, 0.5f, {0.0f, -90.0f}, {560.0f, 130.0f}), "Settings",
               Palette::kGold)
        ->OnClick()
        .AddListener([menu] { menu->OpenSettings(); });
    MakeButton(buttons, "Exit", Placement::At(0.5f, 0.5f, {0.0f, -250.0f}, {560.0f, 130.0f}), "Exit",
               Palette::kIvory)
        ->OnClick()
        .AddListener([menu] { menu->ExitButton(); });
    BuildHowToPlay(menuNode, menu, match->_settings);

    inGame->OnClick().AddListener([menu] { menu->OpenSettingsInGame(); });

    // Popups go over everything; the handler builds one window per id from the template.
    Node* popups = UiFactory::Empty(canvas, "Popups", Placement::Fill());
    popups->AddComponent<View::PopupsViewHandler>()->_popupAssetRef = PopupWindow();

    // Stored volumes are in force from the start, not only once the settings have been opened.
    Node* volumes = Node::Create("StoredVolumes", parts.services);
    volumes->AddComponent<View::SettingsPrefabContentView>();
}

}  // namespace Scenes
