// Every statistics page and Hits & Skip refreshed over the whole real history as the window
// does it (file read included), beside the floor of reading and scanning the same file.
#include <benchmark/benchmark.h>

#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/hits_skip_report.h"
#include "core/statistics/page_routines.h"
#include "history_floor.h"

namespace {

const std::vector<int> kPositions = {1, 2, 3, 4};
constexpr int kFrom = 9;

BENCHMARK(BM_FloorReadAndScan)->Unit(benchmark::kMillisecond);

void BM_ReadHistory(benchmark::State& state) {
    for (auto _ : state) {
        const auto lines = *LoadDrawingTexts(kNewYorkWin4Evening);
        std::size_t numbers = 0;
        for (const auto& line : lines) numbers += ParseNumberList(DrawingNumbersText(line)).size();
        benchmark::DoNotOptimize(numbers);
    }
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

// The refresh: read the file, take the whole history as the range, parse it, build the page.
template <class Page>
void Refresh(benchmark::State& state, Page page) {
    for (auto _ : state) {
        const auto lines = *LoadDrawingTexts(kNewYorkWin4Evening);
        const auto rows = SelectRangeRows(lines, DrawingKey(lines.front()), DrawingKey(lines.back()));
        benchmark::DoNotOptimize(page(ParseStatisticsRange(rows, kPositions)));
    }
}

#define PAGE_BENCHMARK(name, call)                                              \
    void BM_Page##name(benchmark::State& state) {                               \
        Refresh(state, [](const StatisticsRange& range) { return call; });      \
    }                                                                           \
    BENCHMARK(BM_Page##name)->Unit(benchmark::kMillisecond)

PAGE_BENCHMARK(Base, BaseAnalyze(range));
PAGE_BENCHMARK(DrawingsDistributing, DrawingsDistributingAnalyze(range, 4));
PAGE_BENCHMARK(Drawings, DrawingsNumberAnalyze(range, 4));
PAGE_BENCHMARK(HotCold, HotColdAnalyze(range, kFrom));
PAGE_BENCHMARK(OddEven, OddEvenAnalyze(range));
PAGE_BENCHMARK(HighLow, BigSmallAnalyze(range, kFrom));
PAGE_BENCHMARK(Successive, BeJoinedAnalyze(range));
PAGE_BENCHMARK(Sum, SumAnalyze(range, kFrom));
PAGE_BENCHMARK(Distance, ApartAnalyze(range));
PAGE_BENCHMARK(Range, IntervalAnalyze(range, 3));
PAGE_BENCHMARK(AC, ACAnalyze(range));
PAGE_BENCHMARK(Divided, ResidueAnalyze(range, 3));
PAGE_BENCHMARK(Multiple, MultipleAnalyze(range, kFrom));
PAGE_BENCHMARK(LockedNumber, AppearCountAnalyze(range, kFrom));
PAGE_BENCHMARK(PriorDrawings, BeforeDrawingsAnalyze(range));

void BM_PageHitsSkip(benchmark::State& state) {
    for (auto _ : state) {
        const auto lines = *LoadDrawingTexts(kNewYorkWin4Evening);
        benchmark::DoNotOptimize(
            HitsSkipReport(lines, DrawingKey(lines.front()), DrawingKey(lines.back()), kPositions));
    }
}
BENCHMARK(BM_PageHitsSkip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
