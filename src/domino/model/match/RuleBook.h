#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "domino/model/match/DominoUsesModel.h"
#include "domino/model/match/Join.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Pips.h"

namespace VornTemplates::Domino::Model {

// The rules of the board on plain values: where a tile may join a laid tile and how, what a join does
// to both tiles, which laid tiles still have a free end, and what the open ends add up to. Everything
// that asks or applies a move in the game, the computer players and self-play go through here.
//
// Asked many times per frame while a tile is dragged and for every pair of tiles in self-play, so an
// answer is a few comparisons and allocates nothing.
class RuleBook {
public:
    // The spinner's rules when the board tile is the spinner, else the rules of the board tile's facing.
    static Join Find(Pips interact, const LaidTile& board);
    // Every join puts an end of the laid tile against the same number on the board tile: without a
    // shared number there is no join at all (most questions a hand asks end here).
    // Here so that a caller asking many pairs can skip the call to Find.
    static bool SharesANumber(Pips interact, const LaidTile& board) {
        const Pips& laid = board.pips;
        return interact.up == laid.up || interact.up == laid.down || interact.down == laid.up ||
               interact.down == laid.down;
    }
    static Join FindOnSpinner(Pips interact, const LaidTile& board);
    static Join FindByFacing(Pips interact, const LaidTile& board);

    // Lays `played` against `board` as `join` says: the played tile takes its facing and its side, the
    // board tile its side, and both learn which end they leave open.
    static void Apply(const Join& join, LaidTile& played, LaidTile& board);
    // The opening tile of a game: upright, no side taken, both ends open (it offers its down end).
    static void ApplyOpening(LaidTile& played);
    // Marks one side of a laid tile and follows its open end.
    static void MarkSide(LaidTile& tile, DirTileUsed side);

    // The pips of the end a laid tile still offers, read from the sides its neighbours took: the end
    // opposite the covered one, the same pips on every side for a double. Nothing while no side is
    // taken (the opening tile offers both ends) or when both ends are covered.
    static std::optional<std::int32_t> OpenEndFromUses(Pips pips, const DominoUsesModel& uses);
    // The end a played tile offers after joining `board`, judged by values alone: the fallback while the
    // sides cannot tell (the opening tile is its own board tile and offers its down end).
    static std::int32_t OpenEndFromValues(Pips played, Pips board, std::int32_t previous);

    // A laid tile still takes a neighbour somewhere.
    static bool IsOpen(const LaidTile& tile);
    // Pips a spinner offers on its free sides: the down side counts its down pips, the other three the up.
    static std::int32_t SpinnerFreeSum(Pips pips, const DominoUsesModel& uses);
    // What the open ends of `board` (in board order) add up to: a lone open tile counts both its ends,
    // but only when that is a multiple of 5; otherwise the spinner counts its free sides and every other
    // open tile the end it leaves open.
    static std::int32_t OpenEndTotal(std::span<const LaidTile> board);
    // The same total over tiles already known to be open.
    static std::int32_t OpenTilesTotal(std::span<const LaidTile> open);
    // What the open ends of `board` show: as OpenEndTotal, but a lone open tile counts both its ends
    // whatever they make, for rules that score other multiples than 5.
    static std::int32_t EndsTotal(std::span<const LaidTile> board);
    // The points a move scores when it leaves `total` open: the total itself when it is a positive
    // multiple of 5, else nothing.
    static std::int32_t MovePoints(std::int32_t total);

private:
    static std::int32_t Total(std::span<const LaidTile> tiles, bool onlyOpen, bool loneOnlyFives = true);
};

}  // namespace VornTemplates::Domino::Model
