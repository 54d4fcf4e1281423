#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/conditions/conditions.h"
#include "core/filtering/filtering_run.h"

// What a run needs, gathered on the window thread before the worker starts: the worker reads
// no window, global or database.
struct FilteringInput {
    std::filesystem::path ticketFile;
    std::vector<TFilters_Structure> records;
    std::vector<int> matchList;
    ConditionContext context;
};

// The worker of one filtering run. It starts at construction; the owner joins it (the
// destructor does too). `Finished` is raised last, whether the run completed, was aborted or
// failed; Result() and Error() may be read once it is raised. `onFinished`, if set, is called on
// the worker right after that, so that the owner need not poll.
class TBeginFiltering {
public:
    TBeginFiltering(FilteringInput input, const std::atomic<bool>& abort,
                    std::function<void()> onFinished = {});
    ~TBeginFiltering();
    TBeginFiltering(const TBeginFiltering&) = delete;
    TBeginFiltering& operator=(const TBeginFiltering&) = delete;

    void Join();
    const FilteringResult& Result() const { return result_; }
    // The failure that ended the run; empty when there was none.
    const std::string& Error() const { return error_; }

    std::atomic<bool> Finished{false};
    // The tickets decided so far, and those in the file (-1 until counted), for the wait dialog.
    std::atomic<std::int64_t> TicketsDone{0};
    std::atomic<std::int64_t> TicketsTotal{-1};

private:
    void Execute();
    void CountTickets();

    FilteringInput input_;
    const std::atomic<bool>& abort_;
    std::function<void()> onFinished_;
    FilteringResult result_;
    std::string error_;
    std::thread thread_;  // last: it starts once everything it reads is built
};

// Raised by the wait dialog when the user confirms the abort; read at every ticket end.
extern std::atomic<bool> g_bAbortFiltering;

// Test hook: runs on the worker just before the run starts, once the tickets are counted, so a
// test can hold the run. An empty function removes it.
void SetFilteringStartHookForTests(std::function<void()> hook);
