/*
 * Follows the hint that points a waiting player to a tile that can be played. The hand fixture
 * supplies the table, the hand and the pointer input, and set-up swaps its recording hint for the
 * real one. Tests lay and deal tiles, start the timer, step through the quiet time and see whether
 * the marker is parked far off or stands over the right tile.
 */
#include "domino/view/game/MovementAssistantView.h"

#include <gtest/gtest.h>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/HandFixture.h"
#include "domino/view/game/DominoTileView.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace {
namespace View = VornTemplates::Domino::View;
// Where the marker waits while there is nothing to show. The tests compare it exactly, so it must
// match the view's own parking place.
const Engine::Vector3 kAway{9999.0f, 9999.0f, 0.0f};
}  // namespace

class MovementAssistantViewTest : public HandFixture {
protected:
    void SetUp() override {
        HandFixture::SetUp();
        // The real hint instead of the fixture's recording one.
        VornTemplates::Domino::Model::ServiceLocator::Instance().Remove<View::IMovementAssistant>();
        // The marker hangs under the canvas, so its offset above a tile is scaled by the canvas.
        Engine::Node* marker = Engine::Node::Create("Hint", canvas);
        markerRect = marker->AddComponent<Engine::RectTransform>();
        hint = Engine::Node::Create("MovementAssistant")
                   ->AddComponent<View::MovementAssistantView>(
                       VornTemplates::Domino::Controller::DominoSettings{}, markerRect);
        StepFrame();
    }

    Engine::Vector3 Marker() const { return markerRect->GetNode()->Position(); }
    // The default offset is 100 interface units above the tile: the canvas's scale makes world units.
    bool ShowsOver(const DominoTileWorld* tile) const {
        const float unit = markerRect->GetNode()->Parent()->LossyScale().y;
        const Engine::Vector3 expected = ViewOf(const_cast<DominoTileWorld*>(tile))->GetNode()->Position() +
                                         Engine::Vector3{0.0f, 100.0f * unit, 0.0f};
        // The squared distance is compared, so the marker may be off by less than a thousandth of
        // a world unit.
        return (Marker() - expected).SqrMagnitude() < 1e-6f;
    }

    Engine::RectTransform* markerRect = nullptr;
    View::MovementAssistantView* hint = nullptr;
};

TEST_F(MovementAssistantViewTest, AHintShowsAfterTenQuietSecondsStaysFiveAndComesBackTenLater) {
    LayFirst(MakeTile(1, 2));
    // The laid tile shows 1 and 2, so the 2 of this hand tile makes it playable.
    DominoTileWorld* tile = DealToHuman({MakeModel(2, 5, 20)})[0];
    EXPECT_EQ(Marker(), kAway);
    hint->StartAssistantTimer();
    // Checks at 9.9, 10.1, 14.9, 15.1, 24.9 and 25.1 s.
    StepSeconds(9.9);
    EXPECT_EQ(Marker(), kAway);
    StepSeconds(0.2);
    EXPECT_TRUE(ShowsOver(tile));
    StepSeconds(4.8);
    EXPECT_TRUE(ShowsOver(tile));
    StepSeconds(0.2);
    EXPECT_EQ(Marker(), kAway);
    StepSeconds(9.8);
    EXPECT_EQ(Marker(), kAway);
    StepSeconds(0.2);
    EXPECT_TRUE(ShowsOver(tile));
}

TEST_F(MovementAssistantViewTest, TheEarliestLaidTileThatTakesAHandTileDecides) {
    DominoTileWorld* first = MakeTile(1, 4);
    LayFirst(first);
    ASSERT_TRUE(Lay(MakeTile(4, 6), first).IsValidated);
    // The table is 1-4 followed by 4-6, open at 1 and 6. The first hand tile fits the 6 of the
    // later tile, the second fits the 1 of the earlier one. The earlier laid tile decides, so the
    // second hand tile is the target.
    const Tiles hand = DealToHuman({MakeModel(6, 2, 20), MakeModel(3, 1, 21)});
    hint->HelperPredictionMovement();
    EXPECT_TRUE(hint->HelpIsActive());
    EXPECT_EQ(hint->TargetTile(), ViewOf(hand[1])->GetNode());
}

TEST_F(MovementAssistantViewTest, NothingIsHintedBeforeTheFirstTileIsLaid) {
    DealToHuman({MakeModel(2, 5, 20)});
    hint->StartAssistantTimer();
    // Past the ten seconds after which a hint would show if a tile had been laid.
    StepSeconds(10.5);
    EXPECT_FALSE(hint->HelpIsActive());
    EXPECT_EQ(Marker(), kAway);
}

TEST_F(MovementAssistantViewTest, APressStopsTheWaitAndTheReleaseStartsItAfresh) {
    LayFirst(MakeTile(1, 2));
    const Tiles hand = DealToHuman({MakeModel(2, 5, 20), MakeModel(3, 6, 21)});
    DominoTileWorld* tile = hand[0];
    hint->StartAssistantTimer();
    StepSeconds(5.0);
    // A tap on the tile that fits nowhere: it goes back to the hand.
    const Engine::Vector2 at = ScreenOf(ViewOf(hand[1])->GetNode());
    Press(at);
    // Eleven seconds have now passed since the timer was started, so without the press the hint
    // would be up.
    StepSeconds(6.0);
    EXPECT_EQ(Marker(), kAway) << "no hint while the tile is held";
    Release(at);
    // Only the time since the release counts: still nothing at 9.8 s, and the hint is there at
    // 10.1 s.
    StepSeconds(9.8);
    EXPECT_EQ(Marker(), kAway);
    StepSeconds(0.3);
    EXPECT_TRUE(ShowsOver(tile));
}
