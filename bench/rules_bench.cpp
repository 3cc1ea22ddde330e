// The rule book's hot paths in a late game: every hand tile against every board tile (what the
// opponent and the move hint ask each turn, and a drag asks per frame), and the search for open tiles.
#include <benchmark/benchmark.h>

#include "BenchTable.h"
#include "domino/controller/MovementValidatorController.h"

namespace {
namespace Controller = VornTemplates::Domino::Controller;

void BM_ValidateHandAgainstFullBoard(benchmark::State& state) {
    BenchTable table;
    if (!table.Ready() || table.hand.size() != 7) {
        state.SkipWithError("the board could not be filled");
        return;
    }
    const BenchTable::Tiles& board = table.collections.MovementsDone();
    for (auto _ : state) {
        int allowed = 0;
        for (auto* tile : table.hand) {
            for (auto* boardTile : board) {
                allowed += Controller::MovementValidatorController::GetValidatedPosition(tile, boardTile)
                               .IsValidated;
            }
        }
        benchmark::DoNotOptimize(allowed);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table.hand.size() * board.size()));
}
BENCHMARK(BM_ValidateHandAgainstFullBoard);

void BM_OpenTilesOfFullBoard(benchmark::State& state) {
    BenchTable table;
    if (!table.Ready()) {
        state.SkipWithError("the board could not be filled");
        return;
    }
    for (auto _ : state) {
        auto open = table.collections.GetOpenTiles();
        benchmark::DoNotOptimize(open.data());
    }
}
BENCHMARK(BM_OpenTilesOfFullBoard);

}  // namespace
