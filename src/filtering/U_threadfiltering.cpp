#include "filtering/U_threadfiltering.h"

#include <exception>

#include "core/tickets/ticket_file.h"

std::atomic<bool> g_bAbortFiltering{false};

namespace {
std::function<void()> g_startHook;
}  // namespace

void SetFilteringStartHookForTests(std::function<void()> hook) { g_startHook = std::move(hook); }

TBeginFiltering::TBeginFiltering(FilteringInput input, const std::atomic<bool>& abort,
                                 std::function<void()> onFinished)
    : input_(std::move(input)),
      abort_(abort),
      onFinished_(std::move(onFinished)),
      thread_(&TBeginFiltering::Execute, this) {}

TBeginFiltering::~TBeginFiltering() { Join(); }

void TBeginFiltering::Join() {
    if (thread_.joinable()) thread_.join();
}

void TBeginFiltering::CountTickets() {
    // A file that cannot be counted fails the run itself, with the run's own message.
    try {
        TicketsTotal = CountTicketLines(input_.ticketFile);
    } catch (const Exception&) {
    }
}

void TBeginFiltering::Execute() {
    // Nothing may escape the thread: the failure ends the run and the window shows it.
    try {
        CountTickets();
        if (g_startHook) g_startHook();
        result_ = RunFiltering(input_.ticketFile, input_.records, input_.matchList, input_.context, abort_,
                               [this](std::int64_t done) { TicketsDone = done; });
        TicketsDone = result_.ticketsRead;
    } catch (const std::exception& e) {
        error_ = e.what();
    } catch (...) {
        error_ = "Filtering failed.";
    }
    Finished.store(true);
    if (onFinished_) onFinished_();
}
