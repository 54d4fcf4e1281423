// Ticket generation, each beside a floor that merely writes the same bytes through a new file
// renamed over the old one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/common/file_util.h"
#include "core/generation/bonus_numbers.h"
#include "core/generation/generators.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() : folder_(UniqueTempPath(fs::temp_directory_path(), "generation_bench")) {
        fs::create_directories(folder_);
    }
    ~BenchFolder() { fs::remove_all(folder_); }
    fs::path File(const std::string& name) const { return folder_ / name; }

private:
    fs::path folder_;
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

const ValueList kAllDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void BuildPick4Product(const fs::path& file) {
    BuildTicketsByPosition(4, kAllDigits, kAllDigits, kAllDigits, kAllDigits, file, kStructureAll);
}

// 10,000 tickets, each repeated with one of 100 bonus numbers: 1,000,000 tickets.
const std::vector<int>& BonusList() {
    static const std::vector<int> list = [] {
        std::vector<int> values;
        for (int v = 0; v < 100; ++v) values.push_back(v);
        return values;
    }();
    return list;
}

void AddBonusRun(const fs::path& file) {
    std::mt19937 rng(1);
    BuildPick4Product(file);
    AddBonusNumbers(file, BonusList(), 1, BonusMode::Combination, rng);
}

// The bytes a run leaves, written once.
std::string BytesOf(void (*run)(const fs::path&), const std::string& name) {
    const fs::path file = Folder().File(name);
    run(file);
    return ReadWholeFile(file);
}

void FloorWrite(benchmark::State& state, const std::string& bytes, const std::string& name) {
    const fs::path file = Folder().File(name);
    for (auto _ : state) ReplaceFileWithText(file, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_FloorPick4Product(benchmark::State& state) {
    static const std::string bytes = BytesOf(BuildPick4Product, "product_floor.Txt");
    FloorWrite(state, bytes, "product_floor.Txt");
}

void BM_BuildTicketsByPositionPick4(benchmark::State& state) {
    const fs::path file = Folder().File("product.Txt");
    for (auto _ : state) BuildPick4Product(file);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(file)));
}

void BM_FloorBonusRun(benchmark::State& state) {
    static const std::string bytes = BytesOf(AddBonusRun, "bonus_floor.Txt");
    FloorWrite(state, bytes, "bonus_floor.Txt");
}

// The product is written afresh before each run (outside the timing), so every run reads
// 10,000 tickets and writes 1,000,000.
void BM_AddBonusNumbersCombination(benchmark::State& state) {
    const fs::path file = Folder().File("bonus.Txt");
    std::mt19937 rng(1);
    for (auto _ : state) {
        state.PauseTiming();
        BuildPick4Product(file);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AddBonusNumbers(file, BonusList(), 1, BonusMode::Combination, rng));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(file)));
}

// The same run with a progress report every few thousand tickets, as the window runs it.
void BM_AddBonusNumbersCombinationWithProgress(benchmark::State& state) {
    const fs::path file = Folder().File("bonus_progress.Txt");
    const WorkProgress progress = [](std::uint64_t, std::uint64_t) { return true; };
    std::mt19937 rng(1);
    for (auto _ : state) {
        state.PauseTiming();
        BuildPick4Product(file);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AddBonusNumbers(file, BonusList(), 1, BonusMode::Combination, rng, progress));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(file)));
}

}  // namespace

BENCHMARK(BM_FloorPick4Product)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTicketsByPositionPick4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorBonusRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddBonusNumbersCombination)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddBonusNumbersCombinationWithProgress)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
