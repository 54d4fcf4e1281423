/*
 * Runs the checked filters over the ticket file and builds the report. RunFiltering passes each
 * ticket through one FilterDecider while RewriteTicketFile writes it back marked kept or filtered
 * out, and the result counts tickets read and removed. After the pass, the decider supplies each
 * record's hit count, and BuildFilterReport derives from it the tickets each record did not hit.
 * An abort leaves the rewrite as the RunAborted exception. ParseLogicalCondition turns the user's
 * logical condition into the match list the decider takes.
 */
#include "core/filtering/filtering_run.h"

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_memo.h"
#include "core/filtering/filter_decider.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

// Progress is reported at every 16384th ticket, so a file with fewer tickets gets no progress
// call.
constexpr std::int64_t kProgressEvery = 1 << 14;

// Thrown through the rewrite so that its temporary file is dropped and the ticket file kept.
struct RunAborted {};

bool HoldsNoTickets(const fs::path& ticketFile) {
    std::error_code ec;
    const auto status = fs::status(ticketFile, ec);
    // A missing file, or a regular file of size 0 whose size was read without error, counts as
    // empty. Any other status, including a directory or a status error, goes on to the rewrite.
    if (status.type() == fs::file_type::not_found) return true;
    return fs::is_regular_file(status) && fs::file_size(ticketFile, ec) == 0 && !ec;
}

}  // namespace

std::vector<int> ParseLogicalCondition(const std::string& text) {
    const std::string trimmed = Trim(text);
    try {
        return MatchListFromLogicalCondition(trimmed == "AND" || trimmed == "OR" ? trimmed : text);
    } catch (const Exception&) {
        // Any Exception from the parse is replaced by this one message, so the parser's own text
        // never reaches the user.
        throw Exception("[Logical Condition] formate error!");
    }
}

std::vector<FilterReportRow> BuildFilterReport(const std::vector<TFilters_Structure>& records,
                                               std::int64_t ticketsRead, std::int64_t ticketsFilteredOut) {
    std::vector<FilterReportRow> rows;
    long long ordinal = 0;
    for (const auto& r : records)
        rows.push_back({IntToStr(++ordinal), r.Caption, IntToStr(ticketsRead - r.HitCount)});
    rows.push_back({"======", std::string(42, '='), std::string(18, '=')});
    rows.push_back({"", "Total Selected", IntToStr(static_cast<long long>(records.size()))});
    rows.push_back({"", "Total Tickets", IntToStr(ticketsRead)});
    // Passed is derived, not counted: 1000 read with 300 filtered out give 700.
    rows.push_back({"", "Total Passed", IntToStr(ticketsRead - ticketsFilteredOut)});
    rows.push_back({"", "Total Filtered Out", IntToStr(ticketsFilteredOut)});
    return rows;
}

FilteringResult RunFiltering(const fs::path& ticketFile, const std::vector<TFilters_Structure>& records,
                             const std::vector<int>& matchList, const ConditionContext& context,
                             const std::atomic<bool>& abort, const FilteringProgress& progress) {
    // Built before the empty-file check, so a run over no tickets still reports every record, with
    // the hit counts of no tickets.
    FilterDecider decider(records, matchList, context);
    FilteringResult result;
    if (!HoldsNoTickets(ticketFile)) {
        try {
            RewriteTicketFile(ticketFile, kFilteringFailedMessage,
                              [&](const TicketView& ticket, TicketWriter& writer) {
                                  // Checked before each ticket is decided and written, so an abort
                                  // stops ahead of the next ticket.
                                  if (abort.load(std::memory_order_relaxed)) throw RunAborted{};
                                  const bool kept = decider.Decide(ticket.numbers);
                                  // Filtered-out tickets are written too; only their mark differs.
                                  writer.Write(ticket.numbers, kept);
                                  ++result.ticketsRead;
                                  if (!kept) ++result.ticketsFilteredOut;
                                  if (progress && result.ticketsRead % kProgressEvery == 0)
                                      progress(result.ticketsRead);
                              });
        } catch (const RunAborted&) {
            // A fresh result: counts gathered before the abort are dropped and no report is built.
            FilteringResult aborted;
            aborted.aborted = true;
            return aborted;
        }
    }
    // Read only after the pass, because the decider adds up its per-key hits at the end.
    result.records = decider.RecordsWithHitCounts();
    result.report = BuildFilterReport(result.records, result.ticketsRead, result.ticketsFilteredOut);
    return result;
}
