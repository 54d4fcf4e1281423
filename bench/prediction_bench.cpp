// The back-test over the whole real history with the default formula, beside a floor that reads
// the same file and parses every drawing once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/prediction.h"

namespace {

const std::filesystem::path kHistory = std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Evening.txt";

void BM_FloorReadAndParse(benchmark::State& state) {
    for (auto _ : state) {
        const auto lines = *LoadDrawingTexts(kHistory);
        std::size_t numbers = 0;
        for (const auto& line : lines) numbers += ParseNumberList(DrawingNumbersText(line)).size();
        benchmark::DoNotOptimize(numbers);
    }
}
BENCHMARK(BM_FloorReadAndParse)->Unit(benchmark::kMillisecond);

// Formula-1 (N = 10), Prediction Count 6, every drawing from the 11th to the newest verified.
void BM_VerificationWholeHistory(benchmark::State& state) {
    const PredictionSettings settings{4, 9, FormulaWindow(0), 6};
    for (auto _ : state) {
        const auto lines = *LoadDrawingTexts(kHistory);
        const auto rows =
            RunVerification(lines, settings, settings.window, static_cast<int>(lines.size()) - 1);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_VerificationWholeHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
