// Ticket file paths on 1,000,000 Pick 4 tickets, each beside a floor that merely reads
// (and for the rewrite, writes) the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/common/file_util.h"
#include "core/tickets/ticket_commands.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTickets = 1000000;

class BenchFolder {
public:
    BenchFolder() {
        folder_ = UniqueTempPath(fs::temp_directory_path(), "ticket_file_bench");
        fs::create_directories(folder_);
        tickets_ = folder_ / "Tickets.Txt";
        std::mt19937 rng(20240601);
        std::vector<int> numbers(4);
        std::ofstream out(tickets_, std::ios::binary);
        TicketWriter writer(out);
        for (int i = 0; i < kTickets; ++i) {
            for (int& digit : numbers) digit = static_cast<int>(rng() % 10);
            writer.Write(numbers, rng() % 4 != 0);
        }
        writer.Finish();
    }
    ~BenchFolder() { fs::remove_all(folder_); }
    const fs::path& tickets() const { return tickets_; }

private:
    fs::path folder_;
    fs::path tickets_;
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(Folder().tickets())));
}

void BM_FloorRead(benchmark::State& state) {
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::ifstream in(Folder().tickets(), std::ios::binary);
        std::size_t total = 0;
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            total += static_cast<std::size_t>(in.gcount());
        benchmark::DoNotOptimize(total);
    }
    SetBytes(state);
}

void BM_CountTicketLines(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CountTicketLines(Folder().tickets()));
    SetBytes(state);
}

void BM_CountTicketPages(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CountTicketPages(Folder().tickets()));
    SetBytes(state);
}

// Pages and tickets in one pass, as the page view recounts after every change.
void BM_CountTicketFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CountTicketFile(Folder().tickets()));
    SetBytes(state);
}

void BM_LoadLastPage(benchmark::State& state) {
    const int last = CountTicketPages(Folder().tickets());
    for (auto _ : state) benchmark::DoNotOptimize(LoadTicketPage(Folder().tickets(), last));
    SetBytes(state);
}

void BM_ReadAllTickets(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        ForEachTicket(Folder().tickets(), "Read File Error!",
                      [&](const TicketView& t) { sum += t.numbers[0]; });
        benchmark::DoNotOptimize(sum);
    }
    SetBytes(state);
}

// The same bytes read and written through a new file renamed over the old one.
void BM_FloorRewrite(benchmark::State& state) {
    for (auto _ : state) CopyFileReplacing(Folder().tickets(), Folder().tickets());
    SetBytes(state);
}

// Sorting is a rewrite that leaves the bytes of an already sorted file unchanged.
void BM_SortNumbersInLines(benchmark::State& state) {
    SortNumbersInLines(Folder().tickets());
    for (auto _ : state) SortNumbersInLines(Folder().tickets());
    SetBytes(state);
}

// The same with a progress report after every block, as the window runs it.
void BM_SortNumbersInLinesWithProgress(benchmark::State& state) {
    const WorkProgress progress = [](std::uint64_t, std::uint64_t) { return true; };
    SortNumbersInLines(Folder().tickets());
    for (auto _ : state) SortNumbersInLines(Folder().tickets(), progress);
    SetBytes(state);
}

}  // namespace

BENCHMARK(BM_FloorRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTicketLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTicketPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTicketFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLastPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllTickets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorRewrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumbersInLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumbersInLinesWithProgress)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
