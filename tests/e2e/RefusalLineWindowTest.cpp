// The line that says why something the player tried was turned away, as a player sees it with an ad
// banner: after a drop, a tap and a key press on a tile that fits nowhere, after a draw the match
// refuses (Space, a tap on the boneyard) and after a try out of turn, the match's own reason reads over
// the table, inside the window and clear of the hand, the boneyard and the banner, and it goes again
// after a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/MatchOptions.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/Refusal.h"
#include "domino/model/match/Variant.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/KeyboardSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"

namespace {

namespace View = VornTemplates::Domino::View;
namespace Model = VornTemplates::Domino::Model;
using Model::Owner;

// A match in a window of the given size with the house banner, at a set position on the human's turn:
// the double six opens and the computer's only fit is 6|3; then 3|4 takes the 3, and 1|2 shows neither
// a 6 nor a 3.
class RefusalLineScene : public KeyboardSceneFixture {
protected:
    void OpenAt(std::pair<int, int> size, Model::Variant variant) {
        sizeName = std::to_string(size.first) + "x" + std::to_string(size.second);
        if (!OpenWindow(size.first, size.second)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        UseHouseAds();
        LoadScene();
        VornTemplates::Domino::Controller::MatchOptions::StoreVariant(variant);
        StartMatch();
        ASSERT_EQ(Match()->MatchModel().GameRules().variant, variant);
        SetPosition({{6, 6}, {1, 2}, {3, 4}}, {{6, 3}, {4, 4}}, {{0, 0}, {5, 5}, {0, 1}});
        ASSERT_TRUE(PlayToBoard(HandView(6, 6)));
        ASSERT_TRUE(WaitForHumanTurn(10.0));
        ASSERT_EQ(Match()->tilesCollections.MovementsDone().size(), 2u) << "6|6, then the computer's 6|3";
        refused = HandView(1, 2);
        ASSERT_NE(refused, nullptr);
    }

    static View::DominoTileView* HandView(int up, int down) {
        for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
            const auto& model = view->TileWorld->Model;
            if ((model.UpValue == up && model.DownValue == down) ||
                (model.UpValue == down && model.DownValue == up)) {
                return view;
            }
        }
        return nullptr;
    }
    static const Engine::Node* Line() { return Engine::Node::Find("PlayMessage"); }
    static bool LineShown() { return Line() != nullptr && Line()->ActiveInHierarchy(); }
    static std::string LineText() {
        return Line()->FindChild("Text")->GetComponent<Engine::Text>()->GetText();
    }
    bool InHand(const View::DominoTileView* view) const {
        const auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
        return std::find(hand.begin(), hand.end(), view->TileWorld) != hand.end();
    }
    static const Model::Match& MatchModel() { return Match()->MatchModel(); }

    // The line reads `text` and lies inside the window above the banner, with no hand tile, boneyard
    // tile or window over it. Its place on screen.
    ScreenBox ExpectTheLineInPlace(const std::string& text) {
        EXPECT_TRUE(LineShown());
        if (!LineShown()) {
            return {};
        }
        EXPECT_EQ(LineText(), text);
        const ScreenBox box = BoxOnScreen(Line());
        EXPECT_TRUE(InsideWindow(box)) << box;
        for (const View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
            EXPECT_FALSE(Overlap(box, BoxOnScreen(view->GetNode())))
                << "a hand tile lies over the line: " << view->GetNode()->Name() << " at "
                << BoxOnScreen(view->GetNode()) << ", the line at " << box;
        }
        // The panel may lie under the line (the line is drawn over it), but none of its tiles may.
        const Engine::Node* boneyard = Engine::Node::Find("BoneyardPanel");
        EXPECT_NE(boneyard, nullptr);
        for (const View::DominoTileView* view : Hands()->TilesUIBoneyard()) {
            EXPECT_FALSE(boneyard != nullptr && boneyard->ActiveInHierarchy() &&
                         Overlap(box, BoxOnScreen(view->GetNode())))
                << "the line hides a boneyard tile at " << BoxOnScreen(view->GetNode());
        }
        const Engine::Node* banner = Engine::Node::Find("HouseAdBanner");
        EXPECT_NE(banner, nullptr);
        if (banner != nullptr) {
            EXPECT_TRUE(banner->ActiveInHierarchy()) << "the test is about a screen with a banner";
            EXPECT_GE(box.bottom, BoxOnScreen(banner).top) << "the line is above the banner";
        }
        EXPECT_EQ(OpenPopup(), nullptr);
        return box;
    }

    // As above; its words show in a screenshot and are gone once the line has had its time.
    void ExpectTheLineOnScreen(const std::string& text, const std::string& shot) {
        const ScreenBox box = ExpectTheLineInPlace(text);
        const double shown =
            ScreenPixels::ShareIn(Shoot("refusal_" + shot + "_" + sizeName), box, ScreenPixels::Light);

        StepSeconds(View::PlayFeedbackView::kMessageSeconds + 0.2, kFrame);
        EXPECT_FALSE(LineShown()) << "the line goes after a while";
        const double gone =
            ScreenPixels::ShareIn(Shoot("refusal_" + shot + "_gone_" + sizeName), box, ScreenPixels::Light);
        // The words' light ink is what the line adds to that part of the screen.
        EXPECT_GT(shown, 0.02) << "the words show at " << box;
        EXPECT_LT(gone, shown / 4.0) << "the light in the line's place came from its words";
    }

    std::string sizeName;
    View::DominoTileView* refused = nullptr;
};

class RefusalLineWindowTest : public RefusalLineScene,
                              public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        RefusalLineScene::SetUp();
        OpenAt(GetParam(), Model::Variant::AllFives);
    }

    // The tile is back in the hand and the line reads the match's reason for it.
    void ExpectTheMatchReasonOnScreen(const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(InHand(refused)) << "the tile is back in the hand";
        const Model::Refusal reason =
            MatchModel().CheckPlayAnywhere(Owner::Player1, Match()->NumberOf(refused->TileWorld));
        EXPECT_EQ(reason, Model::Refusal::NoMatchingEnd);
        EXPECT_EQ(Model::Describe(reason), std::string("That tile fits no open end"));
        ExpectTheLineOnScreen(Model::Describe(reason), after);
    }
};

TEST_P(RefusalLineWindowTest, ADropATapAndAKeyOnATileThatFitsNowhereShowTheMatchReason) {
    ASSERT_FALSE(LineShown());
    const Engine::Vector2 board{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                static_cast<float>(Engine::Screen::Height()) * 0.55f};
    Drag(ScreenOf(refused->GetNode()), board, 0.3);
    ExpectTheMatchReasonOnScreen("drop");

    Tap(refused->GetNode(), 0.3);
    ExpectTheMatchReasonOnScreen("tap");

    auto* table = Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
    for (int i = 0; i < 10 && table->FocusedTile() != refused; ++i) {
        Key(Engine::KeyCode::RightArrow, 0.1);
    }
    ASSERT_EQ(table->FocusedTile(), refused);
    EXPECT_FALSE(LineShown()) << "moving the focus onto the tile says nothing yet";
    Key(Engine::KeyCode::Return, 0.3);
    ExpectTheMatchReasonOnScreen("enter");

    // The tile that fits is taken, and no line is shown for it.
    ASSERT_TRUE(PlayToBoard(HandView(3, 4), 0.3));
    EXPECT_FALSE(LineShown());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusalLineWindowTest, SupportedWindowSizes(), WindowSizeName);

// What the player tries, by a key or a finger.
enum class Try {
    SpaceKey,     // Space: take from the boneyard
    BoneyardTap,  // a tap on a tile of the boneyard panel, opened as the cheats' button opens it
    HandTap,      // a tap on a tile of the hand
    EnterKey,     // Enter on the focused hand tile
};

struct RefusedTry {
    const char* name;
    Model::Variant variant;
    bool computersTurn;  // tried while the computer is to move, before it has moved
    Try action;
    Model::Refusal reason;  // what the match says, and so what the line reads
};

// A row's name in a failure's message.
void PrintTo(const RefusedTry& row, std::ostream* out) {
    *out << row.name;
}

// A draw while 3|4 fits, a draw where nobody draws, and every way of trying out of turn.
const RefusedTry kRefusedTries[] = {
    {"SpaceWhileATileFits", Model::Variant::AllFives, false, Try::SpaceKey, Model::Refusal::TileFits},
    {"BoneyardTapWhileATileFits", Model::Variant::AllFives, false, Try::BoneyardTap,
     Model::Refusal::TileFits},
    {"SpaceInBlock", Model::Variant::Block, false, Try::SpaceKey, Model::Refusal::NoDrawing},
    {"SpaceOutOfTurn", Model::Variant::AllFives, true, Try::SpaceKey, Model::Refusal::NotYourTurn},
    {"BoneyardTapOutOfTurn", Model::Variant::AllFives, true, Try::BoneyardTap, Model::Refusal::NotYourTurn},
    {"HandTapOutOfTurn", Model::Variant::AllFives, true, Try::HandTap, Model::Refusal::NotYourTurn},
    {"EnterOutOfTurn", Model::Variant::AllFives, true, Try::EnterKey, Model::Refusal::NotYourTurn},
};

class RefusedTryWindowTest
    : public RefusalLineScene,
      public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, RefusedTry>> {
protected:
    void SetUp() override {
        RefusalLineScene::SetUp();
        OpenAt(std::get<0>(GetParam()), std::get<1>(GetParam()).variant);
    }

    // A boneyard tile a finger can reach: its middle in the window.
    static View::DominoTileView* ReachableBoneyardTile() {
        for (View::DominoTileView* view : Hands()->TilesUIBoneyard()) {
            if (view->TileWorld != nullptr && InsideWindow(ScreenOf(view->GetNode()))) {
                return view;
            }
        }
        return nullptr;
    }

    // What the match answers the try, asked the way the try asks it.
    Model::Refusal MatchAnswer(Try action, const View::DominoTileView* boneyardTile) const {
        switch (action) {
            case Try::SpaceKey:
                return MatchModel().CheckDraw(Owner::Player1);
            case Try::BoneyardTap:
                return MatchModel().CheckDraw(Owner::Player1, Match()->NumberOf(boneyardTile->TileWorld));
            case Try::HandTap:
            case Try::EnterKey:
                return MatchModel().CheckPlayAnywhere(Owner::Player1, Match()->NumberOf(refused->TileWorld));
        }
        return Model::Refusal::None;
    }
};

TEST_P(RefusedTryWindowTest, ARefusedDrawOrATryOutOfTurnShowsTheMatchReason) {
    const RefusedTry& row = std::get<1>(GetParam());
    if (row.computersTurn) {
        // The computer thinks for a while after the player's move has landed: the try comes then.
        View::DominoTileView* played = HandView(3, 4);
        PlayToBoard(played, 0.0);
        // The match's turn passes when the tile is dropped, the table's when it has landed.
        for (int frame = 0; frame < 40 && Match()->CurrentTurn() != Owner::Player2; ++frame) {
            StepFrame(kFrame);
        }
        ASSERT_EQ(MatchModel().Turn(), Owner::Player2);
        ASSERT_FALSE(InHand(played));
    }
    if (row.action == Try::EnterKey) {
        auto* table = Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
        for (int i = 0; i < 3 && table->FocusedTile() != refused; ++i) {
            Key(Engine::KeyCode::RightArrow, 0.1);
        }
        ASSERT_EQ(table->FocusedTile(), refused);
    }
    View::DominoTileView* boneyardTile = nullptr;
    if (row.action == Try::BoneyardTap) {
        VornTemplates::Domino::Controller::DependencyCache::BoneyardView()->Open();
        for (int frame = 0; frame < 20 && boneyardTile == nullptr; ++frame) {
            StepFrame(kFrame);
            boneyardTile = ReachableBoneyardTile();
        }
        StepSeconds(0.3, kFrame);
        ASSERT_NE(boneyardTile, nullptr) << "the open panel shows its tiles";
    }
    if (row.computersTurn) {
        ASSERT_EQ(MatchModel().Hand(Owner::Player2).size(), 1u) << "the computer has not moved yet";
        ASSERT_EQ(Match()->CurrentTurn(), Owner::Player2) << "the table shows the computer's turn";
    }
    const std::size_t boneyardBefore = MatchModel().Boneyard().size();
    const std::size_t handBefore = MatchModel().Hand(Owner::Player1).size();
    ASSERT_FALSE(LineShown());
    // The table as it was: while the computer is to move the screen changes after the line has gone
    // (its move, the panel coming in), so the words are told from what that place showed before.
    const Engine::PixelBuffer before = Shoot(std::string("refusal_") + row.name + "_before_" + sizeName);
    // Long enough for the line to be laid out where it shows, well short of the computer's pause.
    constexpr double kSettle = 0.3;
    const Model::Refusal answer = MatchAnswer(row.action, boneyardTile);
    EXPECT_EQ(answer, row.reason);
    switch (row.action) {
        case Try::SpaceKey:
            Key(Engine::KeyCode::Space, kSettle);
            break;
        case Try::EnterKey:
            Key(Engine::KeyCode::Return, kSettle);
            break;
        case Try::BoneyardTap:
            Tap(boneyardTile->GetNode(), kSettle);
            break;
        case Try::HandTap:
            Tap(refused->GetNode(), kSettle);
            break;
    }
    if (!row.computersTurn) {
        EXPECT_EQ(MatchModel().Boneyard().size(), boneyardBefore) << "nothing was drawn";
        EXPECT_EQ(MatchModel().Hand(Owner::Player1).size(), handBefore);
    }
    EXPECT_TRUE(InHand(refused)) << "the tile stays in the hand";
    const ScreenBox box = ExpectTheLineInPlace(Model::Describe(answer));
    const double shown = ScreenPixels::ShareIn(Shoot(std::string("refusal_") + row.name + "_" + sizeName),
                                               box, ScreenPixels::Light);
    const double was = ScreenPixels::ShareIn(before, box, ScreenPixels::Light);
    // The shortest sentence in the smallest window lights about 0.6 % of its box; an empty line none.
    EXPECT_GT(shown, 0.004) << "the words show at " << box;
    EXPECT_LT(was, shown / 4.0) << "the light in the line's place came from its words";
    StepSeconds(View::PlayFeedbackView::kMessageSeconds + 0.2, kFrame);
    EXPECT_FALSE(LineShown()) << "the line goes after a while";
}

std::string RefusedTryName(
    const ::testing::TestParamInfo<std::tuple<std::pair<int, int>, RefusedTry>>& info) {
    const std::pair<int, int> size = std::get<0>(info.param);
    return std::string(std::get<1>(info.param).name) + "_" + std::to_string(size.first) + "x" +
           std::to_string(size.second);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusedTryWindowTest,
                         ::testing::Combine(SupportedWindowSizes(), ::testing::ValuesIn(kRefusedTries)),
                         RefusedTryName);

}  // namespace
