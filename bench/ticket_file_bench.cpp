// Ticket file paths on 1,048,576 Pick 4 tickets, each run beside the floors on the bytes it
// read and wrote (floors.h).
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "core/tickets/ticket_commands.h"
#include "core/tickets/ticket_file.h"
#include "floors.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Tickets() { return bench::Tickets().tickets; }

// The file the commands rewrite, a copy of the tickets put back before every run.
const fs::path& Rewritten() {
    static const fs::path file = bench::Tickets().folder / "Rewritten.Txt";
    return file;
}

// A path that only reads the tickets.
void Reading(benchmark::State& state, const std::function<void()>& run) {
    floors::RunBesideFloors(state, floors::Reads(Tickets(), run));
}

// A command that rewrites the ticket file.
void Rewriting(benchmark::State& state, const std::function<void()>& run) {
    floors::RunBesideFloors(state, floors::ReadsAndWrites(Tickets(), Rewritten(), run, [] {
                                fs::copy_file(Tickets(), Rewritten(), fs::copy_options::overwrite_existing);
                            }));
}

void BM_CountTicketLines(benchmark::State& state) {
    Reading(state, [] { benchmark::DoNotOptimize(CountTicketLines(Tickets())); });
}

void BM_CountTicketPages(benchmark::State& state) {
    Reading(state, [] { benchmark::DoNotOptimize(CountTicketPages(Tickets())); });
}

// Pages and tickets in one pass, as the page view recounts after every change.
void BM_CountTicketFile(benchmark::State& state) {
    Reading(state, [] { benchmark::DoNotOptimize(CountTicketFile(Tickets())); });
}

void BM_LoadLastPage(benchmark::State& state) {
    const auto last = static_cast<int>(CountTicketPages(Tickets()));
    Reading(state, [last] { benchmark::DoNotOptimize(LoadTicketPage(Tickets(), last)); });
}

void BM_ReadAllTickets(benchmark::State& state) {
    Reading(state, [] {
        long long sum = 0;
        ForEachTicket(Tickets(), "Read File Error!", [&](const TicketView& t) { sum += t.numbers[0]; });
        benchmark::DoNotOptimize(sum);
    });
}

void BM_SortNumbersInLines(benchmark::State& state) {
    Rewriting(state, [] { SortNumbersInLines(Rewritten()); });
}

// The same with a progress report after every block, as the window runs it.
void BM_SortNumbersInLinesWithProgress(benchmark::State& state) {
    Rewriting(state,
              [] { SortNumbersInLines(Rewritten(), [](std::uint64_t, std::uint64_t) { return true; }); });
}

void BM_ReduceTickets50(benchmark::State& state) {
    Rewriting(state, [] { benchmark::DoNotOptimize(ReduceTickets(Rewritten(), "50%")); });
}

void BM_DeleteMarkedLines(benchmark::State& state) {
    Rewriting(state, [] { DeleteMarkedLines(Rewritten()); });
}

}  // namespace

BENCHMARK(BM_CountTicketLines)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTicketPages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTicketFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLastPage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllTickets)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumbersInLines)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumbersInLinesWithProgress)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReduceTickets50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteMarkedLines)->UseManualTime()->Unit(benchmark::kMillisecond);
