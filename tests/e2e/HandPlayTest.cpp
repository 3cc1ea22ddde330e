/*
 * Handles the human's dominoes in the running game scene with taps and drags, then checks both
 * what the match recorded and what the screen shows. A match is started before each test, and a
 * test that needs a line to join first lays a tile and waits for the computer's answer. Places
 * asks the match's move rules where a tile of the hand can go, and through it the tests choose
 * tiles with no place, one place or several. Those choices depend on the deal, so a deal without
 * the needed tile fails with a message that says so.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/match/Refusal.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/MovementAssistantView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"

namespace {

namespace View = VornTemplates::Domino::View;
namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;
using VornTemplates::Domino::Model::Owner;

// The human's hand in play: what it shows, and how it helps a player who hesitates.
class HandPlayTest : public GameSceneFixture {
protected:
    // The scene has to be loaded before a match can start in it, and both build on the base
    // fixture's set-up.
    void SetUp() override {
        GameSceneFixture::SetUp();
        LoadScene();
        StartMatch();
    }

    using Validation = Controller::TileMovementValidation;
    static std::vector<Validation> Places(const View::DominoTileView* view);
    // The first tile of the hand with exactly this many places, or null. While the board is empty
    // there is nothing to join, so each tile counts as having 0 places: call it only once a tile
    // lies.
    static View::DominoTileView* TileWithPlaces(std::size_t count);
    // Looks the tile up in the match's deck and never follows view, so tile must be noted before
    // the play.
    static bool InHand(const View::DominoTileView* view, Controller::DominoTileWorld* tile);
};

TEST_F(HandPlayTest, AnIdlePlayerIsShownATileThatCanBePlayed) {
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    ASSERT_TRUE(WaitForHumanTurn());
    View::DominoTileView* playable = PlayableHandTile();
    ASSERT_NE(playable, nullptr) << "this deal leaves the human a tile to play";

    // Waits by the setting itself, with half a second to spare, so a changed delay does not break
    // the test.
    StepSeconds(content.Settings.AssistantSecsShow + 0.5, kFrame);
    auto* assistant = Engine::Node::Find("Canvas")->GetComponent<View::MovementAssistantView>();
    ASSERT_TRUE(assistant->HelpIsActive());
    const Engine::Node* marker = Engine::Node::Find("MoveHint");
    const Engine::Vector2 at = ScreenOf(marker);
    EXPECT_TRUE(InsideWindow(at)) << at.x << ", " << at.y;
    const Engine::Vector2 tile = ScreenOf(assistant->TargetTile());
    EXPECT_NEAR(at.x, tile.x, 2.0f) << "over the hinted tile";
    // Screen y grows upwards. At a window height of 960 the marker has to be less than 192 pixels
    // above the tile.
    EXPECT_GT(at.y, tile.y) << "above it";
    EXPECT_LT(at.y - tile.y, 0.2f * static_cast<float>(Engine::Screen::Height())) << "and close to it";
}

// The places the rules let `view`'s tile join, one per place.
std::vector<HandPlayTest::Validation> HandPlayTest::Places(const View::DominoTileView* view) {
    std::vector<Validation> places;
    for (Controller::DominoTileWorld* boardTile : Match()->tilesCollections.MovementsDone()) {
        const Validation join =
            Controller::MovementValidatorController::GetValidatedPosition(view->TileWorld, boardTile);
        if (!join.IsValidated) {
            continue;
        }
        // Two laid tiles may give the same spot, and counting it twice would make a tile with one
        // place look like a choice. Spots closer than 0.00001 (squared, 1e-10) are one, and the
        // first join found stands for it.
        const bool known = std::any_of(places.begin(), places.end(), [&join](const Validation& p) {
            return (p.Position - join.Position).SqrMagnitude() < 1e-10f;
        });
        if (!known) {
            places.push_back(join);
        }
    }
    return places;
}

View::DominoTileView* HandPlayTest::TileWithPlaces(std::size_t count) {
    for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
        if (Places(view).size() == count) {
            return view;
        }
    }
    return nullptr;
}

bool HandPlayTest::InHand(const View::DominoTileView* view, Controller::DominoTileWorld* tile) {
    const auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
    return view != nullptr && std::find(hand.begin(), hand.end(), tile) != hand.end();
}

TEST_F(HandPlayTest, ATapLaysATileAtItsOnlyPlace) {
    View::DominoTileView* opening = Hands()->TilesUIPlayer1Views().front();
    Controller::DominoTileWorld* first = opening->TileWorld;
    Tap(ScreenOf(opening->GetNode()));
    ASSERT_EQ(Match()->tilesCollections.MovementsDone().size(), 1u) << "a tap opens the board";
    EXPECT_EQ(Match()->tilesCollections.MovementsDone().front(), first);

    ASSERT_TRUE(WaitForHumanTurn());
    View::DominoTileView* single = TileWithPlaces(1);
    ASSERT_NE(single, nullptr) << "this deal leaves a tile with a single place";
    Controller::DominoTileWorld* tile = single->TileWorld;
    // Counted before the tap and compared straight after it, so that the computer's answer is not
    // in the sum.
    const std::size_t laid = Match()->tilesCollections.MovementsDone().size();
    Tap(ScreenOf(single->GetNode()));
    EXPECT_FALSE(InHand(single, tile));
    EXPECT_EQ(Match()->tilesCollections.MovementsDone().size(), laid + 1);
}

TEST_F(HandPlayTest, ATapOnAMarkedPlaceLaysTheTileThereAndATapElsewhereClearsTheMarks) {
    // Turns go by until the hand holds a tile that fits in more than one place.
    View::DominoTileView* several = nullptr;
    // Twenty rounds at most, so a deal that brings no choice ends in the assertion below and not
    // in an endless loop.
    for (int turn = 0; turn < 20 && several == nullptr; ++turn) {
        View::DominoTileView* playable = PlayableHandTile();
        if (playable != nullptr) {
            ASSERT_TRUE(PlayToBoard(playable));
            ASSERT_TRUE(WaitForHumanTurn());
        } else {
            // Nothing fits: the player draws from the boneyard panel.
            const auto& boneyard = Hands()->TilesUIBoneyard();
            ASSERT_FALSE(boneyard.empty());
            // The longer wait lets the drawn tile reach the hand before its places are counted.
            Tap(ScreenOf(boneyard.front()->GetNode()), 1.5);
        }
        for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
            if (several == nullptr && Places(view).size() > 1) {
                several = view;
            }
        }
    }
    ASSERT_NE(several, nullptr) << "this deal gives the human a tile with a choice of places";
    Controller::DominoTileWorld* tile = several->TileWorld;
    auto* feedback = Engine::Node::Find("PlayFeedback")->GetComponent<View::PlayFeedbackView>();
    const std::size_t laid = Match()->tilesCollections.MovementsDone().size();

    Tap(ScreenOf(several->GetNode()));
    ASSERT_EQ(feedback->Choices().size(), Places(several).size()) << "the tap marks every place";
    ASSERT_TRUE(InHand(several, tile));

    // A tap on the table away from every mark: it lands on the catcher behind the interface.
    Engine::Vector2 away{};
    bool found = false;
    // Tries a grid over the middle of the window: at 540 by 960 it starts at (27, 288) and goes 54
    // pixels across and 48 up at a time. No fixed point would do, because the line and its marks
    // lie differently with each deal.
    for (float y = 0.3f; y < 0.8f && !found; y += 0.05f) {
        for (float x = 0.05f; x < 1.0f && !found; x += 0.1f) {
            const Engine::Vector2 p{x * static_cast<float>(Engine::Screen::Width()),
                                    y * static_cast<float>(Engine::Screen::Height())};
            // The catcher must be the topmost hit, or the tap would go to a tile or button and
            // prove nothing about clearing the marks.
            const Engine::Node* hit = Engine::EventSystem::Current().Raycast(p);
            if (feedback->ChoiceAt(p) == nullptr && hit != nullptr && hit->Name() == "PlaceChoiceCatcher") {
                away = p;
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);
    Tap(away);
    EXPECT_FALSE(feedback->HasChoices()) << "a tap elsewhere clears the marks";
    EXPECT_EQ(Engine::Node::Find("PlaceChoice"), nullptr);
    EXPECT_TRUE(InHand(several, tile)) << "and lays nothing";
    EXPECT_EQ(Match()->tilesCollections.MovementsDone().size(), laid);

    // Marked again; a tap on the last place lays the tile there, not at the first.
    Tap(ScreenOf(several->GetNode()));
    ASSERT_GT(feedback->Choices().size(), 1u);
    // Copies, because laying the tile empties the list they come from.
    const Validation chosen = feedback->Choices().back();
    const Validation first = feedback->Choices().front();
    // If the first and last choice agreed in both, the comparison at the end could not tell which
    // mark was used.
    ASSERT_TRUE(first.TileOnBoard != chosen.TileOnBoard || first.BoardTileUsed != chosen.BoardTileUsed);
    // Marks share the index of their choices, so this is the mark of chosen.
    const Engine::Node* mark = feedback->_choiceMarks[feedback->Choices().size() - 1];
    ASSERT_TRUE(mark->ActiveInHierarchy());
    Tap(ScreenOf(mark), 2.0);
    EXPECT_FALSE(feedback->HasChoices());
    EXPECT_FALSE(InHand(several, tile));
    const auto& board = Match()->tilesCollections.MovementsDone();
    ASSERT_GT(board.size(), laid);
    // The computer may have answered within the 2 seconds, so the tile is sought at index laid,
    // not at the back.
    EXPECT_EQ(board[laid], tile) << "the move went through the match";
    // Joined where that mark was, not where the first one was (a bend of the line may move the
    // tile on once it is down, so the join is compared, not the spot).
    ASSERT_TRUE(tile->MovementValidation.has_value());
    EXPECT_EQ(tile->MovementValidation->TileOnBoard, chosen.TileOnBoard);
    EXPECT_EQ(tile->MovementValidation->BoardTileUsed, chosen.BoardTileUsed);
    EXPECT_EQ(tile->MovementValidation->InteractTileUsed, chosen.InteractTileUsed);
}

TEST_F(HandPlayTest, WhatAHandTileShowsWhileItIsHandled) {
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    ASSERT_TRUE(WaitForHumanTurn());
    auto* feedback = Engine::Node::Find("PlayFeedback")->GetComponent<View::PlayFeedbackView>();
    const Engine::Node* band = Engine::Node::Find("ReleaseBand");
    EXPECT_EQ(band, nullptr) << "the release band shows only while a tile is lifted";
    EXPECT_EQ(feedback->EndsText().rfind("Open ends ", 0), 0u) << feedback->EndsText();

    // Lifted over a place it joins: the band at the bottom and what the move would score.
    View::DominoTileView* playable = PlayableHandTile();
    ASSERT_NE(playable, nullptr);
    const Validation join = Places(playable).front();
    Engine::EventSystem& events = Engine::EventSystem::Current();
    const Engine::Vector2 from = ScreenOf(playable->GetNode());
    // Aims at the laid tile it joins, not at the free spot beside it.
    const Engine::Vector2 to = ScreenOf(join.TileOnBoard->GetNode());
    events.PointerDown(from);
    StepFrame(kFrame);
    // Moves by quarters of the way, a frame each, and keeps the pointer down, so the checks below
    // see the tile still lifted.
    for (int i = 1; i <= 4; ++i) {
        events.PointerMove(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / 4.0f));
        StepFrame(kFrame);
    }
    // Searched again, since the pointer from before is the null of a band not yet made.
    band = Engine::Node::Find("ReleaseBand");
    ASSERT_NE(band, nullptr);
    Engine::Vector3 corners[4];
    band->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    // Corner 0 lies on the bottom edge and corner 1 above it: the band fills the lowest fifth, 0
    // to 192 at a height of 960.
    EXPECT_NEAR(ScreenOf(corners[0]).y, 0.0f, 1.0f);
    EXPECT_NEAR(ScreenOf(corners[1]).y, 0.2f * static_cast<float>(Engine::Screen::Height()), 2.0f);
    EXPECT_NE(feedback->EndsText().find(" > "), std::string::npos) << feedback->EndsText();
    events.PointerUp(to);
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(Engine::Node::Find("ReleaseBand"), nullptr);
}

TEST_F(HandPlayTest, ARefusedDropSaysWhy) {
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    ASSERT_TRUE(WaitForHumanTurn());
    View::DominoTileView* stuck = TileWithPlaces(0);
    ASSERT_NE(stuck, nullptr) << "this deal leaves a tile that fits nowhere";
    Controller::DominoTileWorld* tile = stuck->TileWorld;
    ASSERT_FALSE(PlayToBoard(stuck));
    EXPECT_TRUE(InHand(stuck, tile));
    const Engine::Node* line = Engine::Node::Find("PlayMessage");
    ASSERT_NE(line, nullptr) << "a short line says why";
    const std::string text = line->FindChild("Text")->GetComponent<Engine::Text>()->GetText();
    // Compared with Describe, so that a new wording of the reason needs no change here.
    EXPECT_EQ(text, Model::Describe(Model::Refusal::NoMatchingEnd)) << "the match's reason";
}

TEST_F(HandPlayTest, TheLastTileOfEachSideIsMarked) {
    View::DominoTileView* opening = PlayableHandTile();
    Controller::DominoTileWorld* mine = opening->TileWorld;
    ASSERT_TRUE(PlayToBoard(opening));
    ASSERT_TRUE(WaitForHumanTurn());
    const auto& laid = Match()->tilesCollections.MovementsDone();
    ASSERT_GE(laid.size(), 2u) << "the computer laid a tile";
    // The turn has just come back to the human, so the newest tile is the computer's.
    Controller::DominoTileWorld* theirs = laid.back();
    for (const auto& [name, tile] :
         {std::pair{"LastPlayerMove", mine}, std::pair{"LastComputerMove", theirs}}) {
        const Engine::Node* mark = Engine::Node::Find(name);
        ASSERT_NE(mark, nullptr) << name;
        EXPECT_NEAR(mark->Position().x, tile->GetNode()->Position().x, 1e-3f) << name;
        EXPECT_NEAR(mark->Position().y, tile->GetNode()->Position().y, 1e-3f) << name;
    }
}

TEST_F(HandPlayTest, ABigHandStaysReadable) {
    // The human opens the double six and the computer's one fit leaves the human nothing that takes a
    // 5 or a 6, in hand or in the boneyard: the draws that make the hand big are all allowed.
    SetPosition({{6, 6}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {0, 1}},
                {{6, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}},
                {{0, 2}, {0, 3}, {0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}});
    View::DominoTileView* doubleSix = nullptr;
    for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
        // Only the 6-6 adds up to 12.
        if (view->TileWorld->Model.UpValue + view->TileWorld->Model.DownValue == 12) {
            doubleSix = view;
        }
    }
    ASSERT_NE(doubleSix, nullptr);
    ASSERT_TRUE(PlayToBoard(doubleSix));
    ASSERT_TRUE(WaitForHumanTurn());
    ASSERT_EQ(PlayableHandTile(), nullptr);
    for (int i = 0; i < 6; ++i) {
        // Fetched anew each time, as every draw takes the front tile away. Of 8 tiles in the hand
        // one is laid and 6 are drawn, which makes the 13 counted below.
        const auto& boneyard = Match()->tilesCollections.Boneyard();
        ASSERT_FALSE(boneyard.empty());
        Match()->AddTileFromBoneyard(Owner::Player1, boneyard.front());
    }
    StepSeconds(2.0, kFrame);
    std::vector<ScreenBox> boxes;
    for (const View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
        boxes.push_back(BoxOnScreen(view->GetNode()));
    }
    ASSERT_EQ(boxes.size(), 13u);
    // Left to right.
    std::sort(boxes.begin(), boxes.end(), [](const ScreenBox& a, const ScreenBox& b) {
        // The left edge decides; the other edges only settle ties.
        return std::tie(a.left, a.bottom, a.right, a.top) < std::tie(b.left, b.bottom, b.right, b.top);
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Two opposite corners are enough for the whole box, and half a pixel inwards lets a tile
        // touch the window's edge.
        EXPECT_TRUE(InsideWindow(Engine::Vector2{boxes[i].left + 0.5f, boxes[i].bottom + 0.5f}) &&
                    InsideWindow(Engine::Vector2{boxes[i].right - 0.5f, boxes[i].top - 0.5f}))
            << "tile " << i;
        EXPECT_GT(boxes[i].right - boxes[i].left, 0.045f * static_cast<float>(Engine::Screen::Width()))
            << "big enough to read";
        // With the boxes sorted, clear neighbours mean that no two tiles overlap; the last has no
        // next one.
        if (i + 1 < boxes.size()) {
            EXPECT_LE(boxes[i].right, boxes[i + 1].left + 0.5f)
                << "tile " << i << " is not covered by the next";
        }
    }
}

}  // namespace
