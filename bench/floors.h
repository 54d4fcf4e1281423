#pragma once
// Physical floors for the file benchmarks: what any program spends on the same bytes, measured
// in the same run right after each run of the path, so that a figure reads as a ratio.
//   read/scan   the input read in blocks with read() and every byte looked at once
//   write       the output written to a new file renamed over a target, with the fsync of the
//               file and its folder that the program's own writer does, and without
// A floor never uses the project's own parsing or writing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/common/file_util.h"

namespace floors {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {
        if (fd_ < 0) throw std::runtime_error("floor: cannot open a file");
    }
    ~Fd() { ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads `path` in blocks of 256 KiB and counts one byte value in each: every byte is touched.
inline std::size_t ReadAndScan(const std::filesystem::path& path) {
    constexpr std::size_t kBlock = std::size_t{1} << 18;
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    const auto buffer = std::make_unique_for_overwrite<char[]>(kBlock);
    std::size_t found = 0;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.get(), kBlock);
        if (got < 0) throw std::runtime_error("floor: cannot read");
        if (got == 0) return found;
        std::uint32_t inBlock = 0;  // a narrow count, so that the compiler scans 16 or 32 bytes at a time
        for (const char* at = buffer.get(); at != buffer.get() + got; ++at) inBlock += *at == '\n';
        found += inBlock;
    }
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got <= 0) throw std::runtime_error("floor: cannot read");
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

enum class Sync { No, Yes };

// Writes `bytes` to a new file beside `target` and renames it over `target`.
inline void Write(const std::filesystem::path& target, std::string_view bytes, Sync sync) {
    const std::filesystem::path work = target.string() + ".floor";
    {
        const Fd fd(::open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t put = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
            if (put <= 0) throw std::runtime_error("floor: cannot write");
            done += static_cast<std::size_t>(put);
        }
        if (sync == Sync::Yes && ::fsync(fd.get()) != 0) throw std::runtime_error("floor: cannot sync");
    }
    std::filesystem::rename(work, target);
    if (sync == Sync::Yes) ::fsync(Fd(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY)).get());
}

// One path under test: `run` reads `input` (none when empty) and writes `output` (none when
// empty); `prepare` puts the files back before each run, outside the timing. A path that
// rewrites its input in place reads a copy that `prepare` restores, and names the pristine
// file as `input`, which holds the same bytes.
struct Path {
    std::filesystem::path input;
    std::filesystem::path output;
    std::function<void()> run;
    std::function<void()> prepare = [] {};
};
inline Path Reads(std::filesystem::path input, std::function<void()> run) {
    return {std::move(input), {}, std::move(run), [] {}};
}
inline Path Writes(std::filesystem::path output, std::function<void()> run) {
    return {{}, std::move(output), std::move(run), [] {}};
}
inline Path ReadsAndWrites(std::filesystem::path input, std::filesystem::path output,
                           std::function<void()> run, std::function<void()> prepare) {
    return {std::move(input), std::move(output), std::move(run), std::move(prepare)};
}

// Times each run of `path` (manual time: register with UseManualTime) and the floors on its
// bytes right after it, and reports them as counters:
//   read_scan_ms, write_sync_ms, write_ms   the floors per run
//   x_floor          the path over read/scan plus the synced write
//   x_floor_nosync   the path over read/scan plus the write without sync
inline void RunBesideFloors(benchmark::State& state, const Path& path) {
    double pathSeconds = 0, readSeconds = 0, syncedSeconds = 0, unsyncedSeconds = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        path.prepare();
        const Clock::time_point start = Clock::now();
        path.run();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        pathSeconds += seconds;
        // A replaced file is released beside the program; the floors run without it.
        WaitForReplacedFilesReleased();
        if (!path.input.empty()) {
            const Clock::time_point read = Clock::now();
            benchmark::DoNotOptimize(ReadAndScan(path.input));
            readSeconds += SecondsSince(read);
            bytes += static_cast<std::int64_t>(std::filesystem::file_size(path.input));
        }
        if (!path.output.empty()) {
            const std::string written = ReadAll(path.output);
            const std::filesystem::path target = path.output.string() + ".floor_target";
            for (const Sync sync : {Sync::Yes, Sync::No}) {
                const Clock::time_point write = Clock::now();
                Write(target, written, sync);
                (sync == Sync::Yes ? syncedSeconds : unsyncedSeconds) += SecondsSince(write);
                std::filesystem::remove(target);  // each floor writes a new file
            }
            bytes += static_cast<std::int64_t>(written.size());
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["read_scan_ms"] = readSeconds * 1e3 / runs;
    state.counters["write_sync_ms"] = syncedSeconds * 1e3 / runs;
    state.counters["write_ms"] = unsyncedSeconds * 1e3 / runs;
    state.counters["x_floor"] = pathSeconds / (readSeconds + syncedSeconds);
    state.counters["x_floor_nosync"] = pathSeconds / (readSeconds + unsyncedSeconds);
    state.SetBytesProcessed(bytes);
}

}  // namespace floors
