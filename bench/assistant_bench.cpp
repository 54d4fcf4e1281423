// The assistant's refresh of the number sum over the whole New York history, beside the floor
// of reading and parsing that file once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/assistant/assistant_values.h"
#include "core/assistant/value_distribution.h"
#include "core/common/exception.h"
#include "core/drawings/drawing_file.h"

namespace {

const std::filesystem::path kHistory = std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Evening.txt";

std::vector<DrawingLine> HistoryLines() {
    auto lines = LoadDrawingLines(kHistory);
    if (!lines) throw Exception("missing " + kHistory.string());
    return *lines;
}

void BM_FloorParseFile(benchmark::State& state) {
    for (auto _ : state) {
        DrawingTexts drawings;
        for (const DrawingLine& line : HistoryLines()) drawings.push_back(DrawingNumbersText(line.text));
        benchmark::DoNotOptimize(ParseDrawingNumbers(drawings));
    }
}
BENCHMARK(BM_FloorParseFile)->Unit(benchmark::kMillisecond);

void BM_RefreshNumberSum(benchmark::State& state) {
    DrawingTexts drawings;
    std::vector<std::string> keys;
    for (const DrawingLine& line : HistoryLines()) {
        keys.push_back(DrawingKey(line.text));
        drawings.push_back(DrawingNumbersText(line.text));
    }
    const AssistantInputs inputs{.kind = 6, .positions = {1, 2, 3, 4}, .match = 4};
    const auto chart = state.range(0) ? DistributionChart::Line : DistributionChart::Bar;
    for (auto _ : state) {
        const AssistantValues values = ComputeAssistantValues(inputs, drawings, keys);
        benchmark::DoNotOptimize(DistributeValues(values.values, chart));
        if (chart == DistributionChart::Line) benchmark::DoNotOptimize(LineHeights(values.values));
    }
    state.counters["drawings"] = static_cast<double>(drawings.size());
}
BENCHMARK(BM_RefreshNumberSum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
