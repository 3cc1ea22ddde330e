#include "scenes/HudSection.h"

#include "domino/view/game/DifficultyLabelView.h"
#include "domino/view/game/DominoStatisticsView.h"
#include "domino/view/game/MatchOptionsLabelView.h"
#include "domino/view/game/Player2InfoView.h"
#include "domino/view/game/ScoreView.h"
#include "domino/view/game/TimerView.h"
#include "domino/view/game/TurnControllerView.h"
#include "domino/view/general/AnimatedTextView.h"
#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BannerClearance.h"
#include "scenes/GameSceneParts.h"
#include "scenes/ScoreBurst.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace View = VornTemplates::Domino::View;
namespace Model = VornTemplates::Domino::Model;

namespace {
// Size of each of the two effect pools, so BuildHud creates 16 hidden nodes: 8 bursts and 8
// markers.
constexpr int kMarkers = 8;

// Non-owning handles into the bar's node tree. The turn mark is a sibling of the background, not
// its child, so the two can be switched separately.
struct ScoreBox {
    Engine::Image* background;
    View::AnimatedTextView* total;
    View::AnimatedTextView* gain;
    Engine::Node* turnMark;
};

// Puts the view on the node that already carries the text, so hiding that node hides both.
View::AnimatedTextView* Animated(Engine::Text* text) {
    auto* view = text->GetNode()->AddComponent<View::AnimatedTextView>();
    view->_textUI = text;
    return view;
}

// One player's corner of the bar: who it is, the total, the last gain and, along the box's bottom, the
// turn mark. Inside the box, so the computer's row under the bar never covers the mark however many
// tiles it holds.
ScoreBox MakeScoreBox(Engine::Node* bar, const char* name, float x, const char* title, const char* turnText,
                      Engine::Color accent) {
    Engine::Image* box = UiFactory::Panel(bar, name, Placement::At(0.5f, 0.5f, {x, 10.0f}, {330.0f, 200.0f}),
                                          Palette::kPanelLight);
    Engine::Node* node = box->GetNode();
    UiFactory::Label(node, "Title", Placement::At(0.5f, 1.0f, {0.0f, -30.0f}, {300.0f, 52.0f}), title, 38.0f,
                     accent, Engine::FontStyle::Bold);
    Engine::Text* total =
        UiFactory::Label(node, "Total", Placement::At(0.5f, 0.5f, {0.0f, -4.0f}, {300.0f, 92.0f}), "0", 84.0f,
                         Palette::kIvory, Engine::FontStyle::Bold);
    Engine::Text* gain =
        UiFactory::Label(node, "Gain", Placement::At(1.0f, 0.5f, {-50.0f, 4.0f}, {120.0f, 60.0f}), "", 44.0f,
                         Palette::kGold, Engine::FontStyle::Bold);
    Engine::Text* mark = UiFactory::Label(node, std::string(name) + "Turn",
                                          Placement::At(0.5f, 0.0f, {0.0f, 28.0f}, {310.0f, 44.0f}), turnText,
                                          32.0f, accent, Engine::FontStyle::Bold);
    return {box, Animated(total), Animated(gain), mark->GetNode()};
}
}  // namespace

void BuildHud(GameSceneParts& parts, std::int32_t allFivesTarget) {
    Engine::Image* bar =
        UiFactory::Panel(parts.canvas, "TopBar",
                         Placement::At(0.5f, 1.0f, {0.0f, -140.0f}, {1040.0f, 250.0f}), Palette::kPanel);
    parts.hud = bar->GetNode();
    Engine::Node* barNode = bar->GetNode();

    ScoreBox human = MakeScoreBox(barNode, "PlayerScore", -345.0f, "YOU", "Your turn", Palette::kPlayerBlue);
    ScoreBox computer =
        MakeScoreBox(barNode, "ComputerScore", 345.0f, "COMPUTER", "Thinking...", Palette::kComputerRed);

    auto* turns = barNode->AddComponent<View::TurnControllerView>();
    turns->currentColorTurn = Engine::Color::FromBytes(70, 130, 92, 250);
    turns->colorWaitingTurn = Palette::kPanelLight;
    turns->backgroundPlayer = human.background;
    turns->backgroundAI = computer.background;
    turns->feedbackPlayerTurn = human.turnMark;
    turns->feedbackAITurn = computer.turnMark;

    // The countdown between the scores, with a bar that empties as the game's time runs out, and over it
    // the rules and the target of this match ("Draw to 100").
    Engine::Text* rulesText =
        UiFactory::Label(barNode, "HudRules", Placement::At(0.5f, 0.5f, {0.0f, 70.0f}, {360.0f, 50.0f}),
                         "All Fives to 100", 25.0f, Palette::kGold, Engine::FontStyle::Bold);
    // One line between the score boxes, the longest name ("Fives-and-Threes to 250") included.
    rulesText->Wrap(false);
    auto* rulesLabel = barNode->AddComponent<View::MatchOptionsLabelView>();
    rulesLabel->text = rulesText;
    rulesLabel->allFivesTarget = allFivesTarget;
    Engine::Text* timerText =
        UiFactory::Label(barNode, "TimerText", Placement::At(0.5f, 0.5f, {0.0f, 5.0f}, {300.0f, 90.0f}),
                         "5:00", 80.0f, Palette::kIvory, Engine::FontStyle::Bold);
    UiFactory::Panel(barNode, "TimerTrack", Placement::At(0.5f, 0.5f, {0.0f, -70.0f}, {300.0f, 26.0f}),
                     Palette::kShade, "white")
        ->RaycastTarget(false);
    Engine::Image* fill =
        UiFactory::Panel(barNode, "TimerFill", Placement::At(0.5f, 0.5f, {0.0f, -70.0f}, {300.0f, 26.0f}),
                         Palette::kGold, "white");
    fill->Type(Engine::ImageType::Simple);
    fill->RaycastTarget(false);
    // The computer's level for this match, along the top edge above the countdown.
    Engine::Text* levelText =
        UiFactory::Label(barNode, "HudLevel", Placement::At(0.5f, 0.5f, {0.0f, 106.0f}, {300.0f, 34.0f}),
                         "Level: Normal", 26.0f, Palette::kIvory.WithAlpha(0.8f));
    barNode->AddComponent<View::DifficultyLabelView>()->text = levelText;
    auto* timer = barNode->AddComponent<View::TimerView>();
    timer->fillTimer = fill;
    timer->timerAnimatedText = Animated(timerText);

    // What the computer is doing, popping up over the lower half of the computer's face-down row (the
    // hands section draws it over that row): above the board's band, where no laid tile covers it.
    Engine::Image* line =
        UiFactory::Panel(parts.canvas, "Player2Info",
                         Placement::At(0.5f, 1.0f, {0.0f, -340.0f}, {640.0f, 80.0f}), Palette::kShade);
    line->RaycastTarget(false);
    Engine::Text* lineText = UiFactory::Label(line->GetNode(), "Text", Placement::Fill(), "", 38.0f,
                                              Palette::kIvory, Engine::FontStyle::Italic);
    auto* info = line->GetNode()->AddComponent<View::Player2InfoView>();
    info->_root = line->GetNode();
    info->_textUI = lineText;

    // The board counters, small, just above the player's hand.
    Engine::Node* counters = UiFactory::Empty(parts.canvas, "Statistics",
                                              Placement::At(0.5f, 0.0f, {0.0f, 380.0f}, {1000.0f, 50.0f}));
    // The counters sit just above the hand row and rise with it over an ad banner.
    counters->AddComponent<BannerClearance>();
    auto* statistics = counters->AddComponent<View::DominoStatisticsView>();
    const Engine::Color dim = Palette::kIvory.WithAlpha(0.75f);
    // Board and boneyard counts share the left; the longer open-tile count takes the right.
    statistics->textBoard = UiFactory::Label(
        counters, "Board", Placement::At(0.5f, 0.5f, {-390.0f, 0.0f}, {220.0f, 50.0f}), "", 32.0f, dim);
    statistics->textBoneyard = UiFactory::Label(
        counters, "Boneyard", Placement::At(0.5f, 0.5f, {-150.0f, 0.0f}, {250.0f, 50.0f}), "", 32.0f, dim);
    statistics->_openCountTXT = UiFactory::Label(
        counters, "Opens", Placement::At(0.5f, 0.5f, {245.0f, 0.0f}, {500.0f, 50.0f}), "", 32.0f, dim);

    // Points fly from the scoring tiles into the mover's total.
    Engine::Node* flights = UiFactory::Empty(parts.canvas, "ScoreView", Placement::Fill());
    auto* scores = flights->AddComponent<View::ScoreView>();
    scores->_playersData = {{Model::Owner::Player1, human.total, human.gain},
                            {Model::Owner::Player2, computer.total, computer.gain}};
    for (int i = 0; i < kMarkers; ++i) {
        Engine::Image* burst =
            UiFactory::Panel(flights, "ScoreFx", Placement::At(0.5f, 0.5f, {}, {220.0f, 220.0f}),
                             Palette::kGold.WithAlpha(0.8f), "dot");
        burst->Type(Engine::ImageType::Simple);
        burst->RaycastTarget(false);
        burst->GetNode()->AddComponent<ScoreBurst>();
        burst->GetNode()->SetActive(false);
        scores->_scoreFx.push_back(burst->GetNode());
    }
    for (int i = 0; i < kMarkers; ++i) {
        Engine::Image* marker = UiFactory::Panel(
            flights, "ScoreMarker", Placement::At(0.5f, 0.5f, {}, {90.0f, 90.0f}), Palette::kGold, "dot");
        marker->Type(Engine::ImageType::Simple);
        marker->RaycastTarget(false);
        marker->GetNode()->SetActive(false);
        scores->_scoreFeedback.push_back(marker->GetNode());
    }
}

}  // namespace Scenes
