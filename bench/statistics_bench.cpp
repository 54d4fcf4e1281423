// Statistics pages refreshed over the whole real history, beside a floor that reads the same
// file and parses every drawing once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/page_routines.h"

namespace {

const std::filesystem::path kHistory = std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Evening.txt";
const std::vector<int> kPositions = {1, 2, 3, 4};

void BM_FloorReadAndParse(benchmark::State& state) {
    for (auto _ : state) {
        const auto lines = LoadLines(kHistory);
        std::size_t numbers = 0;
        for (const auto& line : lines) numbers += ParseNumberList(Trim(DrawingNumbersText(line))).size();
        benchmark::DoNotOptimize(numbers);
    }
}
BENCHMARK(BM_FloorReadAndParse)->Unit(benchmark::kMillisecond);

// The refresh: read the file, take the whole history as the range, parse it, build the page.
template <class Page>
void Refresh(benchmark::State& state, Page page) {
    for (auto _ : state) {
        const auto lines = LoadLines(kHistory);
        const auto rows = SelectRangeRows(lines, DrawingKey(lines.front()), DrawingKey(lines.back()));
        benchmark::DoNotOptimize(page(ParseStatisticsRange(rows, kPositions)));
    }
}

void BM_RefreshBase(benchmark::State& state) {
    Refresh(state, [](const auto& range) { return BaseAnalyze(range); });
}
BENCHMARK(BM_RefreshBase)->Unit(benchmark::kMillisecond);

void BM_RefreshHotCold(benchmark::State& state) {
    Refresh(state, [](const auto& range) { return HotColdAnalyze(range, 9); });
}
BENCHMARK(BM_RefreshHotCold)->Unit(benchmark::kMillisecond);

void BM_RefreshDrawingsDistributing(benchmark::State& state) {
    Refresh(state, [](const auto& range) { return DrawingsDistributingAnalyze(range, 4); });
}
BENCHMARK(BM_RefreshDrawingsDistributing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
