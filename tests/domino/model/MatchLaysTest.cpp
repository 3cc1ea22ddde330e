// Play lays every tile as the join it was offered says: whole games with random choices, so that every
// case of the rules comes up, checked after every move on the whole line of play.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "domino/model/match/LineLayout.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"
#include "domino/model/match/SeededRandom.h"
#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

// What every laid tile shows, whatever was played: a plain tile with one end covered leaves the other
// end open, a double leaves its pips open once joined, and only an opening double is the spinner.
void ExpectSoundLine(const std::vector<LaidTile>& board) {
    for (std::size_t i = 0; i < board.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "laid tile " << i);
        const LaidTile& laid = board[i];
        EXPECT_EQ(laid.spinner, i == 0 && laid.pips.IsDouble());
        if (laid.pips.IsDouble()) {
            EXPECT_EQ(laid.openValue, laid.pips.up);
        } else if (laid.uses.UpUsed() != laid.uses.DownUsed()) {
            EXPECT_EQ(laid.openValue, laid.uses.UpUsed() ? laid.pips.down : laid.pips.up);
        }
    }
}

struct Table {
    const char* label;
    LineSettings line;
};

TEST(MatchLaysTest, EveryTileIsLaidAsItsJoinSaid) {
    // Without tile sizes the line never turns; with the game's proportions and limits it does, and a
    // turned tile leaves its anchor.
    const Table tables[] = {
        {"no tile sizes", {}},
        {"a table's limits",
         {.tileLong = 1.0f, .tileShort = 0.5f, .verticalLimit = 4.0f, .horizontalLimit = 3.0f}},
    };
    const std::vector<Pips> set = DoubleSix();
    for (const Table& table : tables) {
        SCOPED_TRACE(table.label);
        SeededRandom random(5);
        int moves = 0;
        int turned = 0;
        for (int game = 0; game < 12; ++game) {
            std::vector<std::int32_t> order(set.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                order[i] = static_cast<std::int32_t>(i);
            }
            for (std::size_t k = 0; k + 1 < order.size(); ++k) {
                std::swap(
                    order[k],
                    order[k + static_cast<std::size_t>(random.Below(static_cast<int>(order.size() - k)))]);
            }
            Match match(set);
            match.SetLine(table.line);
            ASSERT_TRUE(match.Deal(order));
            while (!match.GameOver()) {
                const Owner mover = match.Turn();
                // Any tile at any of its places, chosen at random.
                std::vector<std::pair<std::int32_t, Placement>> choices;
                for (const std::int32_t tile : match.Hand(mover)) {
                    for (const Placement& place : match.LegalJoins(tile)) {
                        choices.emplace_back(tile, place);
                    }
                }
                if (choices.empty()) {
                    if (!match.Boneyard().empty()) {
                        ASSERT_TRUE(match.Draw(mover, match.Boneyard().front()));
                    } else {
                        ASSERT_TRUE(match.Block());
                    }
                    continue;
                }
                const auto& [tile, place] =
                    choices[static_cast<std::size_t>(random.Below(static_cast<int>(choices.size())))];
                const std::int32_t openAfter = match.OpenEndsAfter(mover, tile, place.boardPosition);
                const std::size_t at = match.Board().size();
                ASSERT_TRUE(match.Play(mover, tile, place.boardPosition));
                ++moves;
                const std::vector<LaidTile>& board = match.Board();
                ASSERT_EQ(board.size(), at + 1);
                const LaidTile& laid = board.back();
                EXPECT_EQ(laid.tile, tile);
                ExpectSoundLine(board);
                if (place.Opens()) {
                    EXPECT_EQ(laid.facing, TileFacing::Up);
                    EXPECT_EQ(laid.x, 0.0f);
                    EXPECT_EQ(laid.y, 0.0f);
                    continue;
                }
                const LaidTile& joined = board[static_cast<std::size_t>(place.boardPosition)];
                const Join& join = place.join;
                EXPECT_TRUE(laid.uses.Used(join.interactUsed));
                EXPECT_TRUE(joined.uses.Used(join.boardUsed));
                EXPECT_EQ(RuleBook::OpenEndTotal(board), openAfter) << "the ends the move left";
                if (laid.bend != LineBend::None) {
                    ++turned;
                    EXPECT_FALSE(laid.pips.IsDouble() || joined.pips.IsDouble())
                        << "doubles are never turned";
                    continue;
                }
                EXPECT_EQ(laid.facing, join.facing);
                const BoardPoint offset = LineLayout::AnchorOffset(join.anchor, table.line);
                EXPECT_NEAR(laid.x, joined.x + offset.x, 1e-5);
                EXPECT_NEAR(laid.y, joined.y + offset.y, 1e-5);
            }
        }
        EXPECT_GT(moves, 100);
        EXPECT_EQ(turned > 0, table.line.tileLong > 0.0f);
    }
}

}  // namespace
