// Self-play on the match model alone: whole matches between two computer players, with no scene, no
// animation and no clock. Each iteration plays one match; items are moves.
#include <benchmark/benchmark.h>

#include <vector>

#include "domino/controller/ContentLoader.h"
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

}  // namespace
