#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/pair_sort.h"
#include "core/common/work_progress.h"
#include "core/drawings/drawing_file.h"

// The commands on the ticket file. Each that changes the file writes a new file beside it
// and renames it over the old one only when complete: a failure throws Exception and leaves
// the ticket file as it was. A failed read gives the command's message, a failed write
// CannotWriteMessage of the file being written. The long ones tell `progress` how far they
// have come; a cancel (WorkCancelled) leaves the ticket file as it was too. Where the new
// file's size is known first, a file that would not fit on the disk is refused before
// anything is written.

// `name` with `extension` appended unless its last four characters are exactly it (case matters).
std::filesystem::path WithExtension(const std::string& name, std::string_view extension);

// "Save Tickets File": a byte copy of the ticket file to `chosenName` (+ ".Tck").
void SaveTicketsFile(const std::filesystem::path& ticketFile, const std::string& chosenName);
// "Load Tickets File": `source` copied over the ticket file as it is.
void LoadTicketsFile(const std::filesystem::path& source, const std::filesystem::path& ticketFile);

// A plain ticket list: one ticket per line, each digit one number, blanks ignored.
// The whole source is read and checked before `target` is touched; an unreadable or empty
// source or a character other than a digit or blank throws. Every ticket is written kept.
void ImportTextTickets(const std::filesystem::path& source, const std::filesystem::path& target,
                       const WorkProgress& progress = {});
// Each ticket as a line of its numbers, each followed by one blank; CR LF line ends.
void ExportTicketsToText(const std::filesystem::path& ticketFile, const std::filesystem::path& target);
// "Save To Txt File": exports to `chosenName` (+ ".Txt"); false when there is no ticket file.
bool SaveTicketsToText(const std::filesystem::path& ticketFile, const std::string& chosenName);

// "Array: Low->High": the numbers of every ticket ascending, each ticket keeping its mark.
void SortNumbersInLines(const std::filesystem::path& ticketFile, const WorkProgress& progress = {});
// "Delete 'x' Tag Tickets": drops the filtered-out tickets.
void DeleteMarkedLines(const std::filesystem::path& ticketFile, const WorkProgress& progress = {});
// "Delete  ' ' Tag Tickets": drops the kept tickets; the rest become kept.
void DeleteUnmarkedLines(const std::filesystem::path& ticketFile, const WorkProgress& progress = {});
// "Clear All Tickets...": deletes the ticket file.
void ClearTicketFile(const std::filesystem::path& ticketFile);

// The digits 0 to 9 with how often they occur in the tickets, most frequent first.
// A missing, empty or unreadable file gives every digit 0, in digit order.
std::array<CountPair, 10> CountDigitHits(const std::filesystem::path& ticketFile);
// The lines of the "Numbers Hits" window for that ranking.
std::vector<std::string> FormatDigitHits(const std::array<CountPair, 10>& ranking);

// Keeps the share of tickets named by `percentText` (by position in the file), each
// written with its numbers ascending and its own mark; returns the tickets written.
std::int64_t ReduceTicketsByPercent(const std::filesystem::path& ticketFile, std::string_view percentText,
                                    const WorkProgress& progress = {});

// The reduction command. It stops early, changing nothing, for "100%" (nothing counted) and for
// fewer than 10 tickets (counted); otherwise it reduces and gives the tickets written.
struct ReductionResult {
    bool reduced = false;
    std::optional<std::int64_t> ticketCount;  // tickets in the file afterwards, when known
    bool operator==(const ReductionResult&) const = default;
};
ReductionResult ReduceTickets(const std::filesystem::path& ticketFile, std::string_view percentText,
                              const WorkProgress& progress = {});

// "Remove Duplicates": rewrites the ticket file with its distinct tickets (same numbers in the
// same order), in ascending order of their text, all kept; returns how many were removed.
std::int64_t RemoveDuplicateLines(const std::filesystem::path& ticketFile, const WorkProgress& progress = {});

// Drawings as tickets: the last `count` drawings of the drawing file (every one for 9999 or
// more than it holds), oldest first, one kept ticket each. False, with nothing changed,
// when the drawing file does not exist; a history that the drawing reader refuses, or one
// without any drawing, throws and leaves the ticket file as it was.
bool WriteDrawingsAsTickets(const std::filesystem::path& drawingsFile, const DrawingShape& shape,
                            const std::filesystem::path& ticketFile, int count,
                            const WorkProgress& progress = {});
