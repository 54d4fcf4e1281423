// The filtering run and "Remove Duplicates" on Pick 4 ticket files, each beside the physical
// floor of the same bytes: reading and scanning them, and writing them with and without the
// sync that the program's own writer does. A path reads as a ratio to the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "core/common/file_util.h"
#include "core/conditions/condition_primitives.h"
#include "core/filtering/filter_decider.h"
#include "core/filtering/filtering_run.h"
#include "core/tickets/ticket_commands.h"
#include "core/tickets/ticket_file.h"
#include "default_base_filters.h"
#include "floors.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRunTickets = 1 << 20;
constexpr int kDuplicateTickets = 1050000;
constexpr int kDistinctTickets = 10000;

std::vector<int> Pick4Digits(int value) {
    return {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
}

// A folder of its own for the bench files, removed when the program ends.
struct BenchFolder {
    fs::path folder = UniqueTempPath(fs::temp_directory_path(), "filtering_bench");
    fs::path runTickets = folder / "Tickets.Txt";
    fs::path duplicates = folder / "Duplicates.Txt";  // kept as made; each run works on a copy
    fs::path work = folder / "Work.Txt";
    BenchFolder() {
        fs::create_directories(folder);
        std::mt19937 rng(20240611);
        ReplaceFile(runTickets, [&](std::ostream& out) {
            TicketWriter writer(out);
            for (int i = 0; i < kRunTickets; ++i)
                writer.Write(Pick4Digits(static_cast<int>(rng() % 10000)), true);
            writer.Finish();
        });
        // Every Pick 4 value 105 times, in shuffled order.
        std::vector<int> values(kDuplicateTickets);
        for (int i = 0; i < kDuplicateTickets; ++i) values[static_cast<std::size_t>(i)] = i % kDistinctTickets;
        std::shuffle(values.begin(), values.end(), rng);
        ReplaceFile(duplicates, [&](std::ostream& out) {
            TicketWriter writer(out);
            for (const int value : values) writer.Write(Pick4Digits(value), true);
            writer.Finish();
        });
    }
    ~BenchFolder() { fs::remove_all(folder); }
};

const BenchFolder& Files() {
    static const BenchFolder files;
    return files;
}

// ---- Floors: plain system calls, no parsing of the project's --------------------------------
std::string Bytes(const fs::path& file) { return ReadWholeFile(file); }

void SetBytes(benchmark::State& state, const fs::path& file) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}

void FloorReadScan(benchmark::State& state, const fs::path& file) {
    for (auto _ : state) benchmark::DoNotOptimize(floors::ReadAndScan(file));
    SetBytes(state, file);
}

void FloorWrite(benchmark::State& state, const fs::path& bytesOf, bool sync) {
    const std::string bytes = Bytes(bytesOf);
    for (auto _ : state) floors::Write(Files().work, bytes, sync ? floors::Sync::Yes : floors::Sync::No);
    SetBytes(state, bytesOf);
}

// ---- The records: the Base filters that the default conditions tick -------------------------
std::vector<std::string> DrawingLines() {
    const fs::path file = fs::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Midday.txt";
    return LoadLines(file);
}

std::vector<TFilters_Structure> DefaultBaseRecords() { return tickets_test::DefaultBaseRecords(DrawingLines()); }

std::vector<TFilters_Structure> ThreeRecords() {
    std::vector<TFilters_Structure> three;
    for (const auto& r : DefaultBaseRecords())
        if (r.Caption == "Odd" || r.Caption == "Number Sum" || r.Caption == "AC") three.push_back(r);
    return three;
}

ConditionContext Pick4Context() { return tickets_test::Pick4ContextOf(DrawingLines()); }

void Run(benchmark::State& state, const std::vector<TFilters_Structure>& records) {
    const ConditionContext context = Pick4Context();
    const std::atomic<bool> abort{false};
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFiltering(Files().runTickets, records, {MatchAll}, context, abort));
    state.counters["filters"] = static_cast<double>(records.size());
    SetBytes(state, Files().runTickets);
}

// ---- Filtering run on 1,048,576 tickets ------------------------------------------------------
void BM_Run_FloorReadScan(benchmark::State& state) { FloorReadScan(state, Files().runTickets); }
void BM_Run_FloorWriteSynced(benchmark::State& state) { FloorWrite(state, Files().runTickets, true); }
void BM_Run_FloorWriteUnsynced(benchmark::State& state) { FloorWrite(state, Files().runTickets, false); }
void BM_Run_DefaultBaseFilters(benchmark::State& state) { Run(state, DefaultBaseRecords()); }
void BM_Run_ThreeFilters(benchmark::State& state) { Run(state, ThreeRecords()); }

// The part of a run that does not grow with the ticket count: every record decided once on
// each of the 10,000 Pick 4 values, then the hit counts added up.
void BM_Run_DecideEveryValueOnce(benchmark::State& state) {
    const auto records = DefaultBaseRecords();
    for (auto _ : state) {
        FilterDecider decider(records, {MatchAll}, Pick4Context());
        for (int value = 0; value < 10000; ++value) benchmark::DoNotOptimize(decider.Decide(Pick4Digits(value)));
        benchmark::DoNotOptimize(decider.RecordsWithHitCounts());
    }
}

// ---- Remove Duplicates: 1,050,000 tickets to 10,000 ----------------------------------------
// The command replaces its file: each run works on a fresh copy, made outside the timing.
void BM_Dedup_RemoveDuplicates(benchmark::State& state) {
    floors::RunBesideFloors(
        state, floors::ReadsAndWrites(
                   Files().duplicates, Files().work,
                   [] { benchmark::DoNotOptimize(RemoveDuplicateLines(Files().work)); },
                   [] { CopyFileReplacing(Files().duplicates, Files().work); }));
}

}  // namespace

BENCHMARK(BM_Run_FloorReadScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run_FloorWriteSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run_FloorWriteUnsynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run_DefaultBaseFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run_ThreeFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run_DecideEveryValueOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dedup_RemoveDuplicates)->UseManualTime()->Unit(benchmark::kMillisecond);
