// The line of play as a player sees it through whole games: after every move, at every window size the
// game supports, with the boneyard panel in or out, every laid tile lies in the band between the top
// row (scores, the computer's hand, the menu button) and the bottom rows (counters, hand, panel, ad
// banner), shows its face, lies over no other laid tile, and is big enough to read where the window has
// room for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AutoplayBot.h"
#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "support/BoardBandOnScreen.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;
namespace View = VornTemplates::Domino::View;

// The smallest short side, in pixels, at which a tile's pips still read.
constexpr float kReadableTile = 24.0f;
// A line that fills this share of the band's width or height could not be drawn any larger.
constexpr float kFilled = 0.8f;
// A line framed from further out than the starting view spans at least this share of the band's width
// or height: the rest is the air the camera leaves around it.
constexpr float kSpanned = 0.75f;
// Just past the starting view the line cannot span that much yet.
constexpr float kNearStart = 1.1f;
constexpr float kTolerance = 1.5f;

struct Case {
    int width, height;
    std::uint64_t seed;
};

std::string NameOf(const Case& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height) + "_seed" + std::to_string(c.seed);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c);
}

class LineOfPlayInViewTest : public GameSceneFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!OpenWindow(GetParam().width, GetParam().height)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        UseHouseAds();
        LoadScene();
        Engine::Random::Seed(GetParam().seed);
        Engine::Node::Create("Bot")->AddComponent<AutoplayBot>(3);
        startingSize = Engine::Node::Find("Main Camera")->GetComponent<Engine::Camera>()->OrthographicSize();
    }

    // The band the line must keep to, as the screen shows it now.
    static ScreenBox Band() { return BoardBandOnScreen(); }

    // What moves the picture: the camera, the panel, the last tile's slide.
    struct Pose {
        Engine::Vector3 camera;
        float size = 0.0f;
        Engine::Vector3 panel;
        Engine::Vector3 lastTile;
        std::size_t laid = 0;
        bool operator==(const Pose&) const = default;
    };
    Pose Now() const {
        Pose pose;
        pose.camera = Engine::Node::Find("Main Camera")->Position();
        pose.size = Engine::Node::Find("Main Camera")->GetComponent<Engine::Camera>()->OrthographicSize();
        pose.panel = Engine::Node::Find("BoneyardPanel")->Position();
        const auto& laid = Match()->tilesCollections.MovementsDone();
        pose.laid = laid.size();
        pose.lastTile = laid.empty() ? Engine::Vector3{} : laid.back()->GetNode()->Position();
        return pose;
    }
    // In play, between gestures: a lifted tile is the player's and may lie anywhere, and the end of a
    // game has its banner over the table.
    static bool OnTable(const Pose& pose) {
        const Engine::Node* gameEnd = Engine::Node::Find("GameEndBanner");
        return pose.laid > 0 && Match()->CurrentTurn() != static_cast<Model::Owner>(0) &&
               !Engine::HouseAdNetwork::Current().IsShowingFullScreenAd() &&
               !Engine::EventSystem::Current().IsPointerDown() &&
               (gameEnd == nullptr || !gameEnd->ActiveInHierarchy());
    }
    static bool PanelIn() {
        const auto* panel = Engine::Node::Find("BoneyardPanel")->GetComponent<View::DynamicPanelView>();
        return panel != nullptr && panel->IsOpen();
    }

    // Two tiles share more than an edge: neighbours in the line touch, rounded to the pixel.
    static bool DrawnOver(const ScreenBox& a, const ScreenBox& b) {
        const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
        const float along = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
        return across > 2.0f * kTolerance && along > 2.0f * kTolerance;
    }

    // Looks at the line on the screenshot; returns false when a look failed.
    void Look(int index) {
        const auto& laid = Match()->tilesCollections.MovementsDone();
        const ScreenBox band = Band();
        const Engine::PixelBuffer shot = Shoot(NameOf(GetParam()) + "_" + std::to_string(index % 4));
        const Engine::Node* cam = Engine::Node::Find("Main Camera");
        const std::string when = "after move " + std::to_string(laid.size()) +
                                 (PanelIn() ? ", panel in" : "") + ", band " + ToString(band) + " camera y " +
                                 std::to_string(cam->Position().y) + " size " +
                                 std::to_string(cam->GetComponent<Engine::Camera>()->OrthographicSize());
        ScreenBox line = BoxOf(laid.front());
        float shortest = 1e9f;
        std::vector<ScreenBox> drawn;
        for (const Controller::DominoTileWorld* tile : laid) {
            const ScreenBox box = BoxOf(tile);
            for (std::size_t other = 0; other < drawn.size(); ++other) {
                EXPECT_FALSE(DrawnOver(box, drawn[other]))
                    << tile->GetNode()->Name() << " at " << box << " lies over "
                    << laid[other]->GetNode()->Name() << " at " << drawn[other] << ", " << when;
            }
            drawn.push_back(box);
            line = {std::min(line.left, box.left), std::min(line.bottom, box.bottom),
                    std::max(line.right, box.right), std::max(line.top, box.top)};
            shortest = std::min({shortest, box.right - box.left, box.top - box.bottom});
            const ScreenBox inner{box.left + kTolerance, box.bottom + kTolerance, box.right - kTolerance,
                                  box.top - kTolerance};
            EXPECT_TRUE(Encloses(band, inner)) << tile->GetNode()->Name() << " at " << box << " " << when;
            EXPECT_GT(ScreenPixels::ShareIn(shot, box, ScreenPixels::Ivory), 0.25)
                << tile->GetNode()->Name() << " at " << box << " shows its face, " << when;
        }
        const bool filled = line.right - line.left >= kFilled * (band.right - band.left) ||
                            line.top - line.bottom >= kFilled * (band.top - band.bottom);
        // The camera draws back only as far as the line needs: once it is clearly further out than the
        // starting view, the line spans most of the band one way or the other.
        const bool fits = line.right - line.left >= kSpanned * (band.right - band.left) ||
                          line.top - line.bottom >= kSpanned * (band.top - band.bottom);
        const float size = cam->GetComponent<Engine::Camera>()->OrthographicSize();
        EXPECT_TRUE(fits || size <= kNearStart * startingSize)
            << "the line " << line << " spans little of the band with the camera drawn back to " << size
            << ", " << when;
        EXPECT_TRUE(shortest >= kReadableTile || filled)
            << "tiles " << shortest << " px across while the line " << line << " leaves room, " << when;
        ++looks;
        looksWithPanel += PanelIn() ? 1 : 0;
    }

    int looks = 0;
    int looksWithPanel = 0;
    float startingSize = 0.0f;
};

TEST_P(LineOfPlayInViewTest, EveryLaidTileStaysInTheBandWholeAndReadable) {
    // A minute and a half of play: several games, the panel in and out.
    Pose last = Now();
    std::size_t looked = 0;
    int still = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        StepFrame(kFrame);
        const Pose pose = Now();
        still = pose == last ? still + 1 : 0;
        last = pose;
        const bool onTable = OnTable(pose);
        if (onTable && still >= 2 && pose.laid != looked) {
            looked = pose.laid;
            Look(looks);
            if (HasFailure()) {
                return;
            }
        }
        if (pose.laid == 0) {
            looked = 0;
        }
    }
    // However the games went, one look with the panel in, slid in as when the player must draw.
    if (looksWithPanel == 0) {
        // On the player's turn the bot stops and the panel slides in, as when nothing fits.
        for (int frame = 0;
             frame < 2000 && !(OnTable(Now()) && Match()->CurrentTurn() == Model::Owner::Player1); ++frame) {
            StepFrame(kFrame);
        }
        Engine::Node::Destroy(Engine::Node::Find("Bot"));
        Controller::DependencyCache::BoneyardView()->Open();
        StepSeconds(2.0, kFrame);
        ASSERT_TRUE(OnTable(Now()));
        Look(looks);
    }
    EXPECT_GE(looks, 10);
    EXPECT_GE(looksWithPanel, 1);
    RecordProperty("looks", looks);
    RecordProperty("looksWithPanel", looksWithPanel);
}

INSTANTIATE_TEST_SUITE_P(SizesAndSeeds, LineOfPlayInViewTest,
                         ::testing::Values(Case{540, 960, 1}, Case{540, 960, 2}, Case{320, 960, 3},
                                           Case{400, 900, 4}, Case{320, 480, 5}, Case{900, 700, 6},
                                           Case{540, 960, 7}, Case{900, 700, 8}, Case{540, 960, 22},
                                           Case{900, 700, 9}, Case{900, 700, 23}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
