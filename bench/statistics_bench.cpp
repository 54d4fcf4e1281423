// Every statistics page and Hits & Skip over the whole real history, file read included, beside
// the floor of reading and scanning the same file. A page is built as its table of numbers; the
// grid formats only the cells it shows.
#include <benchmark/benchmark.h>

#include "core/statistics/hits_skip_report.h"
#include "core/statistics/page_routines.h"
#include "history_floor.h"

namespace {

const std::vector<int> kPositions = {1, 2, 3, 4};
constexpr DrawingShape kWin4{4, 0};
constexpr int kFrom = 9;

BENCHMARK(BM_FloorReadAndScan)->Unit(benchmark::kMillisecond);

DrawingRecords ReadHistory() { return ReadDrawingRecords(kNewYorkWin4Evening, kWin4).value(); }

void BM_ReadHistory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadHistory());
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

// The refresh: read the file, take the whole history as the range, build the page.
template <class Page>
void Refresh(benchmark::State& state, Page page) {
    for (auto _ : state) {
        const DrawingRecords history = ReadHistory();
        const StatisticsRange range =
            SelectStatisticsRange(history, history.Key(0), history.Key(history.size() - 1), kPositions);
        benchmark::DoNotOptimize(page(range));
    }
}

#define PAGE_BENCHMARK(name, call)                                         \
    void BM_Page##name(benchmark::State& state) {                          \
        Refresh(state, [](const StatisticsRange& range) { return call; }); \
    }                                                                      \
    BENCHMARK(BM_Page##name)->Unit(benchmark::kMillisecond)

PAGE_BENCHMARK(Base, BaseTable(range));
PAGE_BENCHMARK(DrawingsDistributing, DrawingsDistributingTable(range, 4));
PAGE_BENCHMARK(Drawings, DrawingsNumberTable(range, 4));
PAGE_BENCHMARK(HotCold, HotColdTable(range, kFrom));
PAGE_BENCHMARK(OddEven, OddEvenTable(range));
PAGE_BENCHMARK(HighLow, BigSmallTable(range, kFrom));
PAGE_BENCHMARK(Successive, BeJoinedTable(range));
PAGE_BENCHMARK(Sum, SumTable(range, kFrom));
PAGE_BENCHMARK(Distance, ApartTable(range));
PAGE_BENCHMARK(Range, IntervalTable(range, 3));
PAGE_BENCHMARK(AC, ACTable(range));
PAGE_BENCHMARK(Divided, ResidueTable(range, 3));
PAGE_BENCHMARK(Multiple, MultipleTable(range, kFrom));
PAGE_BENCHMARK(LockedNumber, AppearCountTable(range, kFrom));
PAGE_BENCHMARK(PriorDrawings, BeforeDrawingsTable(range));

void BM_PageHitsSkip(benchmark::State& state) {
    for (auto _ : state) {
        const DrawingRecords history = ReadHistory();
        benchmark::DoNotOptimize(
            HitsSkipReport(history, history.Key(0), history.Key(history.size() - 1), kPositions));
    }
}
BENCHMARK(BM_PageHitsSkip)->Unit(benchmark::kMillisecond);

// Distributing over the history twice over, to show the page grows with the history alone.
void BM_PageDrawingsDistributingDoubled(benchmark::State& state) {
    const DrawingRecords history = ReadHistory();
    StatisticsRange range =
        SelectStatisticsRange(history, history.Key(0), history.Key(history.size() - 1), kPositions);
    const std::size_t once = range.rows.size();
    for (std::size_t i = 0; i < once * static_cast<std::size_t>(state.range(0) - 1); ++i) {
        // Copies first: a row of the range itself would move as the range grows.
        const std::string key(range.rows[i].key), numbersText(range.rows[i].numbers);
        const std::vector<int> numbers(range.ticked[i].begin(), range.ticked[i].end());
        range.rows.push_back(key, numbersText);
        range.ticked.push_back(numbers);
    }
    for (auto _ : state) benchmark::DoNotOptimize(DrawingsDistributingTable(range, 4));
    state.counters["rows"] = static_cast<double>(range.rows.size());
}
BENCHMARK(BM_PageDrawingsDistributingDoubled)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
