#pragma once
// The physical floor of every drawing-history path: the history's bytes read and scanned once.
#include <benchmark/benchmark.h>
#include <filesystem>

#include "core/drawings/drawing_file.h"
#include "floors.h"

inline const std::filesystem::path kNewYorkWin4Evening =
    std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Evening.txt";

inline void BM_FloorReadAndScan(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(floors::ReadAndScan(kNewYorkWin4Evening));
}
