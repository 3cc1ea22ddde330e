// How a game and a match end, as a player in a real window sees them: the winning tile lands and its
// points reach the scoreboard before the end-of-match window opens, with the same scores; a game's end
// holds its banner and the computer's revealed tiles until the player taps or 3 seconds pass.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/ScoreView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedTextView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Owner;

// The hold test takes two of its sizes from here by index: 0 has to stay the size it returns to,
// 540 by 960, and 3 the small one.
constexpr std::pair<int, int> kSizes[] = {{540, 960}, {320, 960}, {400, 900}, {320, 480}, {900, 700}};

class GameEndWindowTest : public WindowedMatchFixture {
protected:
    // Reads the text on the scoreboard, not the match's score, because the tests are about when
    // the player sees the points.
    static std::string Total(Owner owner) {
        auto* scores = Engine::Node::Find("ScoreView")->GetComponent<View::ScoreView>();
        return scores->GetTargetText(owner)->TotalScoreTxt->TextUI()->GetText();
    }
    static std::string Gain(Owner owner) {
        auto* scores = Engine::Node::Find("ScoreView")->GetComponent<View::ScoreView>();
        return scores->GetTargetText(owner)->NewScoreTxt->TextUI()->GetText();
    }
    // A hand tile that scores as the opening tile: its pips add up to a multiple of 5.
    static View::DominoTileView* ScoringOpener() {
        for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
            const int sum = view->TileWorld->Model.UpValue + view->TileWorld->Model.DownValue;
            // The sum must be above 0 because 0 % 5 is 0 too, and the double blank would pass as
            // scoring. A 6-4 gives 10 and is taken; a 6-3 gives 9 and is passed over.
            if (sum > 0 && sum % 5 == 0) {
                return view;
            }
        }
        return nullptr;
    }
    static bool Shows(const char* name) {
        const Engine::Node* node = Engine::Node::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // The end-of-match window from the first frame of its opening.
    static bool EndWindowShowing() {
        for (const auto& root : Engine::Runtime::Current().Roots()) {
            const auto* popup = root->GetComponent<View::PopupView>();
            // The null test comes first: a root without a PopupView has no title to read.
            if (popup != nullptr && root->ActiveInHierarchy() && popup->_textTitle->GetText() == "Victory!") {
                return true;
            }
        }
        return false;
    }
    static std::size_t BoardCount() { return Match()->tilesCollections.MovementsDone().size(); }

    // Empties the human's hand down to one tile and lays it: a domino, the computer's tiles to count.
    void Domino() {
        // A reference to the match's own deck, so its size falls with each RemoveTile; on a copy
        // the loop would not end.
        auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
        while (hand.size() > 1) {
            Match()->RemoveTile(Owner::Player1, hand.back());
        }
        // The views need time to follow the deck, since the next line takes the first view as the
        // one tile left.
        StepSeconds(1.0, kFrame);
        ASSERT_TRUE(PlayToBoard(Hands()->TilesUIPlayer1Views().front(), 0.5));
        ASSERT_TRUE(Shows("GameEndBanner"));
    }
    // The bonus count: seven tiles, each scaled, flown, scaled back and rested on.
    static double CountSeconds() {
        // Taken from the match's settings, so the wait follows a change of timing. With 0.2 s to
        // scale and 0.3 s to move, for example, a tile takes 0.2 + 0.6 + 0.5 = 1.3 s and the count
        // 0.5 + 9.1 + 0.2 = 9.8 s.
        const auto& s = Match()->_settings;
        return 0.5 + 7.0 * (s.timeScaleOnDominoFeedback + 2.0 * s.timeMoveOnDominoFeedback + 0.5) + 0.2;
    }
};

TEST_F(GameEndWindowTest, TheWinningPointsShowOnTheScoreboardBeforeTheEndWindowWithTheSameScores) {
    View::DominoTileView* opener = ScoringOpener();
    ASSERT_NE(opener, nullptr) << "the test's deal holds a tile that scores as it opens";
    const int points = opener->TileWorld->Model.UpValue + opener->TileWorld->Model.DownValue;
    // Leaves the opener to bring the total to exactly 105: a tile worth 10 starts from 95.
    Match()->Score().AddPoints(Owner::Player1, 105 - points);
    StepSeconds(2.0, kFrame);
    ASSERT_EQ(Total(Owner::Player1), std::to_string(105 - points));

    ASSERT_TRUE(PlayToBoard(opener, kFrame));
    bool gainShown = false;
    std::string totalWhenOpened;
    for (int frame = 0; frame < 200 && totalWhenOpened.empty(); ++frame) {
        // The gain is read before the step, so one that first appears in the frame that opens the
        // window does not count. An empty totalWhenOpened stands for a window not yet seen, and
        // the 200 frames bound the wait.
        gainShown = gainShown || Gain(Owner::Player1) == "+" + std::to_string(points);
        StepFrame(kFrame);
        if (EndWindowShowing()) {
            totalWhenOpened = Total(Owner::Player1);
        }
    }
    EXPECT_TRUE(gainShown) << "the move's points flew in before the window";
    EXPECT_EQ(totalWhenOpened, "105") << "the scoreboard had the final total when the window opened";
    StepSeconds(1.0, kFrame);
    View::PopupView* popup = OpenPopup("Victory!");
    ASSERT_NE(popup, nullptr);
    // rfind with position 0 only matches at the start; the rest of the description is left open.
    EXPECT_EQ(popup->_textDescription->GetText().rfind("You: 105<br>Computer: 0<br>", 0), 0u)
        << popup->_textDescription->GetText();
    for (const auto& [width, height] : kSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Resize(width, height);
        const Engine::PixelBuffer shot = Shoot("end_window_" + size);
        const ScreenBox box = BoxOnScreen(popup->_popupRoot);
        EXPECT_TRUE(InsideWindow(box)) << box;
        // The text can be set and still not be painted, so the title's gold is looked for in the
        // picture itself.
        EXPECT_GT(ScreenPixels::ShareIn(shot, BoxOnScreen(popup->_textTitle->GetNode()), ScreenPixels::Gold),
                  0.02)
            << "the title shows";
        EXPECT_EQ(Total(Owner::Player1), "105") << "behind the window the scoreboard keeps the end";
    }
}

TEST_F(GameEndWindowTest, ADominoHoldsTheBannerAndTheRevealedHandUntilATapOrThreeSeconds) {
    struct Case {
        const char* name;
        bool tap;
    };
    for (const Case c : {Case{"a tap goes on", true}, Case{"three seconds go on", false}}) {
        SCOPED_TRACE(c.name);
        if (BoardCount() > 0) {
            ASSERT_TRUE(WaitForHumanTurn(10.0));
        }
        Domino();
        // The count is over; the hold has begun (each resize lets a second pass).
        StepSeconds(CountSeconds(), kFrame);
        // The human's last tile still lies there; a new deal would have emptied the board.
        ASSERT_EQ(BoardCount(), 1u) << "no new deal yet";
        for (const auto& [width, height] : {kSizes[0], kSizes[3]}) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size);
            // A resize uses up a second of the hold, so the size the window already has is
            // skipped.
            if (Engine::Screen::Width() != width || Engine::Screen::Height() != height) {
                Resize(width, height);
            }
            ASSERT_TRUE(Shows("GameEndBanner")) << "the banner holds";
            const Engine::PixelBuffer shot = Shoot("domino_hold_" + size);
            const ScreenBox banner = BoxOnScreen(Engine::Node::Find("GameEndBanner"));
            EXPECT_TRUE(InsideWindow(banner)) << banner;
            EXPECT_GT(ScreenPixels::ShareIn(shot, banner, ScreenPixels::Gold), 0.03) << "the banner's words";
            const ScreenBox laid = BoxOf(Match()->tilesCollections.MovementsDone().front());
            for (const View::DominoTileView* tile : Hands()->TilesUIPlayer2Views()) {
                const ScreenBox box = BoxOnScreen(tile->GetNode());
                EXPECT_TRUE(InsideWindow(box)) << box;
                EXPECT_FALSE(Overlap(box, laid)) << "a revealed tile lies on the line";
                EXPECT_GT(ScreenPixels::ShareIn(shot, box, ScreenPixels::Ivory), 0.3) << "face up at " << box;
            }
        }
        Resize(540, 960);
        EXPECT_EQ(BoardCount(), 1u);
        // If the round began at 540 by 960, two resizes have used about 2 of the 3 seconds. The
        // tap way ends near 2.8 s, too early for the timeout to have dealt; the other passes 3 s
        // and ends near 3.5 s.
        if (c.tap) {
            // The middle of the 540 by 960 window, which is why the size is put back first.
            Tap(Engine::Vector2{270.0f, 480.0f}, 0.3);
        } else {
            StepSeconds(1.0, kFrame);
        }
        StepSeconds(0.5, kFrame);
        EXPECT_EQ(BoardCount(), 0u) << "the next game is dealt";
        EXPECT_FALSE(Shows("GameEndBanner"));
    }
}

}  // namespace
