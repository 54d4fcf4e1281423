// Ticket generation of about a million tickets, each run beside the floors on the bytes it
// read and wrote (floors.h).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench_files.h"
#include "core/generation/bonus_numbers.h"
#include "core/generation/generators.h"
#include "floors.h"

namespace fs = std::filesystem;

namespace {

const bench::Folder& Folder() {
    static const bench::Folder folder("generation_bench");
    return folder;
}

ValueList Values(int count) {
    ValueList values;
    for (int v = 0; v < count; ++v) values.push_back(std::to_string(v));
    return values;
}

// 32 values in each of 4 positions: 1,048,576 tickets.
void BM_BuildTicketsByPosition(benchmark::State& state) {
    const fs::path file = Folder() / "position.Txt";
    const ValueList values = Values(32);
    floors::RunBesideFloors(state, floors::Writes(file, [&] {
                                BuildTicketsByPosition(4, values, values, values, values, file,
                                                       kStructureAll);
                            }));
}

// 4 of a pool of 73: 1,088,430 tickets, the nearest pool above 1,048,576.
void BM_BuildTicketsFromPool(benchmark::State& state) {
    const fs::path file = Folder() / "pool.Txt";
    const ValueList pool = Values(73);
    floors::RunBesideFloors(state, floors::Writes(file, [&] { BuildTicketsFromPool(4, pool, file); }));
}

// 65,536 tickets each repeated with one of 16 bonus numbers: 1,048,576 tickets. The product is
// put back before each run, so every run reads 65,536 tickets and writes 1,048,576.
void AddBonusNumbersBesideFloors(benchmark::State& state, const WorkProgress& progress) {
    const fs::path product = Folder() / "bonus_product.Txt";
    const fs::path file = Folder() / "bonus.Txt";
    const ValueList values = Values(16);
    BuildTicketsByPosition(4, values, values, values, values, product, kStructureAll);
    std::vector<int> bonus(16);
    for (int v = 0; v < 16; ++v) bonus[static_cast<std::size_t>(v)] = v;
    std::mt19937 rng(1);
    floors::RunBesideFloors(
        state,
        floors::ReadsAndWrites(
            product, file, [&] { AddBonusNumbers(file, bonus, 1, BonusMode::Combination, rng, progress); },
            [&] { fs::copy_file(product, file, fs::copy_options::overwrite_existing); }));
}

void BM_AddBonusNumbersCombination(benchmark::State& state) { AddBonusNumbersBesideFloors(state, {}); }

// The same with a progress report every few thousand tickets, as the window runs it.
void BM_AddBonusNumbersCombinationWithProgress(benchmark::State& state) {
    AddBonusNumbersBesideFloors(state, [](std::uint64_t, std::uint64_t) { return true; });
}

}  // namespace

BENCHMARK(BM_BuildTicketsByPosition)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTicketsFromPool)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddBonusNumbersCombination)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddBonusNumbersCombinationWithProgress)->UseManualTime()->Unit(benchmark::kMillisecond);
