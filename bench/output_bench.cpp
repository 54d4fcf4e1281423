// The winnings check, the number statistics and the print file on 1,048,576 Pick 4 tickets,
// each run beside the floors on the bytes it read and wrote (floors.h).
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "core/output/number_statistics.h"
#include "core/output/ticket_print.h"
#include "core/output/winnings_check.h"
#include "floors.h"

namespace fs = std::filesystem;

namespace {

struct Files {
    bench::Folder folder{"output_bench"};
    fs::path tickets = folder / "Tickets.Txt";
    fs::path print = folder / "Tickets_Print.Txt";
    Files() { bench::WriteRandomPick4Tickets(tickets); }
};

const Files& Bench() {
    static const Files files;
    return files;
}

// The bet types with the most work per ticket: a position compare and the box counts.
void BM_CheckTickets(benchmark::State& state, const char* betType) {
    int progressCalls = 0;
    const CheckRequest request{Bench().tickets, {1, 2, 3, 4}, betType, 4, [&](int) { ++progressCalls; }};
    floors::RunBesideFloors(
        state, floors::Reads(Bench().tickets, [&] { benchmark::DoNotOptimize(CheckTickets(request)); }));
    state.counters["progress calls per run"] =
        static_cast<double>(progressCalls) / static_cast<double>(state.iterations());
}

void BM_ThreeNumberStatistics(benchmark::State& state) {
    floors::RunBesideFloors(state, floors::Reads(Bench().tickets, [] {
                                benchmark::DoNotOptimize(CountNumberCombinations(Bench().tickets, 3));
                            }));
}

// The print file as a new installation lays it out: one column, a blank line after every
// five rows, the title and the date line.
void BM_WritePrintFile(benchmark::State& state) {
    PrintLayout layout;
    layout.blankLineAfterBlock = true;
    layout.printTitle = true;
    layout.printDateTime = true;
    floors::RunBesideFloors(
        state,
        floors::ReadsAndWrites(
            Bench().tickets, Bench().print,
            [&] { WritePrintFile(Bench().tickets, Bench().print, layout, "12/13/2026 5:00:00 AM"); }, [] {}));
}

}  // namespace

BENCHMARK_CAPTURE(BM_CheckTickets, Straight, "Straight")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, 24WayBox, "24-Way Box")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, 12WayBox, "12-Way Box")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeNumberStatistics)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePrintFile)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
