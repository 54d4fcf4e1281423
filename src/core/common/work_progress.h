#pragma once
#include <cstdint>
#include <functional>

#include "core/common/exception.h"

// How a long command tells how far it has come and learns that the user cancelled it.
// `done` and `total` count the command's own units (tickets, lines); a total of 0 is unknown.
// The callback answers false to cancel.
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
