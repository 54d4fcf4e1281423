#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/saturating_count.h"
#include "core/common/work_progress.h"

// The ticket generators. Each writes the ticket file anew through a temporary file beside it,
// so a run that cannot write leaves the old file byte for byte and throws Exception naming it.
// Tickets are produced one at a time and never held in memory. A run whose file would not fit
// on the disk is refused before it starts (RequireDiskSpace); `progress` hears the tickets made
// of those planned, and a cancel (WorkCancelled) leaves the old file too.

using ValueList = std::vector<std::string>;

// Above this many tickets the window asks before a run starts.
constexpr SaturatingCount kTicketsAskLimit = 10000000;

// Items of the structure list: how many different values a ticket holds.
enum StructureClass {
    kStructureAll = 0,
    kStructureSingle,
    kStructureDouble,
    kStructureTriple,
    kStructureQuadruple
};

// The class of a 3- or 4-value ticket (never kStructureAll).
int StructureClassOf(const std::vector<int>& ticket);

// How many lines the per-position product of the picked lists has (list4 counts only
// for 4 digits; any other digit count gives 0). Long number-list picks can take it beyond the
// 64-bit range.
SaturatingCount CountPositionProduct(int digitCount, const ValueList& list1, const ValueList& list2,
                                     const ValueList& list3, const ValueList& list4);

// How many tickets the pool generator writes: n choose digitCount, 0 for a pool too small.
SaturatingCount CountPoolCombinations(int digitCount, std::size_t poolSize);

// Every ticket taking one value per position (position 1 varying slowest), kept when its class
// is `structureClass` (kStructureAll, or a class out of range, keeps all). A value that is no integer throws
// its conversion error before the file is touched. Returns the tickets written.
std::int64_t BuildTicketsByPosition(int digitCount, const ValueList& list1, const ValueList& list2,
                                    const ValueList& list3, const ValueList& list4,
                                    const std::filesystem::path& ticketFile, int structureClass,
                                    const WorkProgress& progress = {});

// Every combination of `digitCount` different pool entries, in pool order. A pool smaller
// than the digit count leaves the ticket file untouched and returns 0.
std::int64_t BuildTicketsFromPool(int digitCount, const ValueList& pool,
                                  const std::filesystem::path& ticketFile, const WorkProgress& progress = {});

// The lines of the sum source file whose digit sum is one of `sums`, in file order, one
// ticket each. An unreadable source or a bad line throws before the file is touched.
std::int64_t BuildTicketsFromSums(const std::filesystem::path& sumSourceFile, const std::vector<int>& sums,
                                  const std::filesystem::path& ticketFile, const WorkProgress& progress = {});
