/*
 * Tests the how-to-play pager and the content of its pages. The first tests drive a hand-built
 * panel by steps, by a tap and by hiding and showing it, and read the result back through Shown.
 * The later ones ask HowToPlayPages for page data, check its text and pictures, and build single
 * pages under the same panel to inspect the resulting nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "MenuViewFixture.h"
#include "domino/view/mainmenu/HowToPlayControllerView.h"
#include "domino/view/mainmenu/HowToPlayDotView.h"
#include "domino/view/mainmenu/HowToPlayPages.h"
#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMarkup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Node;
using VornTemplates::Domino::View::HowToPlayControllerView;
using VornTemplates::Domino::View::HowToPlayDotView;
using VornTemplates::Domino::View::HowToPlayPages;

// Three pages with a row of three dots under them; page 0 is the one the scene leaves visible.
class HowToPlayTest : public MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        panel = MakeRect("HowToPlay", {1000.0f, 1600.0f}, canvas);
        pager = panel->AddComponent<HowToPlayControllerView>();
        for (int i = 0; i < 3; ++i) {
            Node* page = MakeRect("Page" + std::to_string(i), {900.0f, 1200.0f}, panel, {0.0f, 100.0f});
            page->SetActive(i == 0);
            pager->_panelsHowToPlay.push_back(page);

            // The dots stand at x = -150, 0 and 150. With a width of 60 they leave gaps of 90, so
            // a tap at the centre of one cannot land on its neighbour.
            Node* dotNode =
                MakeRect("Dot" + std::to_string(i), {60.0f, 60.0f}, panel, {-150.0f + 150.0f * i, -700.0f});
            dotNode->AddComponent<Engine::Image>();
            auto* dot = dotNode->AddComponent<HowToPlayDotView>();
            dot->Button = dotNode->AddComponent<Engine::Button>();
            dot->_selectedObj = MakeRect("Mark", {40.0f, 40.0f}, dotNode);
            // The mark covers the middle 40 x 40 of the dot, just where Click presses. It takes no
            // raycasts, so the press reaches the dot's own image and button.
            dot->_selectedObj->AddComponent<Engine::Image>()->RaycastTarget(false);
            // Dots start hidden, so finding them active later proves that the pager switched them
            // on.
            dotNode->SetActive(false);
            pager->_dots.push_back(dot);
        }
        // Pages and dots are all in the pager's lists before its first frame runs.
        StepFrame();
    }

    // The page shown and the dot marked, as "page/dot"; -1 for none or more than one.
    std::string Shown() const {
        return std::to_string(OnlyActive(pager->_panelsHowToPlay)) + "/" + std::to_string(MarkedDot());
    }
    static int OnlyActive(const std::vector<Node*>& nodes) {
        int found = -1;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i]->ActiveSelf()) {
                // The first active node stores its index and any further one turns the result into
                // -2. That value differs from the initial -1 on purpose: with three active nodes
                // found goes 0, -2, -2, whereas a reset to -1 would let the third pass as the only
                // one.
                found = found == -1 ? static_cast<int>(i) : -2;
            }
        }
        return found < -1 ? -1 : found;
    }
    // Gathers the mark nodes so that OnlyActive can judge them like pages. It reads each mark's
    // own active flag, whether or not the dot above it is active.
    int MarkedDot() const {
        std::vector<Node*> marks;
        for (HowToPlayDotView* dot : pager->_dots) {
            marks.push_back(dot->_selectedObj);
        }
        return OnlyActive(marks);
    }

    Node* panel = nullptr;
    HowToPlayControllerView* pager = nullptr;
};

TEST_F(HowToPlayTest, StepsStopAtEitherEnd) {
    EXPECT_EQ(Shown(), "0/0");
    struct Step {
        int value;
        const char* shown;
    };
    // Steps past an end must leave the position alone, not just the picture. After the refused +1
    // on page 2, the closing -1 has to reach page 1; a position that had run on to 3 would come
    // back to 2 instead.
    const Step steps[] = {{-1, "0/0"}, {+1, "1/1"}, {+1, "2/2"}, {+1, "2/2"}, {-1, "1/1"}};
    for (const Step& step : steps) {
        pager->OnButtonChangeHowToPlayPanel(step.value);
        EXPECT_EQ(Shown(), step.shown) << "after " << step.value;
    }
}

TEST_F(HowToPlayTest, ATapOnADotJumpsToItsPage) {
    for (HowToPlayDotView* dot : pager->_dots) {
        EXPECT_TRUE(dot->GetNode()->ActiveSelf());
    }
    // Jumps from page 0 straight to page 2, which single steps could not do, and so tells a jump
    // from a step forward.
    Click(pager->_dots[2]->GetNode());
    EXPECT_EQ(Shown(), "2/2");
    EXPECT_EQ(pager->currentPanel, 2);
}

TEST_F(HowToPlayTest, ReopeningShowsThePageLastViewed) {
    pager->OnButtonChangeHowToPlayPanel(+1);
    // A frame runs in the hidden state and another after showing, so whatever the pager does on
    // being hidden or shown has happened before the check.
    panel->SetActive(false);
    StepFrame();
    panel->SetActive(true);
    StepFrame();
    EXPECT_EQ(Shown(), "1/1");
}

// The pages quote the match's own target and countdown, and every pictured tile is a real picture.
// The text wraps between styled runs: a run that opens with punctuation would start a line with it.
TEST_F(HowToPlayTest, NoLineCanStartWithPunctuation) {
    for (const auto& page : HowToPlayPages::Pages({})) {
        for (const Engine::TextRun& run : Engine::TextMarkup::Parse(page.text)) {
            // Only a line break may have empty text. The assertion ends the test here, which also
            // keeps front() below from being called on an empty string.
            ASSERT_FALSE(run.text.empty() && !run.lineBreak) << page.title;
            if (!run.lineBreak) {
                EXPECT_EQ(std::string(":;,.!?)").find(run.text.front()), std::string::npos)
                    << page.title << ": \"" << run.text << "\"";
            }
        }
    }
}

// The open ends are shown on a line of play: the two tiles lie on their sides, end to end, with the 5s
// touching and the 3 and the 2 at the ends.
TEST_F(HowToPlayTest, TheOpenEndsPictureIsALineOfPlay) {
    const auto pages = HowToPlayPages::Pages({});
    const auto& page = pages.at(1);
    ASSERT_TRUE(page.line);
    Node* built = HowToPlayPages::BuildPage(page, panel);
    StepFrame();
    const auto images = built->FindChild("Tiles")->GetComponentsInChildren<Engine::Image>();
    ASSERT_EQ(images.size(), 2u);
    // Corners 0 and 2 lie diagonally opposite, so their differences give width and height. The
    // absolute value is needed because turning a tile changes which of the two is further left or
    // lower.
    Engine::Vector3 left[4];
    Engine::Vector3 right[4];
    images[0]->GetNode()->GetComponent<Engine::RectTransform>()->GetWorldCorners(left);
    images[1]->GetNode()->GetComponent<Engine::RectTransform>()->GetWorldCorners(right);
    const float leftWidth = std::fabs(left[2].x - left[0].x);
    const float leftHeight = std::fabs(left[2].y - left[0].y);
    // A tile twice as long as it is wide gives a ratio of 2 on its side and 0.5 upright, so 1.5
    // separates the two clearly.
    EXPECT_GT(leftWidth, 1.5f * leftHeight) << "on its side";
    const float leftEnd = std::max({left[0].x, left[1].x, left[2].x, left[3].x});
    const float rightStart = std::min({right[0].x, right[1].x, right[2].x, right[3].x});
    // The tolerance is 1% of the tile's own width, so it holds whatever scale the canvas gives the
    // world units. Both a gap and an overlap beyond that fail.
    EXPECT_NEAR(leftEnd, rightStart, 0.01f * leftWidth) << "end to end";
}

TEST_F(HowToPlayTest, ThePagesTellThisGamesRules) {
    struct Case {
        int target;
        float countdown;
        const char* targetText;
        const char* countdownText;
    };
    // A countdown of whole minutes is told in minutes, 300 s as 5 minutes, while 90 s stays in
    // seconds.
    const Case cases[] = {{100, 300.0f, "100 points", "5 minutes"}, {150, 90.0f, "150 points", "90 seconds"}};
    for (const Case& c : cases) {
        VornTemplates::Domino::Controller::DominoSettings settings;
        settings.PointsEndMatch = c.target;
        settings.TimerSecsEndMatch = c.countdown;
        const auto pages = HowToPlayPages::Pages(settings);
        ASSERT_EQ(pages.size(), 4u);
        // The texts are joined, so each phrase may stand on any of the pages, but it must appear
        // in one piece, markup tags included.
        std::string all;
        for (const auto& page : pages) {
            all += page.text;
            EXPECT_FALSE(page.tiles.empty());
            for (const std::string& tile : page.tiles) {
                EXPECT_NE(Engine::Sprites::Get(tile), nullptr) << tile;
            }
        }
        EXPECT_NE(all.find(c.targetText), std::string::npos) << c.targetText;
        EXPECT_NE(all.find(c.countdownText), std::string::npos) << c.countdownText;
        EXPECT_NE(all.find("multiple of 5"), std::string::npos);
        EXPECT_NE(all.find("spinner counts once for every side still free"), std::string::npos);
        EXPECT_NE(all.find("Any other double at an end lies across the line and counts once"),
                  std::string::npos);
        // The other games, each by the rule that sets it apart.
        EXPECT_NE(all.find("<b>Draw</b> has no move points"), std::string::npos);
        EXPECT_NE(all.find("<b>Block</b> is Draw with no boneyard"), std::string::npos);
        // In this game a total scores one point for each five and each three it holds: 15 is three
        // fives and five threes, 3 + 5 = 8.
        EXPECT_NE(all.find("15 scores 8"), std::string::npos);
        EXPECT_NE(all.find("played to 61"), std::string::npos);
    }

    const auto page = HowToPlayPages::Pages({}).front();
    Node* built = HowToPlayPages::BuildPage(page, panel);
    EXPECT_EQ(built->FindChild("Title")->GetComponent<Engine::Text>()->GetText(), page.title);
    const auto images = built->FindChild("Tiles")->GetComponentsInChildren<Engine::Image>();
    // The counts must agree before the loop, which uses one index for both lists and so also
    // checks that the pictures keep the order of the page data.
    ASSERT_EQ(images.size(), page.tiles.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->GetSprite(), Engine::Sprites::Get(page.tiles[i])) << page.tiles[i];
    }
}

}  // namespace
