/*
 * Checks who holds which tile through a game: the deal, the hands and boneyard, the tiles still
 * open on the board, and the reset that gathers the set again. Most tests use the fixture's own
 * collections, which keep the tiles themselves. The last one attaches a match, after whose deal
 * the hands and boneyard are read from the match through a table that translates between pieces
 * and tile numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "domino/controller/tile/MatchTiles.h"
#include "domino/controller/tile/TileCollections.h"
#include "domino/model/IListExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/Match.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BoardFixture.h"
#include "support/doubles/RecordingTilesUICollectionsView.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;
using VornTemplates::Domino::Model::DirTileUsed;
using VornTemplates::Domino::Model::IListExtensions;
using VornTemplates::Domino::Model::Owner;
using VornTemplates::Domino::Model::ServiceLocator;
using VornTemplates::Domino::Model::TilePlace;
using VornTemplates::Domino::View::ITilesUICollectionsView;

class TileCollectionsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ServiceLocator::Instance().Set<ITilesUICollectionsView>(&view);
    }

    // Deals the shipped set with a fixed seed and returns the order the shuffle gave.
    Tiles Deal(std::uint64_t seed) {
        all = MakeShippedSet();
        Tiles expected = all;
        // Shuffling a copy and then seeding again lets the test know the order in advance. It
        // holds only as long as InitCollections starts from the same tile order and its shuffle is
        // the first thing to draw random numbers.
        Engine::Random::Seed(seed);
        IListExtensions::Shuffle(expected);
        collections.AllDominoWorldTiles(all);
        Engine::Random::Seed(seed);
        collections.InitCollections();
        return expected;
    }

    // Takes the tiles from first up to but not including last, so 0 to 7 is seven tiles.
    static Tiles Range(const Tiles& tiles, std::size_t first, std::size_t last) {
        return {tiles.begin() + static_cast<std::ptrdiff_t>(first),
                tiles.begin() + static_cast<std::ptrdiff_t>(last)};
    }

    Tiles all;
    RecordingTilesUICollectionsView view;
};

TEST_F(TileCollectionsTest, TheDealGivesSevenEachAndLeavesTheEighthTileInTheBoneyard) {
    const Tiles shuffled = Deal(42);
    ASSERT_EQ(shuffled.size(), 28u);

    // Places 0 to 6 go to Player1 and 8 to 14 to Player2. Tile 7 heads the boneyard, followed by
    // 15 to 27, which makes 1 + 13 = 14 tiles and 28 with the hands.
    EXPECT_EQ(collections.GetPlayerDeck(Owner::Player1), Range(shuffled, 0, 7));
    EXPECT_EQ(collections.GetPlayerDeck(Owner::Player2), Range(shuffled, 8, 15));
    Tiles boneyard{shuffled[7]};
    const Tiles rest = Range(shuffled, 15, 28);
    boneyard.insert(boneyard.end(), rest.begin(), rest.end());
    EXPECT_EQ(collections.Boneyard(), boneyard);
    EXPECT_EQ(collections.BoneyardCount(), 14);
    EXPECT_EQ(collections.MovementsDoneCount(), 0);
    // The set now holds just the boneyard, in the same order.
    EXPECT_EQ(collections.AllDominoWorldTiles(), collections.Boneyard());

    // The view is handed the same three groups in the same order, so the screen and the
    // collections agree from the start.
    EXPECT_EQ(view.player1Tiles, collections.GetPlayerDeck(Owner::Player1));
    EXPECT_EQ(view.player2Tiles, collections.GetPlayerDeck(Owner::Player2));
    EXPECT_EQ(view.boneyardTiles, collections.Boneyard());

    for (DominoTileWorld* tile : collections.GetPlayerDeck(Owner::Player1)) {
        EXPECT_EQ(tile->Model.Place, TilePlace::Player1Stack);
        EXPECT_EQ(tile->TileOwner, Owner::Player1);
    }
    for (DominoTileWorld* tile : collections.GetPlayerDeck(Owner::Player2)) {
        EXPECT_EQ(tile->Model.Place, TilePlace::Player2Stack);
        EXPECT_EQ(tile->TileOwner, Owner::Player2);
    }
    for (DominoTileWorld* tile : collections.Boneyard()) {
        EXPECT_EQ(tile->Model.Place, TilePlace::Boneyard);
    }
}

// After a deal the set lists only the 14 boneyard tiles, and a drawn tile stays in that list while
// it is also in a hand or on the board. A reset that simply added up all the groups would hold
// such tiles twice, which this test rules out.
TEST_F(TileCollectionsTest, AResetAfterDrawsAndPlaysParksEveryTileExactlyOnce) {
    Deal(7);
    // Draws into both hands, then a few tiles laid.
    for (Owner owner : {Owner::Player1, Owner::Player2, Owner::Player1}) {
        DominoTileWorld* drawn = collections.Boneyard().front();
        collections.Boneyard().erase(collections.Boneyard().begin());
        collections.AddPlayerTile(owner, drawn);
    }
    // A reference to the live hand, so front() gives the next tile once the first has been taken
    // out.
    Tiles& hand = collections.GetPlayerDeck(Owner::Player1);
    DominoTileWorld* first = hand.front();
    collections.RemovePlayerTile(Owner::Player1, first);
    LayFirst(first);
    DominoTileWorld* second = hand.front();
    collections.RemovePlayerTile(Owner::Player1, second);
    PutOnBoard(second, {1.0f, 0.0f, 0.0f}, TileFacing::Left);
    // Copied on purpose, because Reset rebuilds the set this is compared with.
    const Tiles boneyardAsDealt = collections.AllDominoWorldTiles();

    collections.Reset();

    EXPECT_TRUE(collections.MovementsDone().empty());
    EXPECT_TRUE(collections.Boneyard().empty());
    EXPECT_TRUE(collections.GetPlayerDeck(Owner::Player1).empty());
    EXPECT_TRUE(collections.GetPlayerDeck(Owner::Player2).empty());

    const Tiles& set = collections.AllDominoWorldTiles();
    // The equal size and the equal set of pointers together prove that no tile is lost and none is
    // listed twice; either check alone would miss a case.
    ASSERT_EQ(set.size(), all.size());
    EXPECT_EQ(std::set<DominoTileWorld*>(set.begin(), set.end()),
              std::set<DominoTileWorld*>(all.begin(), all.end()));
    // The boneyard as dealt keeps its place at the front, drawn tiles included.
    EXPECT_EQ(Range(set, 0, boneyardAsDealt.size()), boneyardAsDealt);
    // Index 14, right after the boneyard tiles, holds the first tile laid.
    EXPECT_EQ(set[boneyardAsDealt.size()], first);  // the board is reset first

    // Each tile has to look unused again, whether it was dealt, drawn or laid: back under the
    // starting node at its origin, upright and showing its back.
    for (DominoTileWorld* tile : all) {
        EXPECT_EQ(tile->Model.Place, TilePlace::InitMatch);
        EXPECT_EQ(tile->GetNode()->Parent(), rootInit);
        EXPECT_EQ(tile->GetNode()->LocalPosition(), Engine::Vector3{});
        EXPECT_EQ(tile->RotationHandler.Rotation, TileFacing::Up);
        EXPECT_EQ(tile->Renderer()->GetSprite()->Name(), "tile_back");
    }

    // The next deal starts again from the whole set.
    collections.InitCollections();
    // Had the reset lost tiles or kept only the old boneyard, two hands of seven would not leave
    // 14 here.
    EXPECT_EQ(collections.BoneyardCount(), 14);
}

TEST_F(TileCollectionsTest, OpenTilesFollowTheirUsedSides) {
    struct Case {
        const char* what;
        int up, down;
        bool spinner;
        std::vector<DirTileUsed> used;
        bool open;
    };
    // A plain tile closes when both ends are used and a spinner only with its fourth side. For a
    // double that is no spinner the count alone does not decide: down with right or down with up
    // closes it, while left with right leaves it open.
    const Case cases[] = {
        {"plain, free", 3, 5, false, {}, true},
        {"plain, one end", 3, 5, false, {DirTileUsed::upUsed}, true},
        {"plain, both ends", 3, 5, false, {DirTileUsed::upUsed, DirTileUsed::downUsed}, false},
        {"spinner, three sides",
         4,
         4,
         true,
         {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed},
         true},
        {"spinner, four sides",
         4,
         4,
         true,
         {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed, DirTileUsed::leftUsed},
         false},
        {"double, down only", 2, 2, false, {DirTileUsed::downUsed}, true},
        {"double, right only", 2, 2, false, {DirTileUsed::rightUsed}, true},
        {"double, down and right", 2, 2, false, {DirTileUsed::downUsed, DirTileUsed::rightUsed}, false},
        {"double, down and up", 2, 2, false, {DirTileUsed::downUsed, DirTileUsed::upUsed}, false},
        {"double, left and right", 2, 2, false, {DirTileUsed::leftUsed, DirTileUsed::rightUsed}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the tile of the case before, which could otherwise turn up among the open ones.
        ClearBoard();
        DominoTileWorld* tile = MakeTile(c.up, c.down);
        // The used sides go onto the match's line and the tile onto the shown board, so both know
        // the tile before GetOpenTiles is asked.
        matchBoard.PutOnLine(tile, TileFacing::Up, c.used, c.spinner);
        PutOnBoard(tile, {}, TileFacing::Up);
        EXPECT_EQ(collections.GetOpenTiles(), c.open ? Tiles{tile} : Tiles{});
    }
}

TEST_F(TileCollectionsTest, OpenTilesKeepBoardOrder) {
    DominoTileWorld* first = MakeTile(3, 5);
    LayFirst(first);
    // The 5|6 joins the 5 of the first tile and the 3|1 then joins its 3. With both ends used the
    // first tile drops out, and the other two are listed in the order they were laid.
    DominoTileWorld* second = MakeTile(5, 6);
    ASSERT_TRUE(Lay(second, first).IsValidated);
    DominoTileWorld* third = MakeTile(3, 1);
    ASSERT_TRUE(Lay(third, first).IsValidated);  // closes the first tile
    EXPECT_EQ(collections.GetOpenTiles(), (Tiles{second, third}));
}

TEST_F(TileCollectionsTest, WhoCanPlay) {
    // An empty board takes anything, even from an empty hand.
    EXPECT_TRUE(collections.HaveTileToMakePlay(Owner::Player1));
    EXPECT_TRUE(collections.HaveTileToMakePlay(Owner::Player2));
    EXPECT_EQ(collections.FirstDominoInBoard(), nullptr);

    DominoTileWorld* first = MakeTile(5, 3);
    LayFirst(first);
    collections.AddPlayerTile(Owner::Player1, MakeTile(1, 2));
    // The board shows 5 and 3, which 1|2 cannot meet. Player2 has no tiles at all, and once a tile
    // is laid an empty hand means no play.
    EXPECT_FALSE(collections.HaveTileToMakePlay(Owner::Player1));
    EXPECT_FALSE(collections.HaveTileToMakePlay(Owner::Player2));
    // The 3 of this tile meets the open 3, and one fitting tile in the hand is enough.
    collections.AddPlayerTile(Owner::Player1, MakeTile(6, 3));
    EXPECT_TRUE(collections.HaveTileToMakePlay(Owner::Player1));

    ASSERT_TRUE(Lay(MakeTile(3, 3), first).IsValidated);
    // Still the tile laid first, not the latest one.
    EXPECT_EQ(collections.FirstDominoInBoard(), first);

    // Taking out a tile that is not in the hand changes nothing.
    collections.RemovePlayerTile(Owner::Player2, first);
    EXPECT_EQ(collections.GetPlayerDeck(Owner::Player1).size(), 2u);
    EXPECT_TRUE(collections.GetPlayerDeck(Owner::Player2).empty());
}

// Once the match has dealt the game shown, the hands and the boneyard are the match's: a move or a tile
// taken out shows without anything written back, and a reset shows nothing until the next deal, even
// though the match still holds the game put away.
TEST_F(TileCollectionsTest, OnceTheMatchHasDealtTheHandsAndBoneyardShownAreItsOwn) {
    all = MakeShippedSet();
    Controller::MatchTiles numbers;
    // The pieces are numbered before the match is made, since the match is built from the numbered
    // set and knows tiles only by number. The table and the match are declared before the
    // collections that point to them, so they outlive those collections.
    numbers.Number(all);
    Model::Match match(numbers.TileSet());
    Controller::TileCollections shown(all);
    // Attaching alone does not change the source of the hands: until Dealt is called the
    // collections show their own shuffle.
    shown.Attach(&match, &numbers);
    Engine::Random::Seed(7);
    const Controller::TileCollections::Deal deal = shown.InitCollections();
    EXPECT_EQ(shown.GetPlayerDeck(Owner::Player1), deal.player1) << "the shuffle, before the match has it";
    // The match gets the groups the shuffle produced, turned into numbers. This has to succeed
    // before Dealt, because from then on the match's hands are the ones shown.
    ASSERT_TRUE(match.DealHands(numbers.NumbersOf(deal.player1), numbers.NumbersOf(deal.player2),
                                numbers.NumbersOf(deal.boneyard)));
    shown.Dealt();
    // Compares whole lists, so the order within each hand and the boneyard has to match as well as
    // the tiles.
    const auto expectShowsMatch = [&] {
        for (const Owner owner : {Owner::Player1, Owner::Player2}) {
            EXPECT_EQ(shown.GetPlayerDeck(owner), numbers.PiecesOf(match.Hand(owner)));
        }
        EXPECT_EQ(shown.Boneyard(), numbers.PiecesOf(match.Boneyard()));
        EXPECT_EQ(shown.BoneyardCount(), static_cast<int>(match.Boneyard().size()));
    };
    expectShowsMatch();
    EXPECT_EQ(shown.GetPlayerDeck(Owner::Player2), deal.player2);

    // Both changes are made on the match alone and the collections are told nothing. Each hand
    // goes from seven tiles to six, and the collections have to show that.
    ASSERT_TRUE(match.Play(Owner::Player1, match.Hand(Owner::Player1).front(), 0));
    ASSERT_TRUE(match.TakeOut(Owner::Player2, match.Hand(Owner::Player2).back()));
    expectShowsMatch();
    EXPECT_EQ(shown.GetPlayerDeck(Owner::Player1).size(), 6u);
    EXPECT_EQ(shown.GetPlayerDeck(Owner::Player2).size(), 6u);

    shown.Reset();
    EXPECT_TRUE(shown.GetPlayerDeck(Owner::Player1).empty());
    EXPECT_TRUE(shown.GetPlayerDeck(Owner::Player2).empty());
    EXPECT_TRUE(shown.Boneyard().empty());
    EXPECT_EQ(shown.BoneyardCount(), 0);
    // Proves that the empty hands above come from the reset of the collections and not from a
    // match that has lost its tiles.
    EXPECT_FALSE(match.Hand(Owner::Player1).empty()) << "the match still holds the game put away";
}

}  // namespace
