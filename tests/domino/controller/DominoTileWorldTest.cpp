/*
 * Exercises a domino piece standing in the scene: its slide to a place on the board, the report it
 * makes on arrival, the parent node and picture it gets for a place, its shadow, and the anchor
 * points it offers to neighbours. A played tile goes through validation, then the match board,
 * then a turn and a slide. The logic state changes at once, while the report and the sound wait
 * until simulated time has been stepped past the slide. Recording doubles registered in the
 * service locator catch both, so they must be registered before a tile is played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/TileWorldRootHandler.h"
#include "domino/controller/shadow/ITileShadowUI.h"
#include "domino/controller/shadow/ITileShadowWorld.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BoardFixture.h"
#include "support/doubles/RecordingDominoController.h"
#include "support/doubles/RecordingSoundController.h"

namespace {

using VornTemplates::Domino::Controller::AudioID;
using VornTemplates::Domino::Controller::IDominoController;
using VornTemplates::Domino::Controller::ISoundController;
using VornTemplates::Domino::Controller::ITileShadowUI;
using VornTemplates::Domino::Controller::MovementValidatorController;
using VornTemplates::Domino::Model::DirTileUsed;
using VornTemplates::Domino::Model::Owner;
using VornTemplates::Domino::Model::ServiceLocator;
using VornTemplates::Domino::Model::TileFacing;
using VornTemplates::Domino::Model::TilePlace;

// Keeps what the last reported move was, on top of counting.
class MoveRecordingController : public RecordingDominoController {
public:
    // The base call comes first because it keeps the movementsAdded count that the tests read.
    // Without it a report would set the last move but still look like none had arrived.
    void AddMovement(DominoTileWorld* boardToken, DominoTileWorld* move, Owner owner) override {
        RecordingDominoController::AddMovement(boardToken, move, owner);
        lastBoardToken = boardToken;
        lastMove = move;
        lastOwner = owner;
    }
    DominoTileWorld* lastBoardToken = nullptr;
    DominoTileWorld* lastMove = nullptr;
    // Starts as Player1, so a test that wants to prove the owner was passed on has to play a tile
    // of Player2.
    Owner lastOwner = Owner::Player1;
};

// Compares component by component with a small tolerance, since a position reached by sliding or
// by dividing through a scale can carry float rounding. Exact equality is kept for values that are
// stored or assigned directly.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class DominoTileWorldTest : public BoardFixture {
protected:
    // The base fixture is set up first, then the doubles replace whatever controllers the locator
    // held for these two interfaces. The match double is a component and so needs a node of its
    // own, while the sound double is a plain member of the fixture.
    void SetUp() override {
        BoardFixture::SetUp();
        match = Engine::Node::Create("Match")->AddComponent<MoveRecordingController>();
        ServiceLocator::Instance().Set<IDominoController>(match);
        ServiceLocator::Instance().Set<ISoundController>(&sound);
    }

    // The hand drag's order of play for a validated tile: the match plays it, the piece turns and slides.
    void Play(const Validation& validation, bool callback) {
        // A failed ASSERT returns from this helper alone and not from the calling test, so the
        // tile is neither turned nor slid but the test's later checks still run. Playing comes
        // before the slide because the board must accept the move first.
        ASSERT_TRUE(matchBoard.Play(validation));
        DominoTileWorld* tile = validation.TileInteraction;
        tile->SetRotation(validation.Direction);
        tile->SetOnBoard(validation, callback, TilePlace::Board);
    }

    // Gives the name of the sprite now on the renderer. A renderer without a sprite yields an
    // empty name, so a comparison fails with a readable message instead of dereferencing null.
    static std::string ShownPicture(const DominoTileWorld* tile) {
        const Engine::Sprite* sprite = tile->Renderer()->GetSprite();
        return sprite != nullptr ? sprite->Name() : "";
    }

    MoveRecordingController* match = nullptr;
    RecordingSoundController sound;
};

// Follows one move from validation to arrival. (6|3) joins (5|3) by the 3 that both carry on their
// down side, so both down sides become used and the 6 stays open.
TEST_F(DominoTileWorldTest, APlayedTileTurnsSlidesAndReportsOnlyWhenItArrives) {
    DominoTileWorld* first = MakeTile(5, 3);
    LayFirst(first);
    DominoTileWorld* played = MakeTile(6, 3);
    // Starting in the opponent's stack makes the later parent and place checks meaningful, because
    // the tile has to leave that root for the board.
    roots->SetRoot(TilePlace::Player2Stack, played);
    played->TileOwner = Owner::Player2;

    const Validation validation = MovementValidatorController::GetValidatedPosition(played, first);
    ASSERT_TRUE(validation.IsValidated);
    ASSERT_EQ(validation.Direction, TileFacing::Down);  // case O: (6|3) below the board tile, 3 upwards
    Play(validation, true);

    // The logic is settled at once; the picture and the report follow.
    EXPECT_EQ(played->GetNode()->Parent(), board);
    EXPECT_EQ(played->Model.Place, TilePlace::Board);
    ASSERT_TRUE(played->MovementValidation.has_value());
    EXPECT_EQ(played->MovementValidation->TileOnBoard, first);
    ASSERT_NE(matchBoard.LaidOf(played), nullptr);
    EXPECT_TRUE(matchBoard.LaidOf(played)->uses.DownUsed());
    EXPECT_TRUE(matchBoard.LaidOf(first)->uses.DownUsed());
    EXPECT_EQ(matchBoard.LaidOf(played)->openValue, 6);

    // Three quarters of the slide time has passed, so the tile is still on its way and neither the
    // report nor the sound may have come.
    StepSeconds(played->Model.TimeMovement * 0.75);
    EXPECT_EQ(match->movementsAdded, 0);
    EXPECT_TRUE(sound.played.empty());

    // Half a second more covers the last quarter of the slide as long as TimeMovement is at most 2
    // seconds. A longer slide would need a longer step here.
    StepSeconds(0.5);
    EXPECT_EQ(match->movementsAdded, 1);
    EXPECT_EQ(match->lastBoardToken, first);
    EXPECT_EQ(match->lastMove, played);
    EXPECT_EQ(match->lastOwner, Owner::Player2);
    EXPECT_EQ(sound.played, std::vector<AudioID>{AudioID::PUTONBOARD});
    ExpectNear(played->GetNode()->LocalPosition(), validation.Position);
    // Facing Down is half a turn about z, which brings the 3 of (6|3) to the top, against the
    // board tile.
    ExpectNear(played->GetNode()->EulerAngles(), {0.0f, 0.0f, 180.0f});
}

// Plays the same kind of move with the callback flag off: the tile still slides to its validated
// place, but neither the match nor the sound controller hears of it.
TEST_F(DominoTileWorldTest, APlacementWithoutCallbackNeverReports) {
    DominoTileWorld* first = MakeTile(5, 3);
    LayFirst(first);
    DominoTileWorld* played = MakeTile(5, 1);
    Play(MovementValidatorController::GetValidatedPosition(played, first), false);
    StepSeconds(1.0);
    EXPECT_EQ(match->movementsAdded, 0);
    EXPECT_TRUE(sound.played.empty());
    ExpectNear(played->GetNode()->LocalPosition(), played->MovementValidation->Position);
}

// The new target is stored before any time passes and is compared exactly, while the node gets
// there by sliding and is compared with a tolerance. Moving a tile that is already laid is not a
// new move, so nothing is reported.
TEST_F(DominoTileWorldTest, SetPositionKeepsTheNewPlaceAndSlidesThere) {
    DominoTileWorld* tile = MakeTile(2, 2);
    LayFirst(tile);
    tile->SetPosition({1.5f, 2.0f, 0.0f});
    EXPECT_EQ(tile->MovementValidation->Position, (Engine::Vector3{1.5f, 2.0f, 0.0f}));
    StepSeconds(0.5);
    ExpectNear(tile->GetNode()->LocalPosition(), {1.5f, 2.0f, 0.0f});
    EXPECT_EQ(match->movementsAdded, 0);
}

// Sends one tile through the roots in turn, so each step starts from what the previous one left
// behind. Place, parent, picture and facing are checked where the root is expected to change them.
TEST_F(DominoTileWorldTest, TheRootsSortTilesByOwnerAndPlace) {
    DominoTileWorld* tile = MakeTile(1, 4);

    // Either owner goes to the human's stack root; only the opponent's place uses its own root.
    roots->SetRoot(Owner::Player2, tile);
    EXPECT_EQ(tile->GetNode()->Parent(), rootPlayer);
    EXPECT_EQ(tile->Model.Place, TilePlace::Player1Stack);
    EXPECT_EQ(ShownPicture(tile), "tile_1_4");

    // Turned away from Up on purpose: otherwise the check that the root sets the facing back to Up
    // would pass without any reset.
    tile->SetRotation(TileFacing::Left);
    roots->SetRoot(TilePlace::Player2Stack, tile);
    EXPECT_EQ(tile->GetNode()->Parent(), rootAI);
    EXPECT_EQ(tile->Model.Place, TilePlace::Player2Stack);
    EXPECT_EQ(ShownPicture(tile), "tile_back");
    EXPECT_EQ(tile->RotationHandler.Rotation, TileFacing::Up);

    tile->SetRotation(TileFacing::Down);
    roots->SetRoot(TilePlace::Boneyard, tile);
    EXPECT_EQ(tile->GetNode()->Parent(), rootBoneyard);
    EXPECT_EQ(tile->Model.Place, TilePlace::Boneyard);
    EXPECT_EQ(tile->RotationHandler.Rotation, TileFacing::Up);

    // The board is scaled; the tile keeps its size and its place on screen.
    board->LocalScale({2.0f, 2.0f, 1.0f});
    // Read before the parent changes. On a board scaled by 2 a tile at world x = 3 needs local x =
    // 1.5 to stay where it is; z is not divided because the board's z scale is 1. Dividing by the
    // scale alone holds for a board node that is unrotated at the origin.
    const Engine::Vector3 onScreen = tile->GetNode()->Position();
    roots->SetRoot(TilePlace::Board, tile);
    EXPECT_EQ(tile->GetNode()->Parent(), board);
    EXPECT_EQ(tile->GetNode()->LocalScale(), Engine::Vector3::One());
    ExpectNear(tile->GetNode()->LocalPosition(), {onScreen.x / 2.0f, onScreen.y / 2.0f, onScreen.z});

    tile->SetRotation(TileFacing::Right);
    // Unlike the board root, this one does not keep the place on screen: the tile snaps to the
    // root's own origin.
    roots->SetRoot(TilePlace::InitMatch, tile);
    EXPECT_EQ(tile->GetNode()->Parent(), rootInit);
    EXPECT_EQ(tile->GetNode()->LocalPosition(), Engine::Vector3{});
    EXPECT_EQ(tile->Model.Place, TilePlace::InitMatch);
    EXPECT_EQ(tile->RotationHandler.Rotation, TileFacing::Up);
}

// SetOwner changes the owner, the place and the picture together. It shows the face even for
// Player2, whereas SetRoot with Player2Stack shows the back, so the two calls are not
// interchangeable.
TEST_F(DominoTileWorldTest, OwnerAndPictures) {
    DominoTileWorld* tile = MakeTile(0, 6);
    tile->SetBlankSprite();
    EXPECT_EQ(ShownPicture(tile), "tile_back");
    tile->SetOwner(Owner::Player2);
    EXPECT_EQ(tile->TileOwner, Owner::Player2);
    EXPECT_EQ(tile->Model.Place, TilePlace::Player2Stack);
    EXPECT_EQ(ShownPicture(tile), "tile_0_6");
    tile->SetOwner(Owner::Player1);
    EXPECT_EQ(tile->Model.Place, TilePlace::Player1Stack);

    ASSERT_NE(tile->GetInitSprite(), nullptr);
    EXPECT_EQ(tile->GetInitSprite()->Name(), "tile_0_6");
    // Shows that nothing has been logged so far, so the single line expected below must come from
    // the tile without a picture name.
    EXPECT_TRUE(DebugLines().empty());

    TileModel faceless = MakeModel(1, 1);
    // With no picture name the lookup returns null and logs. The exact comparison below also shows
    // that making such a tile and asking for its sprite write one line between them, not two.
    faceless.Visual.clear();
    EXPECT_EQ(MakeTile(faceless)->GetInitSprite(), nullptr);
    EXPECT_EQ(DebugLines(), std::vector<std::string>{"Data.Visual not found."});
}

// The shadow is a child placed in the tile's local space, so its offset has to turn against the
// tile to keep falling downwards on screen. For Down, local (0, 0.05) turned by 180 degrees
// becomes (0, -0.05).
TEST_F(DominoTileWorldTest, TheShadowDrawsBehindAndFallsBelowTheTileInEveryFacing) {
    DominoTileWorld* tile = MakeTile(2, 5);
    Engine::Node* shadow = tile->ShadowRoot();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), -1);
    EXPECT_EQ(shadow->LocalPosition(), (Engine::Vector3{0.0f, -0.05f, 0.0f}));  // set up facing Up

    // The order matters: the tile starts facing Up, so beginning with Right makes every entry a
    // real change, and ending with Up sets the stage for the repeated facing tested below.
    const std::pair<TileFacing, Engine::Vector3> offsets[] = {{TileFacing::Right, {0.05f, 0.0f, 0.0f}},
                                                              {TileFacing::Down, {0.0f, 0.05f, 0.0f}},
                                                              {TileFacing::Left, {-0.05f, 0.0f, 0.0f}},
                                                              {TileFacing::Up, {0.0f, -0.05f, 0.0f}}};
    for (const auto& [facing, offset] : offsets) {
        tile->SetRotation(facing);
        EXPECT_EQ(shadow->LocalPosition(), offset);
    }

    // The same facing again tells no listener but still puts the shadow back in its place.
    int heard = 0;
    tile->RotationHandler.AddListener([&heard](TileFacing) { ++heard; });
    // Moved off its place so that the next call has something to restore; otherwise the final
    // check would pass even if SetRotation did nothing.
    shadow->LocalPosition({});
    tile->SetRotation(TileFacing::Up);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(shadow->LocalPosition(), (Engine::Vector3{0.0f, -0.05f, 0.0f}));
}

// The shadow hears of a turn through the tile's rotation handler and passes the matching distance
// to its callback.
TEST_F(DominoTileWorldTest, AHandTileShadowFollowsItsFacingAndIgnoresAMissingEffect) {
    DominoTileWorld* tile = MakeTile(2, 5);
    Engine::Vector2 distance;
    ITileShadowUI shadow([&distance](Engine::Vector2 value) { distance = value; }, tile->RotationHandler);
    // Listens to the same handler but has no callback, so both the tile's turn to Left and the
    // direct call further down must pass without trying to invoke one.
    ITileShadowUI missing({}, tile->RotationHandler);
    tile->SetRotation(TileFacing::Left);
    EXPECT_EQ(distance.x, -7.0f);
    EXPECT_EQ(distance.y, 1.0f);
    missing.SetRotation(TileFacing::Down);
    tile->RotationHandler.Dispose();  // the shadows above go before the tile
}

TEST_F(DominoTileWorldTest, AnchorsAreOffsetsFromTheTilesLocalPosition) {
    // Long size 2 x 0.5 = 1, short size 1 x 0.5 = 0.5.
    Engine::Node* node = Engine::Node::Create("Scaled", board);
    // Collider, scale and position are all set before the tile component is added, so it finds its
    // node complete. The test builds the node by hand because it needs a scale and a place of its
    // own.
    node->AddComponent<Engine::SpriteRenderer>();
    node->AddComponent<Engine::BoxCollider2D>()->Size({1.0f, 2.0f});
    node->LocalScale({0.5f, 0.5f, 1.0f});
    node->LocalPosition({2.0f, -1.0f, 0.5f});
    DominoTileWorld* tile = node->AddComponent<DominoTileWorld>(MakeModel(1, 2));
    const auto& helper = tile->PositionHelper;
    EXPECT_FLOAT_EQ(helper.sizeY, kLong);
    EXPECT_FLOAT_EQ(helper.sizeX, kShort);

    // A place away from the origin, with a z other than 0, exposes an anchor that forgets to add
    // the tile's position or drops its depth.
    const Engine::Vector3 at{2.0f, -1.0f, 0.5f};
    // With long size 1 and short size 0.5, 1.0 is the distance between centres of two tiles lying
    // end to end, and 0.75 = 0.5 + 0.25 is that of an end touching a long side. Go by the numbers
    // and not the names: GetPosUpLeft gives a point to the right, and GetPosUpRight one to the
    // left.
    const std::pair<Engine::Vector3, Engine::Vector3> anchors[] = {
        {helper.GetPosRight(false), {1.0f, 0.0f, 0.0f}},
        {helper.GetPosRight(true), {0.75f, 0.0f, 0.0f}},
        {helper.GetPosLeft(false), {-1.0f, 0.0f, 0.0f}},
        {helper.GetPosLeft(true), {-0.75f, 0.0f, 0.0f}},
        {helper.GetPosUp(), {0.0f, 1.0f, 0.0f}},
        {helper.GetPosDown(), {0.0f, -1.0f, 0.0f}},
        {helper.GetPosUpForEqual(), {0.0f, 0.75f, 0.0f}},
        {helper.GetPosDownForEqual(), {0.0f, -0.75f, 0.0f}},
        {helper.GetPosUpLeft(), {0.75f, 0.25f, 0.0f}},
        {helper.GetPosDownRight(), {0.75f, 0.25f, 0.0f}},
        {helper.GetPosUpRight(), {-0.75f, 0.25f, 0.0f}},
        {helper.ReorderToDownRight(), {0.25f, -0.75f, 0.0f}},
        {helper.GetPosDownToRight(), {0.25f, -0.75f, 0.0f}},
        {helper.ReorderToDownLeft(), {-0.25f, -0.75f, 0.0f}},
        {helper.GetPosDownToLeft(), {-0.25f, -0.75f, 0.0f}},
    };
    for (std::size_t k = 0; k < std::size(anchors); ++k) {
        // Adds the row index to a failure message, since the comparison itself sits in a shared
        // helper.
        SCOPED_TRACE(k);
        ExpectNear(anchors[k].first, at + anchors[k].second);
    }
}

}  // namespace
