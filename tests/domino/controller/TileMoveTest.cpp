/*
 * Plays whole seeded games on a Match and lays every move again with board pieces, so that a
 * disagreement between the two shows at the move that causes it. Two numberings tie the sides
 * together: a tile number indexes the match's set and the pieces alike, and a board position means
 * the same tile in the match's line and in the list of movements done. Each turn goes to the match
 * first and to the pieces second, and the comparison follows only once both have moved.
 */
#include "domino/controller/tile/TileMove.h"

#include <gtest/gtest.h>

#include <vector>

#include "domino/controller/ScoreController.h"
#include "domino/model/match/ComputerPlayer.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"
#include "domino/model/match/SeededRandom.h"
#include "support/BoardFixture.h"

namespace {

using namespace VornTemplates::Domino;

// The board shows the match's line: whole games played on a match are laid again on board pieces, and
// after every move the pieces face as the match's tiles do, the shown line is the match's line (sides,
// open ends, spinner) and scoring counts the match's open ends.
class TileMoveTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        collections.SetupServiceProvider();
        // Filling both lists in one pass gives a tile the same index in each, which the game loop
        // relies on when it turns a tile number into a piece.
        for (const TileModel& model : ShippedModels()) {
            set.push_back({model.UpValue, model.DownValue});
            pieces.push_back(MakeTile(model));
        }
    }

    // Compares position by position, so it also proves that both sides laid the tiles in the same
    // order. The sizes are asserted first because the loop indexes both lists by the board's
    // length.
    void ExpectSameBoard(Model::Match& match) {
        const std::vector<Model::LaidTile>& board = match.Board();
        const std::vector<Model::LaidTile> shown = collections.ShownLine();
        ASSERT_EQ(collections.MovementsDone().size(), board.size());
        ASSERT_EQ(shown.size(), board.size());
        for (std::size_t i = 0; i < board.size(); ++i) {
            const DominoTileWorld* piece = collections.MovementsDone()[i];
            SCOPED_TRACE(testing::Message() << "laid tile " << i);
            EXPECT_EQ(piece->RotationHandler.Rotation, board[i].facing);
            EXPECT_EQ(shown[i].tile, board[i].tile);
            EXPECT_EQ(shown[i].openValue, board[i].openValue);
            EXPECT_EQ(shown[i].uses.UpUsed(), board[i].uses.UpUsed());
            EXPECT_EQ(shown[i].uses.DownUsed(), board[i].uses.DownUsed());
            EXPECT_EQ(shown[i].uses.RightUsed(), board[i].uses.RightUsed());
            EXPECT_EQ(shown[i].uses.LeftUsed(), board[i].uses.LeftUsed());
            EXPECT_EQ(shown[i].spinner, board[i].spinner);
        }
        // The test builds a new match for each game, so the controller is attached to the current
        // one before it is asked for a sum.
        score.Attach(&match);
        EXPECT_EQ(score.GetOpenBoardTilesSum(), Model::RuleBook::OpenEndTotal(board));
    }

    std::vector<Model::Pips> set;
    Tiles pieces;
    Controller::ScoreController score;
};

TEST_F(TileMoveTest, BoardPiecesFollowTheMatchModelMoveForMove) {
    Model::SeededRandom random(5);
    int moves = 0;
    for (int game = 0; game < 12; ++game) {
        std::vector<std::int32_t> order(set.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<std::int32_t>(i);
        }
        // A shuffle from the front: place k swaps with a random place from k to the end, so order
        // stays a permutation and no tile is dealt twice.
        for (std::size_t k = 0; k + 1 < order.size(); ++k) {
            std::swap(order[k],
                      order[k + static_cast<std::size_t>(random.Below(static_cast<int>(order.size() - k)))]);
        }
        Model::Match match(set);
        ASSERT_TRUE(match.Deal(order));
        // The same pieces serve all twelve games. Without clearing the board and turning them up
        // again, the last game's line and rotations would leak into this one.
        ClearBoard();
        for (DominoTileWorld* piece : pieces) {
            piece->SetRotation(TileFacing::Up);
        }
        while (!match.GameOver()) {
            const Model::Owner mover = match.Turn();
            bool played = false;
            // Any tile against any laid tile, in a random order, so that every case of the rules comes up.
            const std::vector<std::int32_t> hand = match.Hand(mover);
            // The search starts at a random tile and wraps round: with five tiles and start 3 it
            // tries 3, 4, 0, 1, 2.
            const int start = random.Below(static_cast<int>(hand.size()));
            for (std::size_t n = 0; n < hand.size() && !played; ++n) {
                const std::int32_t tile = hand[(static_cast<std::size_t>(start) + n) % hand.size()];
                if (match.Board().empty()) {
                    ASSERT_TRUE(match.Play(mover, tile, 0));
                    DominoTileWorld* piece = pieces[static_cast<std::size_t>(tile)];
                    LayFirst(piece);
                    played = true;
                    break;
                }
                for (std::size_t at = 0; at < match.Board().size() && !played; ++at) {
                    if (!match.JoinAt(tile, static_cast<std::int32_t>(at)).allowed) {
                        continue;
                    }
                    // The position found in the match's line picks the piece to join, which works
                    // because the previous comparison showed both lines in the same order.
                    DominoTileWorld* boardPiece = collections.MovementsDone()[at];
                    ASSERT_TRUE(match.Play(mover, tile, static_cast<std::int32_t>(at)));
                    ASSERT_TRUE(Lay(pieces[static_cast<std::size_t>(tile)], boardPiece).IsValidated);
                    played = true;
                }
            }
            if (played) {
                ++moves;
                ExpectSameBoard(match);
            } else if (!match.Boneyard().empty()) {
                // A draw ends the pass without a comparison, as nothing was laid; the next pass
                // reads the turn and the hand afresh.
                ASSERT_TRUE(match.Draw(mover, match.Boneyard().front()));
            } else {
                ASSERT_TRUE(match.Block());
            }
            match.ClearEvents();
        }
    }
    // Guards against games that end or block so early that little gets compared: twelve games must
    // average more than eight moves each.
    EXPECT_GT(moves, 100);
}

}  // namespace
