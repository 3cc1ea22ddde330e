#include "scenes/HandSection.h"

#include <vector>

#include "domino/controller/GameContent.h"
#include "domino/view/game/BoneyardView.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/GameEndView.h"
#include "domino/view/game/LastMoveView.h"
#include "domino/view/game/MovementAssistantView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/PreviewTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/ClickCatcher.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "scenes/BannerClearance.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HandSpacingFit.h"
#include "scenes/KeepChildrenUnscaled.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Vector2;

namespace {
// On-screen tiles in canvas units (the canvas is 1080 wide).
constexpr float kTileWidth = 120.0f;
constexpr float kTileHeight = 240.0f;
constexpr float kTileGap = 14.0f;
// The computer's face-down row is a smaller copy at the top. However many tiles it holds, it stays
// clear of the Menu button beside it on the right (195 units in from the canvas's edge, at its
// narrowest 1080), and so, centred, of the same room on the left.
constexpr float kComputerRowScale = 0.5f;
constexpr float kComputerRowRoom = 1080.0f - 2.0f * (195.0f + 15.0f);
// The boneyard panel, in canvas units from the bottom: it rests above the hand row, which ends at 310
// (about 435 while it rises over an ad banner), so the hand stays in view while the player draws.
constexpr float kBoneyardBottom = 480.0f;
constexpr float kBoneyardHeight = 460.0f;
constexpr float kBoneyardCell = 0.7f;
constexpr int kBoneyardColumns = 7;
constexpr Vector2 kBoneyardSpacing{18.0f, 22.0f};
// While the panel is in, the board shows between it and the computer's row at the top.
constexpr float kBoardSpaceAbovePanel = 20.0f;
constexpr float kBoardSpaceBelowTop = 380.0f;
// The outline of a hand tile whose places are marked.
constexpr float kLiftedOutline = 10.0f;
// A tile joins at most four places at once (the spinner's sides).
constexpr int kChoiceMarks = 4;

// An outline over a board place, among the board pieces; hidden until used.
Engine::Node* BoardMark(Engine::Node* board, const char* name, Engine::Color color, int order,
                        const char* sprite = "tile_highlight") {
    Engine::Node* mark = Engine::Node::Create(name, board);
    auto* outline = mark->AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Get(sprite));
    outline->SetColor(color);
    outline->SortingOrder(order);
    mark->SetActive(false);
    return mark;
}
}  // namespace

void BuildHands(GameSceneParts& parts, const Controller::GameContent& content) {
    Engine::Node* canvas = parts.canvas;

    // The bottom fifth of the screen, where a release puts a lifted tile back; shown while one is lifted,
    // under the hand.
    Placement bandPlace;
    bandPlace.anchorMin = {0.0f, 0.0f};
    bandPlace.anchorMax = {1.0f, 0.2f};
    bandPlace.size = {0.0f, 0.0f};
    Engine::Image* band = UiFactory::Panel(canvas, "ReleaseBand", bandPlace, Palette::kShade, "white");
    band->RaycastTarget(false);
    // Its words sit just above the hand row and rise with it over an ad banner, never under the tiles.
    UiFactory::Label(band->GetNode(), "Text", Placement::At(0.5f, 1.0f, {0.0f, -40.0f}, {1000.0f, 60.0f}),
                     "release here to keep the tile", 36.0f, Palette::kIvory.WithAlpha(0.8f),
                     Engine::FontStyle::Italic)
        ->GetNode()
        ->AddComponent<BannerClearance>();
    band->GetNode()->SetActive(false);

    // What the hand tells the player: the open-end total, a line when a drop is refused, the places a
    // tapped tile could go. Behind the rest of the interface, so that while places are marked its
    // clear catcher gets only the taps on the board; the lines sit where nothing else does.
    Engine::Node* feedbackNode = UiFactory::Empty(canvas, "PlayFeedback", Placement::Fill());
    feedbackNode->SetAsFirstSibling();
    auto* feedback = feedbackNode->AddComponent<View::PlayFeedbackView>();
    Engine::Image* catcher = UiFactory::Panel(feedbackNode, "PlaceChoiceCatcher", Placement::Fill(),
                                              Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, "white");
    feedback->_choiceCatcher = catcher->GetNode();
    catcher->GetNode()->SetActive(false);
    feedback->_band = band->GetNode();
    feedback->_endsText = UiFactory::Label(feedbackNode, "OpenEnds",
                                           Placement::At(0.5f, 0.0f, {0.0f, 440.0f}, {1000.0f, 60.0f}), "",
                                           44.0f, Palette::kGold, Engine::FontStyle::Bold);
    // Both lines sit above the counters and rise with them over an ad banner.
    feedback->_endsText->GetNode()->AddComponent<BannerClearance>();
    // Rows first, then the pool and the drag layer, so a lifted tile draws over both hands.
    Engine::Node* handRow = UiFactory::Empty(
        canvas, "RootPlayer", Placement::At(0.5f, 0.0f, {0.0f, 190.0f}, {1000.0f, kTileHeight}));
    handRow->AddComponent<KeepChildrenUnscaled>();
    handRow->AddComponent<BannerClearance>();
    Engine::Node* aiRow = UiFactory::Empty(
        canvas, "RootAI", Placement::At(0.5f, 1.0f, {0.0f, -300.0f}, {1000.0f, kTileHeight}));
    aiRow->LocalScale({kComputerRowScale, kComputerRowScale, 1.0f});
    aiRow->AddComponent<KeepChildrenUnscaled>();
    // The computer's doings are told over its row.
    if (Engine::Node* info = canvas->FindChild("Player2Info")) {
        info->SetAsLastSibling();
    }

    // The boneyard panel waits below the screen and slides up over the lower board when the player
    // must draw; the board camera then frames the line of play in the space above it.
    Engine::Image* panel =
        UiFactory::Panel(canvas, "BoneyardPanel",
                         Placement::At(0.5f, 0.0f, {0.0f, kBoneyardBottom + kBoneyardHeight / 2.0f},
                                       {1000.0f, kBoneyardHeight}),
                         Palette::kPanel);
    panel->RaycastTarget(false);
    UiFactory::Label(panel->GetNode(), "Title", Placement::At(0.5f, 1.0f, {0.0f, -42.0f}, {900.0f, 70.0f}),
                     "<b>Boneyard</b>  <size=32>tap a tile to draw</size>", 42.0f, Palette::kGold);
    // Two rows of seven hold the whole boneyard of a two-player deal.
    const Vector2 gridSize{kBoneyardColumns * (kTileWidth + kBoneyardSpacing.x) - kBoneyardSpacing.x,
                           2.0f * kTileHeight + kBoneyardSpacing.y};
    Engine::Node* boneyardGrid = UiFactory::Empty(panel->GetNode(), "RootBoneyard",
                                                  Placement::At(0.5f, 0.5f, {0.0f, -30.0f}, gridSize));
    auto* grid = boneyardGrid->AddComponent<Engine::GridLayoutGroup>();
    boneyardGrid->LocalScale({kBoneyardCell, kBoneyardCell, 1.0f});
    boneyardGrid->AddComponent<KeepChildrenUnscaled>();
    grid->CellSize({kTileWidth, kTileHeight});
    grid->Spacing(kBoneyardSpacing);
    grid->ConstraintCount(kBoneyardColumns);
    grid->ChildAlignment(Engine::TextAnchor::UpperCenter);
    auto* slide = panel->GetNode()->AddComponent<View::DynamicPanelView>();
    slide->_moveDirection = View::DynamicPanelView::MoveDirection::Down;
    slide->_easeOpen = Engine::Ease::CubicOut;
    slide->_easeClose = Engine::Ease::CubicIn;
    // The room the panel leaves the board while it is in (see the board band).
    Placement boardPlace = Placement::Fill();
    const float spaceBottom = kBoneyardBottom + kBoneyardHeight + kBoardSpaceAbovePanel;
    boardPlace.position = {0.0f, (spaceBottom - kBoardSpaceBelowTop) / 2.0f};
    boardPlace.size = {0.0f, -(spaceBottom + kBoardSpaceBelowTop)};
    UiFactory::Empty(canvas, "BoardSpaceBesideBoneyard", boardPlace);
    auto* boneyard = panel->GetNode()->AddComponent<View::BoneyardView>();
    boneyard->_dynamicPanelView = slide;

    // The line for a refused move or draw stands in for the open-end line while it shows (the total has
    // not changed), the same height: in the rows below the board, never over the line of play. Made
    // after the boneyard panel so that it shows over the panel too, which is in while the player has to
    // draw; it takes no taps, so the panel's tiles under it stay reachable.
    Engine::Image* message = UiFactory::Panel(
        canvas, "PlayMessage", Placement::At(0.5f, 0.0f, {0.0f, 440.0f}, {900.0f, 60.0f}), Palette::kShade);
    message->RaycastTarget(false);
    feedback->_messageText = UiFactory::Label(message->GetNode(), "Text", Placement::Fill(), "", 38.0f,
                                              Palette::kIvory, Engine::FontStyle::Italic);
    feedback->_messageRoot = message->GetNode();
    message->GetNode()->AddComponent<BannerClearance>();
    message->GetNode()->SetActive(false);

    Engine::Node* poolNode = UiFactory::Empty(
        canvas, "TilesPool", Placement::At(0.5f, 0.5f, {-2000.0f, 0.0f}, {kTileWidth, kTileHeight}));
    std::vector<View::DominoTileView*> pool;
    for (std::size_t i = 0; i < content.Tiles.size(); ++i) {
        Engine::Node* node = UiFactory::Empty(poolNode, "DominoTileUI",
                                              Placement::At(0.5f, 0.5f, {}, {kTileWidth, kTileHeight}));
        node->AddComponent<Engine::Image>(Engine::Sprites::Get("tile_back"));
        node->AddComponent<Engine::Shadow>()->EffectDistance({1.0f, -7.0f});
        pool.push_back(node->AddComponent<View::DominoTileView>());
    }
    Engine::Node* dragLayer = UiFactory::Empty(canvas, "RootDragTile", Placement::Fill());
    // Over the hand row: the tile whose places are marked, outlined in the marks' colour.
    feedback->_liftedOutline =
        UiFactory::Outline(dragLayer, "LiftedTileOutline", Palette::kGold, kLiftedOutline);
    feedback->_liftedOutline->SetActive(false);

    auto* hands = poolNode->AddComponent<View::TilesCollectionsView>();
    hands->RootPlayer(handRow);
    hands->RootAI = aiRow;
    hands->RootBoneyard = boneyardGrid;
    hands->rootDragTile = dragLayer;
    hands->gridBoneyard = grid;
    hands->_spacing = kTileGap;
    hands->TilesUI(std::move(pool));
    poolNode->AddComponent<KeepChildrenUnscaled>();
    // The end of a game: a banner over the table, and the computer's tiles turned face up.
    Engine::Node* endNode = UiFactory::Empty(canvas, "GameEnd", Placement::Fill());
    auto* moment = endNode->AddComponent<View::GameEndView>();
    // Clear, over the table and the hands: while the end holds a tap anywhere goes on to the next deal.
    Engine::Image* endCatcher = UiFactory::Panel(endNode, "GameEndCatcher", Placement::Fill(),
                                                 Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, "white");
    endCatcher->GetNode()->AddComponent<Engine::ClickCatcher>();
    endCatcher->GetNode()->SetActive(false);
    moment->_catcher = endCatcher->GetNode();
    Engine::Image* banner = UiFactory::Panel(endNode, "GameEndBanner",
                                             Placement::At(0.5f, 0.5f, {0.0f, 260.0f}, {900.0f, 170.0f}),
                                             Palette::kPanel.WithAlpha(1.0f));
    banner->RaycastTarget(false);
    moment->_bannerText = UiFactory::Label(banner->GetNode(), "Text", Placement::Fill(), "", 72.0f,
                                           Palette::kGold, Engine::FontStyle::Bold);
    moment->_banner = banner->GetNode();
    moment->_hands = hands;
    banner->GetNode()->SetActive(false);

    auto* fit = poolNode->AddComponent<HandSpacingFit>();
    fit->tileWidth = kTileWidth;
    fit->preferredGap = kTileGap;
    fit->humanRow = handRow;
    fit->computerRow = aiRow;
    fit->computerRowScale = kComputerRowScale;
    fit->computerAvailableWidth = kComputerRowRoom;

    // The highlight lives among the board pieces, so a board tile's position is also its position.
    Engine::Node* highlight = Engine::Node::Create("PreviewTile", parts.board);
    highlight->AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Get("tile_highlight"))->SortingOrder(5);
    highlight->AddComponent<View::PreviewTileView>()->Hide();

    // The last tile each side laid, ringed in that side's own colour: the ring is white before its tint
    // (the highlight's gold would turn the player's blue into a grey green on the felt).
    auto* lastMoves = parts.board->AddComponent<View::LastMoveView>();
    lastMoves->_playerMark =
        BoardMark(parts.board, "LastPlayerMove", Palette::kPlayerBlue, 4, "tile_outline");
    lastMoves->_computerMark =
        BoardMark(parts.board, "LastComputerMove", Palette::kComputerRed, 4, "tile_outline");

    for (int i = 0; i < kChoiceMarks; ++i) {
        feedback->_choiceMarks.push_back(BoardMark(parts.board, "PlaceChoice", Palette::kGold, 5));
    }

    Engine::Image* marker =
        UiFactory::Panel(dragLayer, "MoveHint", Placement::At(0.5f, 0.5f, {-3000.0f, 0.0f}, {70.0f, 70.0f}),
                         Palette::kGold, "dot");
    marker->RaycastTarget(false);
    // Just above the hinted tile's top edge.
    canvas->AddComponent<View::MovementAssistantView>(content.Settings, marker->Rect())->_offset = {
        0.0f, kTileHeight / 2.0f + 50.0f, 0.0f};
}

}  // namespace Scenes
