#pragma once
// The filtering run: every ticket of the ticket file decided by the checked filters and marked
// kept ("t") or filtered out ("y"), with the report of the run.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/conditions/conditions.h"

// The match list of the logical condition that the user typed: "AND" or "OR" once blanks and
// control characters are trimmed off, else the untrimmed text as a list of hit counts (the
// empty text means "AND"). Throws Exception("[Logical Condition] formate error!") otherwise.
std::vector<int> ParseLogicalCondition(const std::string& text);

// One row of table FilterReport, fields in table order.
struct FilterReportRow {
    std::string Num;
    std::string Filter_Name;
    std::string Tickets_Count;
    bool operator==(const FilterReportRow&) const = default;
};

// One row per record (ordinal, caption, tickets it did not hit), a separator and four totals.
std::vector<FilterReportRow> BuildFilterReport(const std::vector<TFilters_Structure>& records,
                                               std::int64_t ticketsRead, std::int64_t ticketsFilteredOut);

struct FilteringResult {
    bool aborted = false;  // the ticket file was left as it was; no report
    std::int64_t ticketsRead = 0;
    std::int64_t ticketsFilteredOut = 0;
    std::vector<TFilters_Structure> records;  // with their HitCount
    std::vector<FilterReportRow> report;
};

// A ticket file that cannot be read; a failed write names the file it could not write.
inline constexpr char kFilteringFailedMessage[] =
    "Filtering failed: the ticket file could not be read. It has not been changed.";

// Rewrites the ticket file with a fresh mark on every ticket and fresh page marks. The new file
// is written beside the old one and replaces it only when complete: an abort (seen at every
// ticket end) returns `aborted` with the file untouched, and any failure throws (file errors
// as Exception: kFilteringFailedMessage for a read, CannotWriteMessage for a write) with the
// file untouched. A missing or empty ticket file
// is a run over no tickets. `progress`, if set, gets the count of tickets decided now and then.
using FilteringProgress = std::function<void(std::int64_t ticketsDecided)>;
FilteringResult RunFiltering(const std::filesystem::path& ticketFile,
                             const std::vector<TFilters_Structure>& records,
                             const std::vector<int>& matchList, const ConditionContext& context,
                             const std::atomic<bool>& abort, const FilteringProgress& progress = {});
