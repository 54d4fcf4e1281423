#pragma once
#include <cstdint>
#include <functional>

#include "core/common/exception.h"

// How a long command tells how far it has come and learns that the user cancelled it.
// `done` and `total` count the command's own units (tickets, lines, bytes read); a total of 0
// is unknown. The callback answers false to cancel.
using WorkProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Thrown by a long command whose WorkProgress answered false. The command discards what it was
// writing, so the user's files are as they were.
class WorkCancelled : public Exception {
public:
    WorkCancelled() : Exception("Cancelled. Nothing has been changed.") {}
};

// Asks `progress` (when set) and throws WorkCancelled when it answers false. Callers ask once per
// few thousand units; the window side repaints only now and then.
inline void ReportProgress(const WorkProgress& progress, std::uint64_t done, std::uint64_t total) {
    if (progress && !progress(done, total)) throw WorkCancelled();
}

// Counts the units of a loop and reports once every `kEvery` of them: cheap enough for the
// innermost loop of a writer.
class ProgressCounter {
public:
    static constexpr std::uint64_t kEvery = 4096;
    ProgressCounter(const WorkProgress& progress, std::uint64_t total) : progress_(progress), total_(total) {}
    void Step() {
        if (++done_ % kEvery == 0) ReportProgress(progress_, done_, total_);
    }
    std::uint64_t done() const { return done_; }

private:
    const WorkProgress& progress_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
};

// The progress of phase `phase` (from 0) of a command of `phases` phases, shown as one share of
// a single bar, so a command that reads and then writes fills the bar once.
inline WorkProgress PhaseProgress(const WorkProgress& progress, std::uint64_t phase, std::uint64_t phases) {
    if (!progress) return {};
    return [progress, phase, phases](std::uint64_t done, std::uint64_t total) {
        constexpr std::uint64_t kScale = 1 << 20;
        const std::uint64_t share =
            total == 0
                ? 0
                : static_cast<std::uint64_t>(static_cast<double>(done) / static_cast<double>(total) * kScale);
        return progress(phase * kScale + share, phases * kScale);
    };
}
