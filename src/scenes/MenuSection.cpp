#include "scenes/MenuSection.h"

#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/view/art/GameArt.h"
#include "domino/view/game/DifficultyLabelView.h"
#include "domino/view/game/MatchOptionsLabelView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupsViewHandler.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "domino/view/mainmenu/StatisticsPageView.h"
#include "engine/core/Node.h"
#include "engine/sdk/HouseAdParameters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "integration/ManagerStatistics.h"
#include "scenes/BannerClearance.h"
#include "scenes/CheatsSection.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HowToPlaySection.h"
#include "scenes/OptionsSection.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Node;

void BuildMenus(GameSceneParts& parts, Controller::DominoController* match, bool withCheats) {
    Node* canvas = parts.canvas;

    // The in-game menu button opens the settings with the way back to the main menu.
    View::AnimatedButtonView* inGame = UiFactory::Button(
        canvas, "MenuButton", Placement::At(1.0f, 1.0f, {-110.0f, -330.0f}, {170.0f, 100.0f}), "Menu",
        Palette::kGold, 44.0f);

    if (withCheats) {
        BuildCheats(parts, match);
    }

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
    menu->settingsPrefab = SettingsContentTemplate();

    Node* title =
        UiFactory::Empty(menuNode, "Title", Placement::At(0.5f, 1.0f, {0.0f, -420.0f}, {1000.0f, 320.0f}));
    Engine::Text* titleText = title->AddComponent<Engine::Text>("<b>Domino</b><br> ");
    titleText->FontSize(150.0f);
    titleText->RaycastTarget(false);
    title->AddComponent<Engine::Shadow>()->EffectDistance({5.0f, -5.0f});
    // Under the name, the rules the next match is played by.
    Engine::Text* rulesName =
        UiFactory::Label(title, "RulesName", Placement::At(0.5f, 0.0f, {0.0f, 60.0f}, {1000.0f, 80.0f}),
                         "All Fives", 46.0f, Engine::Color::FromBytes(243, 227, 176));
    auto* rulesNameLabel = title->AddComponent<View::MatchOptionsLabelView>();
    rulesNameLabel->text = rulesName;
    rulesNameLabel->shows = View::MatchOptionsLabelView::Shows::Name;

    // A few tiles laid out as a spinner with two arms, to show what the game looks like.
    struct Showpiece {
        int up, down;
        float x, y, angle;
    };
    const Showpiece pieces[] = {
        {5, 5, 0.0f, 0.0f, 0.0f}, {5, 3, -205.0f, 0.0f, 90.0f}, {5, 1, 205.0f, 0.0f, 270.0f}};
    // Above the rules and target buttons.
    Node* showcase =
        UiFactory::Empty(menuNode, "Showcase", Placement::At(0.5f, 0.5f, {0.0f, 300.0f}, {640.0f, 230.0f}));
    for (const Showpiece& piece : pieces) {
        Engine::Image* tile = UiFactory::Panel(
            showcase, "Tile", Placement::At(0.5f, 0.5f, {piece.x, piece.y}, {110.0f, 220.0f}),
            Engine::Color::White(), VornTemplates::Domino::View::GameArt::TileFaceName(piece.up, piece.down));
        tile->Type(Engine::ImageType::Simple);
        tile->RaycastTarget(false);
        tile->GetNode()->AddComponent<Engine::Shadow>()->EffectDistance({6.0f, -10.0f});
        tile->GetNode()->LocalEulerAngles({0.0f, 0.0f, piece.angle});
    }

    Node* buttons = UiFactory::Empty(menuNode, "MainButtons",
                                     Placement::At(0.5f, 0.0f, {0.0f, 560.0f}, {600.0f, 700.0f}));
    menu->mainButtonsPanel = buttons;
    // The column rests just above the bottom, where a banner band would cover the Exit button. It keeps
    // the banner's room from the first frame, so it does not jump when the banner arrives.
    buttons->AddComponent<BannerClearance>(Engine::HouseAdParameters{}.bannerHeight);
    UiFactory::Button(buttons, "Play", Placement::At(0.5f, 0.5f, {0.0f, 240.0f}, {560.0f, 150.0f}), "Play",
                      Palette::kOrange, 72.0f)
        ->OnClick()
        .AddListener([menu] { menu->PlayButton(); });
    // The computer's level, stepped round Easy, Normal, Hard with each press and kept with the settings.
    View::AnimatedButtonView* level =
        UiFactory::Button(buttons, "Level", Placement::At(0.5f, 0.5f, {0.0f, 390.0f}, {560.0f, 110.0f}),
                          "Level: Normal", Palette::kIvory, 52.0f);
    auto* levelLabel = level->GetNode()->AddComponent<View::DifficultyLabelView>();
    levelLabel->text = level->_text;
    level->OnClick().AddListener([levelLabel] { levelLabel->StepLevel(); });
    // The rules and the target of the next match, side by side above the level, each stepped round its
    // choices and kept with the settings.
    const auto option = [buttons, match](const char* name, float x, float width, const char* text,
                                         View::MatchOptionsLabelView::Shows shows) {
        View::AnimatedButtonView* button =
            UiFactory::Button(buttons, name, Placement::At(0.5f, 0.5f, {x, 520.0f}, {width, 110.0f}), text,
                              Palette::kIvory, 38.0f);
        auto* label = button->GetNode()->AddComponent<View::MatchOptionsLabelView>();
        label->text = button->_text;
        label->shows = shows;
        label->allFivesTarget = match->_settings.PointsEndMatch;
        return std::pair{button, label};
    };
    const auto [rules, rulesLabel] =
        option("Rules", -170.0f, 600.0f, "Rules: All Fives", View::MatchOptionsLabelView::Shows::Variant);
    rules->OnClick().AddListener([label = rulesLabel] { label->StepVariant(); });
    const auto [target, targetLabel] =
        option("Target", 315.0f, 340.0f, "Target: 100", View::MatchOptionsLabelView::Shows::Target);
    target->OnClick().AddListener([label = targetLabel] { label->StepTarget(); });
    UiFactory::Button(buttons, "HowToPlay", Placement::At(0.5f, 0.5f, {0.0f, 70.0f}, {560.0f, 130.0f}),
                      "How to play", Palette::kGold)
        ->OnClick()
        .AddListener([menu] { menu->OpenHowToPlay(); });
    UiFactory::Button(buttons, "Settings", Placement::At(0.5f, 0.5f, {0.0f, -90.0f}, {560.0f, 130.0f}),
                      "Settings", Palette::kGold)
        ->OnClick()
        .AddListener([menu] { menu->OpenSettings(); });
    UiFactory::Button(buttons, "Exit", Placement::At(0.5f, 0.5f, {0.0f, -250.0f}, {560.0f, 130.0f}), "Exit",
                      Palette::kIvory)
        ->OnClick()
        .AddListener([menu] { menu->ExitButton(); });
    // The player's record per level, on a page of its own. Top right, across from the Options
    // button; the page waits for its window on the canvas, which stays active during a match.
    auto* statistics = canvas->AddComponent<View::StatisticsPageView>();
    statistics->tablePrefab = StatisticsContentTemplate(statistics);
    statistics->tableHeight = StatisticsContentHeight();
    statistics->resetRecord = [] { ManagerStatistics::Reset(); };
    UiFactory::Button(menuNode, "StatisticsButton",
                      Placement::At(1.0f, 1.0f, {-360.0f, -530.0f}, {280.0f, 100.0f}), "Statistics",
                      Palette::kGold, 44.0f)
        ->OnClick()
        .AddListener([statistics] { statistics->OpenStatistics(); });
    BuildHowToPlay(menuNode, menu, match->_settings);
    BuildOptions(canvas, menuNode);

    inGame->OnClick().AddListener([menu] { menu->OpenSettingsInGame(); });

    // Popups go over everything; the handler builds one window per id from the template.
    Node* popups = UiFactory::Empty(canvas, "Popups", Placement::Fill());
    popups->AddComponent<View::PopupsViewHandler>()->_popupAssetRef = PopupWindowTemplate();

    // Stored volumes are in force from the start, not only once the settings have been opened.
    Node* volumes = Node::Create("StoredVolumes", parts.services);
    volumes->AddComponent<View::SettingsPrefabContentView>();

    BuildConnectivityNotice(canvas);
}

}  // namespace Scenes
