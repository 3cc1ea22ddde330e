// Self-play on the match model alone: whole matches between two computer players, with no scene, no
// animation and no clock. Each iteration plays one match; items are moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "domino/controller/ContentLoader.h"
#include "domino/model/match/ExpertSearch.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/SeededRandom.h"
#include "domino/model/match/SelfPlay.h"

namespace {
namespace Model = VornTemplates::Domino::Model;

// A failed load yields an empty set without a message; the size check in SelfPlayMatches turns
// that into a skipped benchmark.
std::vector<Model::Pips> ShippedSet() {
    std::vector<Model::Pips> set;
    const auto content = VornTemplates::Domino::Controller::ContentLoader::Load(DOMINO_BENCH_ASSET_DIR);
    if (content.Ok()) {
        for (const Model::DominoTileModel& tile : content.Value().Tiles) {
            set.push_back({tile.UpValue, tile.DownValue});
        }
    }
    return set;
}

void SelfPlayMatches(benchmark::State& state, Model::Difficulty player1, Model::Difficulty player2) {
    std::vector<Model::Pips> set = ShippedSet();
    if (set.size() < 15) {
        // SkipWithError does not leave the function, so the return is needed to keep the loop from
        // running.
        state.SkipWithError("the tile set could not be loaded");
        return;
    }
    Model::SelfPlaySettings settings;
    settings.seed = 7;
    settings.player1 = player1;
    settings.player2 = player2;
    // Built once outside the timed loop, so loading and setup are not measured and one object
    // plays all the matches. The fixed seed makes runs comparable.
    Model::SelfPlay play(set, settings);
    std::int64_t moves = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(play.PlayMatch());
        // Read right after PlayMatch, while the current match is still the one just played.
        moves += play.CurrentMatch().Moves();
    }
    state.SetItemsProcessed(moves);
    // kIsRate divides by the measured time: 500 matches in 2 seconds show as 250.
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // 1200 moves in 40 matches give 30. The lower bound of 1 avoids dividing by zero when no
    // iteration ran.
    state.counters["moves/match"] = benchmark::Counter(
        static_cast<double>(moves) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
}

void BM_SelfPlayNormalAgainstNormal(benchmark::State& state) {
    SelfPlayMatches(state, Model::Difficulty::Normal, Model::Difficulty::Normal);
}
BENCHMARK(BM_SelfPlayNormalAgainstNormal);

// Player 2 stays Normal in all three benchmarks, so differences between them come from player 1's
// difficulty.
void BM_SelfPlayHardAgainstNormal(benchmark::State& state) {
    SelfPlayMatches(state, Model::Difficulty::Hard, Model::Difficulty::Normal);
}
BENCHMARK(BM_SelfPlayHardAgainstNormal);

void BM_SelfPlayEasyAgainstNormal(benchmark::State& state) {
    SelfPlayMatches(state, Model::Difficulty::Easy, Model::Difficulty::Normal);
}
BENCHMARK(BM_SelfPlayEasyAgainstNormal);

// One Expert move at the window's budget (2000 games played out at most), thought over from the second
// seat just after the first tile of a seeded game; each iteration takes the next of 32 such games.
// Counters: the games played out and the time of one round, the most a thinking frame can run past its
// 4 ms slice.
void BM_ExpertMoveAtTheWindowsBudget(benchmark::State& state) {
    std::vector<Model::Pips> set = ShippedSet();
    if (set.size() < 15) {
        state.SkipWithError("the tile set could not be loaded");
        return;
    }
    std::vector<Model::SeenTable> positions;
    Model::SeededRandom random(7);
    while (positions.size() < 32) {
        std::vector<std::int32_t> order(set.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto j = static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(i + 1)));
            order[i] = order[j];
            order[j] = static_cast<std::int32_t>(i);
        }
        Model::Match match(set);
        match.Deal(order);
        match.Play(Model::Owner::Player1, match.Hand(Model::Owner::Player1).front(), 0);
        Model::SeenTable seen = match.SeenBy(Model::Owner::Player2);
        if (!Model::ExpertSearch(seen.View(), 1).Forced()) {
            positions.push_back(std::move(seen));
        }
    }
    std::size_t next = 0;
    std::int64_t playouts = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        Model::ExpertSearch search(positions[next].View(), 7);
        next = (next + 1) % positions.size();
        while (!search.Settled() && search.Playouts() < Model::ExpertSearch::kDefaultPlayouts) {
            search.RunRound();
        }
        benchmark::DoNotOptimize(search.Best());
        playouts += search.Playouts();
        rounds += search.Rounds();
    }
    state.counters["playouts/move"] = benchmark::Counter(
        static_cast<double>(playouts) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExpertMoveAtTheWindowsBudget)->Unit(benchmark::kMillisecond);

}  // namespace
