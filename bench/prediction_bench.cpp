// The back-test over the whole real history with the default formula, and the trend table, file
// read included, beside the floor of reading and scanning the same file.
#include <benchmark/benchmark.h>

#include "core/prediction/prediction.h"
#include "core/prediction/trend_table.h"
#include "history_floor.h"

namespace {

BENCHMARK(BM_FloorReadAndScan)->Unit(benchmark::kMillisecond);

// Formula-1 (N = 10), Prediction Count 6, every drawing from the 11th to the newest verified.
void BM_VerificationWholeHistory(benchmark::State& state) {
    const PredictionSettings settings{4, 9, FormulaWindow(0), 6};
    for (auto _ : state) {
        const DrawingRecords history = ReadDrawingRecords(kNewYorkWin4Evening, {4, 0}).value();
        const Verification verification =
            VerifyDrawings(history, settings, settings.window, static_cast<int>(history.size()) - 1);
        benchmark::DoNotOptimize(verification.size());
    }
}
BENCHMARK(BM_VerificationWholeHistory)->Unit(benchmark::kMillisecond);

// The trend table over the newest Arg drawings (the window opens on 20), 0: the whole history.
void BM_TrendTable(benchmark::State& state) {
    const TrendOptions options{.match = 4, .positions = {1, 2, 3, 4}, .sign = {}};
    const auto newest = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const DrawingRecords history = ReadDrawingRecords(kNewYorkWin4Evening, {4, 0}).value();
        const std::size_t first = newest == 0 ? 0 : history.size() - newest;
        const auto range = SelectTrendRange(history, history.Key(first), history.Key(history.size() - 1));
        benchmark::DoNotOptimize(BuildTrendTable(history, range, options, std::nullopt));
    }
}
BENCHMARK(BM_TrendTable)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
