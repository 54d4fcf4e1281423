// The assistant's number sum over the whole New York history, file read included, beside the
// floor of reading and scanning the same file.
#include <benchmark/benchmark.h>

#include "core/assistant/assistant_values.h"
#include "core/assistant/value_distribution.h"
#include "history_floor.h"

namespace {

BENCHMARK(BM_FloorReadAndScan)->Unit(benchmark::kMillisecond);

void BM_RefreshNumberSum(benchmark::State& state) {
    const AssistantInputs inputs{.kind = 6, .positions = {1, 2, 3, 4}, .match = 4};
    const auto chart = state.range(0) ? DistributionChart::Line : DistributionChart::Bar;
    for (auto _ : state) {
        const DrawingRecords history = ReadDrawingRecords(kNewYorkWin4Evening, {4, 0}).value();
        const AssistantValues values = ComputeHistoryAssistantValues(inputs, history, {0, history.size()});
        benchmark::DoNotOptimize(DistributeValues(values.values, chart));
        if (chart == DistributionChart::Line) benchmark::DoNotOptimize(LineHeights(values.values));
    }
}
BENCHMARK(BM_RefreshNumberSum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
