// The places a hand tile may go, as a player sees them well into a game, at every supported size with
// the ad banner: a tapped tile with more than one place rises out of the hand with a gold outline, and
// every place it marks lies whole inside the board's band (between the top row and the rows at the
// bottom), drawn where nothing covers it, the camera moving out to show it where the line fills the
// band, and a tap on it lays the tile there. The keyboard's preview of each place keeps to the band the
// same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AutoplayBot.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileUIDragging.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "support/BoardBandOnScreen.h"
#include "support/KeyboardSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;
namespace View = VornTemplates::Domino::View;

// A line long enough to reach the band's edges at some size.
constexpr std::size_t kLaidBeforeLooking = 8;
constexpr double kLongestSearch = 240.0;
// The camera's glide and zoom, and the tile's rise, with room to spare.
constexpr double kSettle = 1.3;
constexpr float kTolerance = 1.5f;

// A place's mark: the gold glow drawn around where the tile would lie.
bool MarkGlow(Engine::Color c) {
    return c.r > 0.8f && c.g > 0.45f && c.b < 0.45f && c.r > c.g;
}

class MarkedPlacesWindowTest : public KeyboardSceneFixture,
                               public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        KeyboardSceneFixture::SetUp();
        if (!OpenWindow(GetParam().first, GetParam().second)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        UseHouseAds();
        LoadScene();
        Engine::Random::Seed(11);
        Engine::Node::Create("Bot")->AddComponent<AutoplayBot>(3);
    }

    static std::string SizeName() {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }

    // The band the board keeps to, from the rows as the screen shows them now.
    static ScreenBox Band() { return BoardBandOnScreen(); }
    static ScreenBox Inner(const ScreenBox& box) {
        return {box.left + kTolerance, box.bottom + kTolerance, box.right - kTolerance, box.top - kTolerance};
    }
    // A tile lying at a place on the board, turned the way the join lays it.
    static ScreenBox PlaceBox(Engine::Vector3 at, bool sideways) {
        const Engine::Vector3 half =
            sideways ? Engine::Vector3{0.5f, 0.25f, 0.0f} : Engine::Vector3{0.25f, 0.5f, 0.0f};
        return BoxAround({ScreenOf(at - half), ScreenOf(at + half)});
    }
    static bool Sideways(const Controller::TileMovementValidation& join) {
        return join.Direction == Model::TileFacing::Left || join.Direction == Model::TileFacing::Right;
    }
    static std::vector<Engine::Node*> ShownMarks() {
        std::vector<Engine::Node*> marks;
        for (Engine::Node* mark : Engine::Node::Find("Board")->Children()) {
            if (mark->Name() == "PlaceChoice" && mark->ActiveInHierarchy()) {
                marks.push_back(mark);
            }
        }
        return marks;
    }
    static bool Quiet() {
        const Engine::Node* gameEnd = Engine::Node::Find("GameEndBanner");
        return Match()->CurrentTurn() == Model::Owner::Player1 &&
               !Engine::HouseAdNetwork::Current().IsShowingFullScreenAd() &&
               !Engine::EventSystem::Current().IsPointerDown() &&
               (gameEnd == nullptr || !gameEnd->ActiveInHierarchy()) && OpenPopup() == nullptr;
    }
    // A hand tile with two places or more, once the line is long; one whose places the band does not
    // show yet is taken first, as that is what the camera must answer. The bot is stopped there.
    View::DominoTileView* FindTileToTap() {
        std::optional<double> firstCandidate;
        for (double waited = 0.0; waited < kLongestSearch; waited += kFrame) {
            StepFrame(kFrame);
            if (Match()->tilesCollections.MovementsDone().size() < kLaidBeforeLooking || !Quiet()) {
                continue;
            }
            const ScreenBox band = Band();
            View::DominoTileView* candidate = nullptr;
            for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
                const std::vector<Controller::TileMovementValidation> places = view->Drag()->PlacesToJoin();
                if (places.size() < 2) {
                    continue;
                }
                const bool hidden = std::any_of(places.begin(), places.end(), [&band](const auto& join) {
                    return !Encloses(band, Inner(PlaceBox(join.Position, Sideways(join))));
                });
                if (hidden) {
                    cameraHadToMove = true;
                    Engine::Node::Destroy(Engine::Node::Find("Bot"));
                    return view;
                }
                candidate = candidate != nullptr ? candidate : view;
            }
            // A minute after the first tile with two places and nothing better: the one there now.
            if (candidate != nullptr && !firstCandidate.has_value()) {
                firstCandidate = waited;
            }
            if (candidate != nullptr && waited > *firstCandidate + 60.0) {
                Engine::Node::Destroy(Engine::Node::Find("Bot"));
                return candidate;
            }
        }
        return nullptr;
    }

    // Every mark shown lies whole in the band and shows its glow on the screenshot.
    void ExpectMarksInTheBand(const Engine::PixelBuffer& shot, std::size_t expected,
                              const std::string& when) {
        const std::vector<Engine::Node*> marks = ShownMarks();
        EXPECT_EQ(marks.size(), expected) << when;
        const ScreenBox band = Band();
        for (const Engine::Node* mark : marks) {
            const bool sideways = std::abs(mark->LocalEulerAngles().z) > 45.0f;
            const ScreenBox box = PlaceBox(mark->Position(), sideways);
            EXPECT_TRUE(Encloses(band, Inner(box)))
                << "mark at " << box << " outside the band " << band << ", " << when;
            EXPECT_GT(ScreenPixels::ShareIn(shot, box, MarkGlow, 0), 0.05)
                << "mark at " << box << " drawn where the player sees it, " << when;
        }
    }

    bool cameraHadToMove = false;
};

TEST_P(MarkedPlacesWindowTest, ATappedTileRisesOutlinedAndItsPlacesAndTheKeysPreviewsLieInTheBand) {
    View::DominoTileView* tile = FindTileToTap();
    ASSERT_NE(tile, nullptr) << "no hand tile with two places came up; laid "
                             << Match()->tilesCollections.MovementsDone().size() << ", quiet " << Quiet();
    RecordProperty("cameraHadToMove", cameraHadToMove ? 1 : 0);
    const std::size_t placeCount = tile->Drag()->PlacesToJoin().size();
    StepSeconds(0.3, kFrame);
    const ScreenBox resting = BoxOnScreen(tile->GetNode());
    const float cameraSize =
        Engine::Node::Find("Main Camera")->GetComponent<Engine::Camera>()->OrthographicSize();

    Tap(tile->GetNode(), kSettle);
    auto* feedback = Engine::Node::Find("PlayFeedback")->GetComponent<View::PlayFeedbackView>();
    ASSERT_TRUE(feedback->HasChoices()) << "the tap marked the places";
    const std::string when = "after the tap, " + SizeName();
    const Engine::PixelBuffer shot = Shoot("marked_places_" + SizeName());

    // The tile stands above its slot, outlined in gold, and still inside the window.
    EXPECT_EQ(feedback->LiftedTile(), tile->GetNode());
    const ScreenBox lifted = BoxOnScreen(tile->GetNode());
    EXPECT_GT(lifted.bottom, resting.bottom + 8.0f) << "rose from " << resting << " to " << lifted;
    EXPECT_NEAR(lifted.left, resting.left, 1.0f);
    EXPECT_TRUE(InsideWindow(lifted)) << lifted;
    const Engine::Node* outline = Engine::Node::Find("LiftedTileOutline");
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(outline->ActiveInHierarchy());
    const ScreenBox frame = BoxOnScreen(outline);
    EXPECT_TRUE(Encloses(frame, lifted)) << frame << " around " << lifted;
    // Along the frame's top bar (a few pixels thick at every size), every column shows its gold.
    const ScreenBox bar = BoxOnScreen(outline->FindChild("Top"));
    int goldColumns = 0;
    int columns = 0;
    for (int x = static_cast<int>(bar.left) + 6; x < static_cast<int>(bar.right) - 6; ++x, ++columns) {
        bool gold = false;
        for (int y = static_cast<int>(shot.Height() - bar.top) - 1;
             y <= static_cast<int>(shot.Height() - bar.bottom); ++y) {
            gold = gold || ScreenPixels::Gold(shot.Get(x, y));
        }
        goldColumns += gold ? 1 : 0;
    }
    EXPECT_GT(columns, 0);
    EXPECT_GE(goldColumns, columns * 9 / 10) << "outline at " << frame << ", bar " << bar;

    ExpectMarksInTheBand(shot, placeCount, when);
    if (cameraHadToMove) {
        const float now =
            Engine::Node::Find("Main Camera")->GetComponent<Engine::Camera>()->OrthographicSize();
        EXPECT_GT(now, cameraSize) << "the camera drew back to show the places";
    }

    // A tap on the table clears the marks: the tile is back in its slot and the outline gone.
    const ScreenBox band = Band();
    Tap(Engine::Vector2{band.left + 4.0f, band.top - 4.0f}, kSettle);
    EXPECT_FALSE(feedback->HasChoices());
    EXPECT_EQ(feedback->LiftedTile(), nullptr);
    EXPECT_NEAR(BoxOnScreen(tile->GetNode()).bottom, resting.bottom, 1.0f);
    EXPECT_FALSE(outline->ActiveInHierarchy());

    // The keys: the focus onto the tile, then each place previewed in turn.
    auto* table = Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
    for (int i = 0; i < 12 && table->FocusedTile() != tile; ++i) {
        Key(Engine::KeyCode::RightArrow, 0.1);
    }
    ASSERT_EQ(table->FocusedTile(), tile);
    for (std::size_t i = 0; i < placeCount; ++i) {
        Key(Engine::KeyCode::DownArrow, kSettle);
        const std::string keyed =
            "preview " + std::to_string(i + 1) + " of " + std::to_string(placeCount) + ", " + SizeName();
        const Engine::PixelBuffer keyShot = Shoot("key_preview_" + SizeName() + "_" + std::to_string(i));
        ExpectMarksInTheBand(keyShot, 1, keyed);
        const Engine::Node* joined = Engine::Node::Find("PreviewTile");
        ASSERT_NE(joined, nullptr);
        if (joined->ActiveInHierarchy()) {
            const bool sideways = std::abs(joined->LocalEulerAngles().z) > 45.0f;
            EXPECT_TRUE(Encloses(Band(), Inner(PlaceBox(joined->Position(), sideways))))
                << "the board tile it joins, " << keyed;
        }
    }

    // And within reach: tapped again, the tile's marks take a tap where they show, and the tile is
    // laid at the place tapped.
    Tap(tile->GetNode(), kSettle);
    const std::vector<Engine::Node*> marks = ShownMarks();
    ASSERT_EQ(marks.size(), placeCount);
    const Engine::Vector3 place = marks.back()->Position();
    Controller::DominoTileWorld* piece = tile->TileWorld;
    Tap(ScreenOf(place), 2.0);
    const auto& laid = Match()->tilesCollections.MovementsDone();
    ASSERT_FALSE(laid.empty());
    EXPECT_EQ(std::find(laid.begin(), laid.end(), piece) != laid.end(), true) << "the tile was laid";
    EXPECT_NEAR(piece->GetNode()->Position().x, place.x, 0.3f);
    EXPECT_NEAR(piece->GetNode()->Position().y, place.y, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MarkedPlacesWindowTest, SupportedWindowSizes(), WindowSizeName);

}  // namespace
