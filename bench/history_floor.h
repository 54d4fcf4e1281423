#pragma once
// The physical floor of every drawing-history path: one sequential read of the history's bytes
// in large blocks and one scan over them (the lines counted), nothing of the project's code.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>

#include "core/drawings/drawing_file.h"

inline const std::filesystem::path kNewYorkWin4Evening =
    std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Evening.txt";

inline std::size_t ReadAndScan(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("missing " + file.string());
    static std::array<char, 1 << 16> block;
    std::size_t lines = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got <= 0) break;
        lines += static_cast<std::size_t>(std::count(block.data(), block.data() + got, '\n'));
    }
    ::close(fd);
    return lines;
}

inline void BM_FloorReadAndScan(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndScan(kNewYorkWin4Evening));
}
