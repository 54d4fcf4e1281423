// The filtering run on 1,000,000 Pick 4 tickets with two bonus numbers, against one record of
// every condition kind, beside the floor of merely reading and writing the same bytes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <ostream>
#include <random>

#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/drawings/drawing_file.h"
#include "core/filtering/filter_decider.h"
#include "core/filtering/filtering_run.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTickets = 1000000;

// Pick 4 digits, then two bonus numbers below 40.
void WriteBenchTickets(std::ostream& out) {
    std::mt19937 rng(20240611);
    std::vector<int> numbers(6);
    TicketWriter writer(out);
    for (int i = 0; i < kTickets; ++i) {
        for (std::size_t n = 0; n < numbers.size(); ++n)
            numbers[n] = static_cast<int>(rng() % (n < 4 ? 10 : 40));
        writer.Write(numbers, true);
    }
    writer.Finish();
}

// The ticket file in a folder of its own, removed when the program ends.
struct BenchTickets {
    fs::path folder = UniqueTempPath(fs::temp_directory_path(), "filtering_bench");
    fs::path file = folder / "Tickets.Txt";
    BenchTickets() {
        fs::create_directories(folder);
        ReplaceFile(file, WriteBenchTickets);
    }
    ~BenchTickets() { fs::remove_all(folder); }
};

const fs::path& TicketFile() {
    static const BenchTickets tickets;
    return tickets.file;
}

// The real Pick 4 history, for "Delete History Drawings".
std::vector<std::vector<int>> PastDrawings() {
    std::vector<std::vector<int>> drawings;
    for (const auto& line : LoadLines(fs::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Midday.txt"))
        drawings.push_back(ParseNumberList(DrawingNumbersText(line)));
    return drawings;
}

// One record of every condition kind, as a user would set them for a Pick 4 game.
std::vector<TFilters_Structure> OneRecordOfEveryKind() {
    const std::vector<int> allPositions{1, 2, 3, 4};
    std::vector<TFilters_Structure> records;
    for (int tag = 1; tag <= 56; ++tag) {
        if (tag == 40) continue;
        TFilters_Structure r;
        r.ConditionTag = tag;
        r.HoldRemove = true;
        r.Caption = "Filter " + std::to_string(tag);
        r.Values = ParseNumberList("0-20");
        r.Positions = allPositions;
        r.MatchList = {MatchAll};
        if (tag >= 22 && tag <= 24) {
            r.PartKeys = {1, 2};
            r.PartPositions = {allPositions, {1, 2}};
            r.PartValues = {ParseNumberList("0-3"), ParseNumberList("0-12")};
        } else if (tag == 28) {
            r.PartKeys = {5};
            r.PartNumbers = {{1, 2, 3}};
            r.PartPositions = {allPositions};
            r.PartValues = {{0, 1}};
        } else if (tag == 38) {
            r.PartNumbers = PastDrawings();
        } else if (tag >= 25 && tag <= 39) {
            r.PartNumbers = {ParseNumberList("0-4"), {3, 6, 9}};
            r.PartPositions = {allPositions, allPositions};
            r.PartValues = {ParseNumberList("0-3"), ParseNumberList("0-2")};
            r.MatchList = {MatchAny};
            if (tag == 27) r.PartNumbers = {{1}};
        }
        records.push_back(std::move(r));
    }
    return records;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(TicketFile())));
    state.counters["time_per_ticket"] = benchmark::Counter(
        kTickets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FloorReadWrite(benchmark::State& state) {
    for (auto _ : state) CopyFileReplacing(TicketFile(), TicketFile());
    SetBytes(state);
}

// The shared ticket reader and writer alone, with no decision: the part of the run that
// filtering itself does not add.
void BM_RewriteUndecided(benchmark::State& state) {
    for (auto _ : state)
        RewriteTicketFile(TicketFile(), "x",
                          [](const TicketView& t, TicketWriter& w) { w.Write(t.numbers, true); });
    SetBytes(state);
}
void BM_FilteringRun(benchmark::State& state) {
    const auto records = OneRecordOfEveryKind();
    const ConditionContext context{9, 4, {1, 2, 3, 4}};
    const std::atomic<bool> abort{false};
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFiltering(TicketFile(), records, {MatchAny}, context, abort));
    SetBytes(state);
}

// The part of a run that does not grow with the ticket count: every record decided once on
// each of the 10,000 Pick 4 keys, then the hit counts added up.
void BM_DecideEveryKeyOnce(benchmark::State& state) {
    const auto records = OneRecordOfEveryKind();
    std::vector<int> line(6, 0);
    for (auto _ : state) {
        FilterDecider decider(records, {MatchAny}, ConditionContext{9, 4, {1, 2, 3, 4}});
        for (int key = 0; key < 10000; ++key) {
            for (int n = 0, rest = key; n < 4; ++n, rest /= 10) line[static_cast<std::size_t>(n)] = rest % 10;
            benchmark::DoNotOptimize(decider.Decide(line));
        }
        benchmark::DoNotOptimize(decider.RecordsWithHitCounts());
    }
}

}  // namespace

BENCHMARK(BM_DecideEveryKeyOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorReadWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewriteUndecided)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteringRun)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
