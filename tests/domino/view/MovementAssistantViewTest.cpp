#include "domino/view/game/MovementAssistantView.h"

#include <gtest/gtest.h>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/HandFixture.h"
#include "domino/view/game/DominoTileView.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "support/doubles/RecordingDominoController.h"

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

// The same board (1|4, then 4|6 on its 4: the ends show 1 and 6) under the other rules: the hint points
// at the move the rules value most, worked out here by hand.
TEST_F(MovementAssistantViewTest, InTheOtherVariantsTheHintSpeaksTheirScoring) {
    namespace Model = VornTemplates::Domino::Model;
    DominoTileWorld* first = MakeTile(1, 4);
    LayFirst(first);
    ASSERT_TRUE(Lay(MakeTile(4, 6), first).IsValidated);
    struct Case {
        Model::Variant variant;
        int up0, down0, up1, down1;
        int hinted;  // which of the two hand tiles
    };
    const Case cases[] = {
        // 6|5 on the 6 leaves 1 + 5 = 6, two threes; 1|2 on the 1 leaves 2 + 6 = 8, nothing.
        {Model::Variant::FivesAndThrees, 6, 5, 1, 2, 0},
        // 1|0 on the 1 leaves 0 + 6 = 6, two threes; the heavier 6|4 on the 6 leaves 1 + 4 = 5, one five.
        {Model::Variant::FivesAndThrees, 1, 0, 6, 4, 0},
        // All Fives keeps its hint: the earliest laid tile, 1|4, takes 1|2.
        {Model::Variant::AllFives, 6, 5, 1, 2, 1},
        // Where hands are counted the heaviest tile that fits goes: 6|5 (11 pips) before 1|0.
        {Model::Variant::Draw, 1, 0, 6, 5, 1},
        {Model::Variant::Block, 1, 0, 6, 5, 1},
    };
    int index = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(Model::VariantTitle(c.variant));
        match->rules = Model::Rules::For(c.variant);
        const Tiles hand =
            DealToHuman({MakeModel(c.up0, c.down0, index), MakeModel(c.up1, c.down1, index + 1)});
        index += 2;
        hint->HelperPredictionMovement();
        EXPECT_TRUE(hint->HelpIsActive());
        EXPECT_EQ(hint->TargetTile(), ViewOf(hand[static_cast<std::size_t>(c.hinted)])->GetNode());
        collections.GetPlayerDeck(VornTemplates::Domino::Model::Owner::Player1).clear();
    }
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
