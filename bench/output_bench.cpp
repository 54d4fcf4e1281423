// The winnings check and the number statistics on 1,000,000 Pick 4 tickets, beside a floor
// that merely reads the same bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/common/file_util.h"
#include "core/output/number_statistics.h"
#include "core/output/winnings_check.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTickets = 1000000;

// Random Pick 4 tickets, a quarter filtered out, in a folder removed when the program ends.
struct BenchTickets {
    fs::path folder = UniqueTempPath(fs::temp_directory_path(), "output_bench");
    fs::path file = folder / "Tickets.Txt";

    BenchTickets() {
        fs::create_directories(folder);
        std::mt19937 rng(7);
        WriteTicketFile(file, "cannot write the bench tickets", [&](TicketWriter& writer) {
            std::array<int, 4> digits{};
            for (int ticket = 0; ticket < kTickets; ++ticket) {
                for (int& digit : digits) digit = static_cast<int>(rng() % 10);
                writer.Write(digits, rng() % 4 != 0);
            }
        });
    }
    ~BenchTickets() { fs::remove_all(folder); }
};

const fs::path& Tickets() {
    static const BenchTickets tickets;
    return tickets.file;
}

void CountBytes(benchmark::State& state) {
    const auto perRun = static_cast<int64_t>(fs::file_size(Tickets()));
    state.SetBytesProcessed(perRun * static_cast<int64_t>(state.iterations()));
}

// The same bytes merely read into memory.
void BM_FloorRead(benchmark::State& state) {
    std::string bytes(fs::file_size(Tickets()), '\0');
    for (auto _ : state) {
        std::ifstream in(Tickets(), std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    CountBytes(state);
}

// The store's reader alone: every ticket handed over, nothing done with it.
void BM_FloorReadTickets(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        ForEachTicket(Tickets(), "Read File Error!", [&](const TicketView& t) { sum += t.numbers[0]; });
        benchmark::DoNotOptimize(sum);
    }
    CountBytes(state);
}

// The bet types with the most work per ticket: a position compare and the box counts.
void BM_CheckTickets(benchmark::State& state, const char* betType) {
    int progressCalls = 0;
    CheckRequest request{Tickets(), {1, 2, 3, 4}, betType, 4, [&](int) { ++progressCalls; }};
    for (auto _ : state) benchmark::DoNotOptimize(CheckTickets(request));
    state.counters["progress calls per run"] =
        static_cast<double>(progressCalls) / static_cast<double>(state.iterations());
    CountBytes(state);
}

void BM_ThreeNumberStatistics(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CountNumberCombinations(Tickets(), 3));
    CountBytes(state);
}

}  // namespace

BENCHMARK(BM_FloorRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorReadTickets)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, Straight, "Straight")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, 24WayBox, "24-Way Box")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTickets, 12WayBox, "12-Way Box")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeNumberStatistics)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
