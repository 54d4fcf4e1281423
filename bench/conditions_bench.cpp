// The condition catalogue on ticket lines and the value series on a real drawing history,
// each beside a floor that only walks the same data.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/common/file_util.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/conditions.h"
#include "core/conditions/value_series.h"
#include "core/drawings/drawing_file.h"

namespace {

// Builds all 10,000 Pick 4 values as four-digit lines, leading digit first, so 4071 becomes {4, 0,
// 7, 1} and 7 becomes {0, 0, 0, 7}.
std::vector<std::vector<int>> AllPick4Lines() {
    std::vector<std::vector<int>> lines;
    for (int n = 0; n < 10000; ++n) lines.push_back({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
    return lines;
}

// Nine single-condition records, one per tag, each of type 1 with HoldRemove set, on all four
// positions and holding the values 1 to 9.
std::vector<TFilters_Structure> SomeSingleConditions() {
    std::vector<TFilters_Structure> records;
    for (int tag : {1, 3, 6, 10, 16, 20, 21, 45, 56}) {
        TFilters_Structure record;
        record.ConditionTag = tag;
        record.ConditionType = 1;
        record.HoldRemove = true;
        record.Positions = {1, 2, 3, 4};
        record.Values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        records.push_back(record);
    }
    return records;
}

// Only sums the digits of every line, so the filter benchmark's time can be read against the bare
// cost of walking the same 10,000 lines.
void BM_FloorWalkLines(benchmark::State& state) {
    const auto lines = AllPick4Lines();
    for (auto _ : state) {
        long sum = 0;
        for (const auto& line : lines)
            for (int n : line) sum += n;
        benchmark::DoNotOptimize(sum);
    }
    // Items are lines, so the rate reported is lines per second.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}
BENCHMARK(BM_FloorWalkLines);

void BM_EvaluateFilter(benchmark::State& state) {
    const auto lines = AllPick4Lines();
    const auto records = SomeSingleConditions();
    const ConditionContext context{9, 4, {1, 2, 3, 4}};
    for (auto _ : state) {
        int hits = 0;
        for (const auto& line : lines)
            for (const auto& record : records)
                hits += IsHit(EvaluateFilter(record, line, context), record.HoldRemove);
        benchmark::DoNotOptimize(hits);
    }
    // Items are line and record pairs, 10,000 × 9 = 90,000 per iteration, so this rate is not
    // directly comparable to the floor's lines per second.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size() * records.size()));
}
BENCHMARK(BM_EvaluateFilter);

// Reads and splits the history file once, outside the timing loops of the benchmarks that call it.
DrawingTexts RealHistory() {
    DrawingTexts drawings;
    const std::filesystem::path file = std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Evening.txt";
    for (const auto& line : LoadLines(file)) drawings.push_back(DrawingNumbersText(line));
    return drawings;
}

// Times the parse of the drawing texts alone, as the floor for the series benchmarks on the same
// history.
void BM_FloorParseDrawings(benchmark::State& state) {
    const auto drawings = RealHistory();
    for (auto _ : state) benchmark::DoNotOptimize(ParseDrawingNumbers(drawings));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(drawings.size()));
}
BENCHMARK(BM_FloorParseDrawings);

void BM_SeriesNumberSum(benchmark::State& state) {
    const auto drawings = RealHistory();
    for (auto _ : state) benchmark::DoNotOptimize(SeriesNumberSum(drawings, {1, 2, 3, 4}));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(drawings.size()));
}
BENCHMARK(BM_SeriesNumberSum);

void BM_SeriesAC(benchmark::State& state) {
    const auto drawings = RealHistory();
    const int positions[] = {1, 2, 3, 4};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ConditionKindSeries(*FindConditionKind(20), drawings, {.positions = positions}));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(drawings.size()));
}
BENCHMARK(BM_SeriesAC);

}  // namespace
