// The back-test over the whole real history with the default formula, file read included, beside
// the floor of reading and scanning the same file.
#include <benchmark/benchmark.h>

#include "core/prediction/prediction.h"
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

}  // namespace
