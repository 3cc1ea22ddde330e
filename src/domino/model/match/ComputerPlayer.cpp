#include "domino/model/match/ComputerPlayer.h"

#include <array>
#include <cstdint>
#include <span>

#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

namespace {

// Room for every tile of a double-nine set on the board at once.
constexpr std::size_t kMaxTiles = 56;
// How often the easy player takes a scoring move it has, in percent.
constexpr std::int32_t kEasySeesScorePercent = 20;
// How a pips-only move is weighed: pips shed, own tiles still playable, unseen tiles that could answer.
constexpr std::int32_t kShedWeight = 1;
constexpr std::int32_t kKeepWeight = 2;
constexpr std::int32_t kAnswerWeight = 2;
// A double fits only one number: getting rid of it is worth some pips.
constexpr std::int32_t kDoubleWeight = 3;
// The normal player sheds a double before a tile a few pips heavier.
constexpr std::int32_t kNormalDoubleWeight = 6;

bool IsMultipleOfFive(std::int32_t value) {
    return value % 5 == 0;
}

// The open tiles as they would be after one more tile is laid.
struct Leave {
    std::array<LaidTile, kMaxTiles> tiles;
    std::size_t count = 0;

    std::span<const LaidTile> View() const { return {tiles.data(), count}; }
};

// Lays `played` on open[openIndex] (or opens the board when it is -1) on a copy of the open tiles.
bool LeaveAfter(std::span<const LaidTile> open, Pips played, int openIndex, Leave& out) {
    if (open.size() + 1 > kMaxTiles) {
        return false;
    }
    out.count = open.size() + 1;
    std::copy(open.begin(), open.end(), out.tiles.begin());
    LaidTile& laid = out.tiles[open.size()];
    laid = {};
    laid.pips = played;
    if (openIndex < 0) {
        RuleBook::ApplyOpening(laid);
        laid.spinner = played.IsDouble();
        return true;
    }
    LaidTile& board = out.tiles[static_cast<std::size_t>(openIndex)];
    const Join join = RuleBook::Find(played, board);
    if (!join.allowed) {
        return false;
    }
    RuleBook::Apply(join, laid, board);
    return true;
}

bool Fits(Pips tile, std::span<const LaidTile> board) {
    for (const LaidTile& laid : board) {
        if (RuleBook::IsOpen(laid) && RuleBook::Find(tile, laid).allowed) {
            return true;
        }
    }
    return false;
}

// The most a reply with any one unseen tile could score on this board.
std::int32_t BestReply(const Rules& rules, std::span<const LaidTile> board, std::span<const Pips> unseen) {
    std::int32_t best = 0;
    Leave reply;
    for (const Pips tile : unseen) {
        for (std::size_t i = 0; i < board.size(); ++i) {
            if (!RuleBook::IsOpen(board[i]) || !RuleBook::Find(tile, board[i]).allowed) {
                continue;
            }
            if (LeaveAfter(board, tile, static_cast<int>(i), reply)) {
                best = std::max(best, rules.MovePoints(reply.View()));
            }
        }
    }
    return best;
}

// Hand tiles other than `skip` that would still fit somewhere on this board.
int PlayableAfter(std::span<const Pips> hand, std::size_t skip, std::span<const LaidTile> board) {
    int playable = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (i != skip && Fits(hand[i], board)) {
            ++playable;
        }
    }
    return playable;
}

// What a move that leaves `open` scores: an emptied hand in All Fives is not scored on the board but
// takes the bonus for the other hand; the last tile elsewhere scores its ends and the point for going out.
std::int32_t MovePoints(const TableView& table, bool lastTile, std::span<const LaidTile> open) {
    if (!lastTile) {
        return table.rules.MovePoints(open);
    }
    if (table.rules.outScoring == OutScoring::FivePerTile) {
        return Match::kPointsPerBonusTile * table.opponentHandSize;
    }
    return table.rules.MovePoints(open) + table.rules.lastTilePoints;
}

struct Candidate {
    ComputerChoice choice;
    std::int32_t points = 0;
    std::int32_t reply = 0;
    int playable = 0;
    bool isDouble = false;
    std::int32_t weight = 0;
};

// How many of `tiles` fit somewhere on this board.
int FittingCount(std::span<const Pips> tiles, std::span<const LaidTile> board) {
    int fitting = 0;
    for (const Pips tile : tiles) {
        if (Fits(tile, board)) {
            ++fitting;
        }
    }
    return fitting;
}

// Calls `visit(handIndex, choice, leave)` for every move the hand has: each hand tile against each open
// tile it joins (the opening place on an empty board), with the open tiles that move would leave.
template <typename Visit>
void ForEachMove(const TableView& table, Visit&& visit) {
    Leave leave;
    const std::span<const LaidTile> open = table.boardEmpty ? std::span<const LaidTile>{} : table.open;
    const int openings = table.boardEmpty ? 1 : static_cast<int>(table.open.size());
    for (std::size_t h = 0; h < table.hand.size(); ++h) {
        for (int o = 0; o < openings; ++o) {
            const int openIndex = table.boardEmpty ? -1 : o;
            if (LeaveAfter(open, table.hand[h], openIndex, leave)) {
                visit(h, ComputerChoice{static_cast<int>(h), openIndex}, leave.View());
            }
        }
    }
}

// Compares what was already known; the reply and the playable count are worked out only for ties.
bool Better(const Candidate& a, const Candidate& b) {
    if (a.reply != b.reply) {
        return a.reply < b.reply;
    }
    if (a.playable != b.playable) {
        return a.playable > b.playable;
    }
    if (a.isDouble != b.isDouble) {
        return !a.isDouble;
    }
    return a.weight > b.weight;
}

}  // namespace

ComputerChoice ComputerPlayer::Choose(Difficulty level, const TableView& table, IRandomSource& random,
                                      int expertPlayouts) {
    switch (level) {
        case Difficulty::Easy:
            return ChooseEasy(table, random);
        case Difficulty::Hard:
            return table.rules.ScoresMoves() ? ChooseHard(table) : ChooseHardOnPips(table);
        case Difficulty::Expert:
            return ExpertSearch::Choose(table, random, expertPlayouts);
        case Difficulty::Normal:
            break;
    }
    return table.rules.ScoresMoves() ? ChooseNormal(table) : ChooseNormalOnPips(table);
}

ComputerChoice ComputerPlayer::ChooseEasy(const TableView& table, IRandomSource& random) {
    if (table.hand.empty()) {
        return {};
    }
    if (table.boardEmpty) {
        return {random.Below(static_cast<std::int32_t>(table.hand.size())), -1};
    }
    // Every move that fits, the ones that score nothing apart from the rest.
    std::array<ComputerChoice, kMaxTiles * 4> quiet;
    std::array<ComputerChoice, kMaxTiles * 4> scoring;
    std::size_t quietCount = 0;
    std::size_t scoringCount = 0;
    Leave leave;
    for (std::size_t h = 0; h < table.hand.size(); ++h) {
        for (std::size_t o = 0; o < table.open.size(); ++o) {
            if (!LeaveAfter(table.open, table.hand[h], static_cast<int>(o), leave)) {
                continue;
            }
            const ComputerChoice choice{static_cast<int>(h), static_cast<int>(o)};
            if (table.rules.MovePoints(leave.View()) > 0) {
                if (scoringCount < scoring.size()) {
                    scoring[scoringCount++] = choice;
                }
            } else if (quietCount < quiet.size()) {
                quiet[quietCount++] = choice;
            }
        }
    }
    // A beginner sees a scoring move only now and then.
    const bool seesTheScore =
        scoringCount > 0 && (quietCount == 0 || random.Below(100) < kEasySeesScorePercent);
    const std::array<ComputerChoice, kMaxTiles* 4>& pool = seesTheScore ? scoring : quiet;
    const std::size_t count = seesTheScore ? scoringCount : quietCount;
    if (count == 0) {
        return {};
    }
    return pool[static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(count)))];
}

ComputerChoice ComputerPlayer::ChooseNormal(const TableView& table) {
    if (table.hand.empty()) {
        return {};
    }
    if (table.boardEmpty) {
        // Opening: the first tile that scores by itself, else the first tile.
        for (std::size_t h = 0; h < table.hand.size(); ++h) {
            if (table.rules.PointsFor(table.hand[h].Total()) > 0) {
                return {static_cast<int>(h), -1};
            }
        }
        return {0, -1};
    }
    std::int32_t sum = 0;
    for (const LaidTile& laid : table.open) {
        sum += laid.openValue;
    }
    auto firstFit = [&table](std::size_t h) -> ComputerChoice {
        for (std::size_t o = 0; o < table.open.size(); ++o) {
            if (RuleBook::Find(table.hand[h], table.open[o]).allowed) {
                return {static_cast<int>(h), static_cast<int>(o)};
            }
        }
        return {};
    };
    // The tile's own pips against the current total, not the total the move would leave.
    const auto hunch = [&table, sum](std::int32_t pips) {
        return table.rules.moveScoring == MoveScoring::FivesAndThrees ? table.rules.PointsFor(sum + pips) > 0
                                                                      : IsMultipleOfFive(sum + pips);
    };
    for (std::size_t h = 0; h < table.hand.size(); ++h) {
        if (hunch(table.hand[h].up) || hunch(table.hand[h].down)) {
            if (const ComputerChoice choice = firstFit(h); choice.Plays()) {
                return choice;
            }
        }
    }
    // The earliest open tile that takes anything wins, with the first hand tile it takes.
    for (std::size_t o = 0; o < table.open.size(); ++o) {
        for (std::size_t h = 0; h < table.hand.size(); ++h) {
            if (RuleBook::Find(table.hand[h], table.open[o]).allowed) {
                return {static_cast<int>(h), static_cast<int>(o)};
            }
        }
    }
    return {};
}

ComputerChoice ComputerPlayer::ChooseHard(const TableView& table) {
    const bool lastTile = table.hand.size() == 1;
    Candidate best;
    bool found = false;
    ForEachMove(table, [&](std::size_t h, ComputerChoice choice, std::span<const LaidTile> leave) {
        Candidate candidate;
        candidate.choice = choice;
        candidate.points = MovePoints(table, lastTile, leave);
        candidate.isDouble = table.hand[h].IsDouble();
        candidate.weight = table.hand[h].Total();
        if (found && candidate.points < best.points) {
            return;
        }
        candidate.reply = BestReply(table.rules, leave, table.unseen);
        candidate.playable = PlayableAfter(table.hand, h, leave);
        if (!found || candidate.points > best.points || Better(candidate, best)) {
            best = candidate;
            found = true;
        }
    });
    return found ? best.choice : ComputerChoice{};
}

ComputerChoice ComputerPlayer::ChooseNormalOnPips(const TableView& table) {
    // The heaviest tile that fits (a double counting for more), at the first place it fits.
    ComputerChoice best;
    std::int32_t heaviest = -1;
    for (std::size_t h = 0; h < table.hand.size(); ++h) {
        const std::int32_t weight =
            table.hand[h].Total() + (table.hand[h].IsDouble() ? kNormalDoubleWeight : 0);
        if (weight <= heaviest) {
            continue;
        }
        if (table.boardEmpty) {
            best = {static_cast<int>(h), -1};
            heaviest = weight;
            continue;
        }
        for (std::size_t o = 0; o < table.open.size(); ++o) {
            if (RuleBook::Find(table.hand[h], table.open[o]).allowed) {
                best = {static_cast<int>(h), static_cast<int>(o)};
                heaviest = weight;
                break;
            }
        }
    }
    return best;
}

ComputerChoice ComputerPlayer::ChooseHardOnPips(const TableView& table) {
    ComputerChoice best;
    std::int32_t bestValue = 0;
    ForEachMove(table, [&](std::size_t h, ComputerChoice choice, std::span<const LaidTile> leave) {
        // Going out wins the game: nothing else comes close.
        if (table.hand.size() == 1) {
            if (!best.Plays()) {
                best = choice;
            }
            return;
        }
        const Pips tile = table.hand[h];
        const std::int32_t value =
            kShedWeight * tile.Total() + kKeepWeight * PlayableAfter(table.hand, h, leave) -
            kAnswerWeight * FittingCount(table.unseen, leave) + (tile.IsDouble() ? kDoubleWeight : 0);
        if (!best.Plays() || value > bestValue) {
            best = choice;
            bestValue = value;
        }
    });
    return best;
}

}  // namespace VornTemplates::Domino::Model
