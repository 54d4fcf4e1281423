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

const fs::path& Tickets() { return bench::Tickets().tickets; }

// The bet types with the most work per ticket: a position compare and the box counts.
void BM_CheckTickets(benchmark::State& state, const char* betType) {
    int progressCalls = 0;
    const CheckRequest request{Tickets(), {1, 2, 3, 4}, betType, 4, [&](int) { ++progressCalls; }};
    floors::RunBesideFloors(
        state, floors::Reads(Tickets(), [&] { benchmark::DoNotOptimize(CheckTickets(request)); }));
    state.counters["progress calls per run"] =
        static_cast<double>(progressCalls) / static_cast<double>(state.iterations());
}

void BM_ThreeNumberStatistics(benchmark::State& state) {
    floors::RunBesideFloors(state, floors::Reads(Tickets(), [] {
                                benchmark::DoNotOptimize(CountNumberCombinations(Tickets(), 3));
                            }));
}

// The print file as a new installation lays it out: one column, a blank line after every
// five rows, the title and the date line.
void BM_WritePrintFile(benchmark::State& state) {
    PrintLayout layout;
    layout.blankLineAfterBlock = true;
    layout.printTitle = true;
    layout.printDateTime = true;
    const fs::path printFile = bench::Tickets().folder / "Tickets_Print.Txt";
    floors::RunBesideFloors(
        state, floors::ReadsAndWrites(
                   Tickets(), printFile,
                   [&] { WritePrintFile(Tickets(), printFile, layout, "12/13/2026 5:00:00 AM"); }, [] {}));
}

}  // namespace

BENCHMARK_CAPTURE(BM_CheckTickets, Straight, "Straight")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, 24WayBox, "24-Way Box")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, 12WayBox, "12-Way Box")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeNumberStatistics)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePrintFile)->UseManualTime()->Unit(benchmark::kMillisecond);
