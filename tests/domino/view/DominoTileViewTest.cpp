/*
 * Drives the dragging of hand tiles through simulated presses, moves and releases, and checks what
 * the player sees and what the match is told. A press lifts the tile's view into the drag layer,
 * moves highlight the nearest board tile that accepts it, and the release either plays that join
 * or sends the view back to its slot. The tests read the results from scene nodes and from
 * recorders for sound, match and assistant, whose counters add up over a whole test. Screen points
 * are worked out from node positions, so tiles must be in place before a point is taken.
 */
#include "domino/view/game/DominoTileView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/HandFixture.h"
#include "domino/view/game/DominoTileUIDragging.h"
#include "domino/view/game/PreviewTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/doubles/RecordingDominoController.h"

namespace {
using VornTemplates::Domino::Controller::AudioID;
using VornTemplates::Domino::Model::TileFacing;
using VornTemplates::Domino::Model::TilePlace;

// Where the highlight lies while it is hidden; finding it here means that no join is shown.
const Engine::Vector3 kParked{100.0f, 100.0f, 100.0f};

// Allows 0.001 on each axis, because positions that pass through camera conversion or movement
// over several frames are not exact.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}
}  // namespace

// Adds a small board with two open ends to the hand fixture, so that a dragged tile can have a
// choice of joins.
class TileDragTest : public HandFixture {
protected:
    // (1|2) opens the board and is shut in by (2|3) and (1|4), whose ends 3 and 4 stay open.
    void LayThreeTiles() {
        first = MakeTile(1, 2);
        LayFirst(first);
        ASSERT_TRUE(Lay(threeEnd = MakeTile(2, 3), first).IsValidated);
        ASSERT_TRUE(Lay(fourEnd = MakeTile(1, 4), first).IsValidated);
    }

    // The match sound is played once for each newly highlighted join, so this count tells how
    // often the highlight moved to another join.
    int Matches() const {
        return static_cast<int>(std::count(sound.played.begin(), sound.played.end(), AudioID::TILEMATCH));
    }

    // A screen point in the direction of `tile` from the board's origin, `factor` times as far.
    static Engine::Vector2 Beyond(const DominoTileWorld* tile, float factor) {
        // Scales the world position itself, so it works only for a tile away from the origin. A
        // tile at (0, 1, 0) with factor 4 gives the screen point of (0, 4, 0).
        return ScreenOfWorld(tile->GetNode()->Position() * factor);
    }

    DominoTileWorld* first = nullptr;
    DominoTileWorld* threeEnd = nullptr;
    DominoTileWorld* fourEnd = nullptr;
};

TEST_F(TileDragTest, TheNearestTileThatTakesTheDraggedOneIsHighlightedAndTheLastOneIsPlayed) {
    LayThreeTiles();
    // (3|4) fits both the open 3 and the open 4, so the finger's position alone decides which join
    // is highlighted.
    DominoTileWorld* tile = DealToHuman({MakeModel(3, 4, 20)})[0];
    Engine::Node* view = ViewOf(tile)->GetNode();

    Press(ScreenOf(view));
    EXPECT_EQ(view->Parent(), dragLayer);
    EXPECT_EQ(assistant.hidden, 1);

    const Engine::Vector2 overThree = ScreenOf(threeEnd->GetNode());
    MoveTo(overThree);
    Engine::Vector3 finger = Engine::Camera::Main()->ScreenToWorldPoint({overThree.x, overThree.y, 0.0f});
    // The conversion is wanted for x and y only; the dragged view is expected in the plane z = 0.
    finger.z = 0.0f;
    ExpectNear(view->Position(), finger);
    const Engine::Vector3 threeAt = threeEnd->GetNode()->LocalPosition();
    // The highlight takes the board tile's x and y but sits at z = -3, its own depth.
    ExpectNear(preview->GetNode()->LocalPosition(), {threeAt.x, threeAt.y, -3.0f});
    EXPECT_EQ(Matches(), 1);

    // A move of 12 pixels keeps the same nearest tile, so the highlight must not be announced a
    // second time.
    MoveTo(overThree + Engine::Vector2{12.0f, 12.0f});
    EXPECT_EQ(Matches(), 1) << "the same join again is no news";

    MoveTo(ScreenOf(fourEnd->GetNode()));
    const Engine::Vector3 fourAt = fourEnd->GetNode()->LocalPosition();
    ExpectNear(preview->GetNode()->LocalPosition(), {fourAt.x, fourAt.y, -3.0f});
    EXPECT_EQ(Matches(), 2);
    EXPECT_EQ(ViewOf(tile)->RotationHandler.Rotation, tile->RotationHandler.Rotation);

    // Well past the four end, far from every tile, and above the band.
    const Engine::Vector2 far = Beyond(fourEnd, 4.0f);
    // 384 is a fifth of a screen 1920 high. Below that line the release would put the tile back,
    // and the test would no longer show that the last highlighted join is played.
    ASSERT_GT(far.y, 384.0f);
    Release(far);
    ASSERT_EQ(match->tilesRemoved, 1);
    ASSERT_TRUE(tile->MovementValidation.has_value());
    // Nothing lies under the finger at this point, so the join can come only from the last
    // highlight, the four end.
    EXPECT_EQ(tile->MovementValidation->TileOnBoard, fourEnd);
    EXPECT_EQ(tile->Model.Place, TilePlace::Board);
    EXPECT_EQ(preview->GetNode()->LocalPosition(), kParked);
    EXPECT_EQ(assistant.timersStarted, 1);

    // The model and the chosen join are checked right after the release; the node's parent and
    // position are checked once half a second of frames has moved it to the board.
    StepSeconds(0.5);
    EXPECT_EQ(tile->GetNode()->Parent(), board);
    ExpectNear(tile->GetNode()->LocalPosition(), tile->MovementValidation->Position);
    EXPECT_EQ(match->movementsAdded, 1);
}

TEST_F(TileDragTest, ANearerTileThatDoesNotTakeTheDraggedOneIsPassedOver) {
    LayThreeTiles();
    DominoTileWorld* tile = DealToHuman({MakeModel(3, 6, 20)})[0];
    Press(ScreenOf(ViewOf(tile)->GetNode()));
    // The finger is exactly over the open 4, but (3|6) fits only the open 3. The search must test
    // the fit before it compares distances; taking the nearest tile first would find no join at
    // all.
    MoveTo(ScreenOf(fourEnd->GetNode()));
    const Engine::Vector3 threeAt = threeEnd->GetNode()->LocalPosition();
    ExpectNear(preview->GetNode()->LocalPosition(), {threeAt.x, threeAt.y, -3.0f});
}

TEST_F(TileDragTest, TheHighlightTurnsAQuarterOverASidewaysTile) {
    const std::vector<std::pair<TileFacing, float>> cases = {{TileFacing::Up, 0.0f},
                                                             {TileFacing::Down, 0.0f},
                                                             {TileFacing::Right, 90.0f},
                                                             {TileFacing::Left, 90.0f}};
    DominoTileWorld* tile = DealToHuman({MakeModel(4, 6, 20)})[0];
    for (const auto& [facing, angle] : cases) {
        ClearBoard();
        DominoTileWorld* boardTile = MakeTile(4, 5);
        // The match board and the scene are filled separately: this line makes the end available
        // to the rules, the next puts the node where the finger will look for it.
        matchBoard.PutOnLine(boardTile, facing, {}, false);
        PutOnBoard(boardTile, {0.5f, 0.25f, 0.0f}, facing);
        // Clears the highlight left by the previous case, so that each angle is the result of its
        // own drag.
        preview->Hide();
        Press(ScreenOf(ViewOf(tile)->GetNode()));
        MoveTo(ScreenOf(boardTile->GetNode()));
        EXPECT_NEAR(preview->GetNode()->EulerAngles().z, angle, 1e-3f) << static_cast<int>(facing);
        EXPECT_EQ(preview->GetNode()->LocalPosition(), (Engine::Vector3{0.5f, 0.25f, -3.0f}));
        // Letting go over the hand row plays nothing, so the same tile is back in the hand for the
        // next case.
        Release(ScreenOf(handRow));
    }
}

TEST_F(TileDragTest, TheFirstTileOfTheGameOpensTheBoardAtTheOriginUnasked) {
    DominoTileWorld* tile = DealToHuman({MakeModel(3, 5, 20), MakeModel(0, 1, 2)})[0];
    Press(ScreenOf(ViewOf(tile)->GetNode()));
    MoveTo({540.0f, 1000.0f});
    Release({540.0f, 1000.0f});
    ASSERT_EQ(match->tilesRemoved, 1);
    ASSERT_TRUE(tile->MovementValidation.has_value());
    const auto& opening = *tile->MovementValidation;
    EXPECT_TRUE(opening.IsValidated);
    EXPECT_EQ(opening.Direction, TileFacing::Up);
    EXPECT_EQ(opening.Position, Engine::Vector3{});
    // There is no neighbour to join, so the opening tile names itself as the tile on the board.
    EXPECT_EQ(opening.TileOnBoard, tile);
    // An empty board has no join to highlight, so no match sound is heard.
    EXPECT_EQ(Matches(), 0);
    StepSeconds(0.5);
    EXPECT_EQ(tile->GetNode()->Parent(), board);
    ExpectNear(tile->GetNode()->LocalPosition(), {});
    EXPECT_EQ(match->movementsAdded, 1);
}

// A press released where it began still ends the drag: a tile that fits nowhere goes back instead of
// hanging in the drag layer.
TEST_F(TileDragTest, ATapPutsATileThatFitsNowhereBackInItsSlot) {
    LayFirst(MakeTile(6, 6));
    const Tiles tiles = DealToHuman({MakeModel(3, 5, 20), MakeModel(0, 1, 2)});
    Engine::Node* view = ViewOf(tiles[0])->GetNode();
    // The slot must be read before the press, which moves the view to another parent and so
    // changes what its local position means.
    const Engine::Vector3 slot = view->LocalPosition();
    const Engine::Vector2 at = ScreenOf(view);
    Press(at);
    Release(at);
    StepFrame();
    EXPECT_FALSE(ViewOf(tiles[0])->Drag()->IsDragging());
    EXPECT_EQ(view->Parent(), handRow);
    ExpectNear(view->LocalPosition(), slot);
    EXPECT_EQ(match->tilesRemoved, 0);
    // The assistant's timer starts again even though nothing was played, as the press had hidden
    // the assistant.
    EXPECT_EQ(assistant.timersStarted, 1);
}

TEST_F(TileDragTest, ATileHeldWhileTheTableIsClearedStaysInThePool) {
    DominoTileWorld* tile = DealToHuman({MakeModel(3, 5, 20)})[0];
    DominoTileView* view = ViewOf(tile);
    Press(ScreenOf(view->GetNode()));
    // Clears the table in the middle of the drag. The move and release that still arrive must
    // neither pull the view out of the pool nor play its tile.
    hands->ResetTiles();
    MoveTo({540.0f, 1000.0f});
    Release({540.0f, 1000.0f});
    EXPECT_FALSE(view->Drag()->IsDragging());
    EXPECT_EQ(view->GetNode()->Parent(), hands->GetNode());
    EXPECT_EQ(match->tilesRemoved, 0);
}

TEST_F(TileDragTest, PressesInTheComputersTurnOrOnItsTilesLiftNothing) {
    struct Case {
        Owner turn;
        Owner tileOwner;
    };
    for (const Case c : {Case{Owner::Player2, Owner::Player1}, Case{Owner::Player1, Owner::Player2}}) {
        hands->ResetTiles();
        DominoTileWorld* tile = DealToHuman({MakeModel(3, 5, 20)})[0];
        // The tile is dealt to the human first and only then given its owner, so that even the
        // computer's tile lies in the hand row where a press can reach it.
        tile->TileOwner = c.tileOwner;
        match->currentTurn = c.turn;
        Engine::Node* view = ViewOf(tile)->GetNode();
        const Engine::Vector3 at = view->Position();
        Press(ScreenOf(view));
        MoveTo({540.0f, 1000.0f});
        EXPECT_EQ(view->Parent(), handRow);
        EXPECT_EQ(view->Position(), at);
        Release({540.0f, 1000.0f});
        EXPECT_EQ(match->tilesRemoved, 0);
        // The counter is never reset between the two cases, so zero shows that neither press got
        // as far as hiding the assistant.
        EXPECT_EQ(assistant.hidden, 0);
    }
}

TEST_F(TileDragTest, ATapOnABoneyardTileWhileDrawingIsAllowedDrawsItAndDragsNothing) {
    // The board's match deals every piece not laid to the human, so it would refuse any draw (a tile
    // fits the empty line): here no match is asked, and the open panel alone lets the tap draw. A draw
    // the match refuses is shown, in a window, by RefusedTryWindowTest.
    match->board = nullptr;
    boneyardView.canTakeTiles = true;
    Tiles boneyard = MakeTiles({MakeModel(1, 2, 10), MakeModel(3, 4, 11)});
    for (DominoTileWorld* tile : boneyard) {
        tile->Model.Place = TilePlace::Boneyard;
    }
    hands->SetBoneyardTiles(boneyard);
    StepFrame();
    Engine::Node* view = ViewOf(boneyard[1])->GetNode();
    const Engine::Vector3 at = view->Position();
    Press(ScreenOf(view));
    // The draw happens on the press itself; the move and release that follow must change nothing.
    EXPECT_EQ(match->tilesFromBoneyard, 1);
    MoveTo({540.0f, 1000.0f});
    EXPECT_EQ(view->Position(), at);
    EXPECT_EQ(view->Parent(), boneyardPanel);
    Release({540.0f, 1000.0f});
    EXPECT_EQ(match->tilesRemoved, 0);
}

// One release height on one screen, and whether the tile should be played from there.
struct BandCase {
    int screenHeight;
    float releaseY;
    bool plays;
};

class TileReleaseBandTest : public TileDragTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(TileReleaseBandTest, OnlyAReleaseAboveTheBottomFifthPlaysTheTile) {
    const BandCase c = GetParam();
    // The size must be set before any tile is placed, because slots and screen points are worked
    // out from it.
    Engine::Screen::SetSize(1080, c.screenHeight);
    StepFrame();
    DominoTileWorld* boardTile = MakeTile(1, 2);
    LayFirst(boardTile);
    DominoTileWorld* tile = DealToHuman({MakeModel(2, 5, 20)})[0];
    Engine::Node* view = ViewOf(tile)->GetNode();
    const Engine::Vector3 slot = view->LocalPosition();
    Press(ScreenOf(view));
    MoveTo(ScreenOf(boardTile->GetNode()));
    // Makes sure that a join is highlighted in each case, so the height of the release alone
    // decides the outcome.
    ASSERT_EQ(Matches(), 1);
    Release({540.0f, c.releaseY});
    EXPECT_EQ(match->tilesRemoved, c.plays ? 1 : 0);
    if (!c.plays) {
        EXPECT_EQ(view->Parent(), handRow);
        ExpectNear(view->LocalPosition(), slot);
        EXPECT_EQ(preview->GetNode()->LocalPosition(), kParked);
    }
}

// The edge itself still belongs to the band: 1920 / 5 = 384 goes back and 385 plays. The height
// 1001 does not divide evenly (200.2), and there 200 goes back and 201 plays.
INSTANTIATE_TEST_SUITE_P(Screens, TileReleaseBandTest,
                         ::testing::Values(BandCase{1920, 384.0f, false}, BandCase{1920, 385.0f, true},
                                           BandCase{1001, 200.0f, false}, BandCase{1001, 201.0f, true}));
