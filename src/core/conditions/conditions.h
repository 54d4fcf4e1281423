#pragma once
// The condition catalogue: the filter record and the dispatch that applies one record's
// condition to one ticket line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One checked filter, parsed once before a filtering run. Which lists a record fills depends on
// its kind: single conditions use `Values` and `Positions`; compound conditions use the parallel
// part lists (entry i of each forms part i) and `MatchList`; "Delete History Drawings" uses
// `PartNumbers` (one past drawing each) and `Positions`. Everything here is plain data, so a
// record can later be compiled into a faster form without changing how it is built.
struct TFilters_Structure {
    std::vector<int> Values;     // allowed values of a single condition
    std::vector<int> Positions;  // 1-based positions of the line, in the order given
    bool HoldRemove = false;     // the record hits a ticket when its result equals this
    int ConditionTag = 0;
    int ConditionType = 0;
    std::string Caption;
    std::int64_t HitCount = 0;  // tickets hit; a file may hold more than 2^31
    std::vector<int> PartKeys;  // part-kind codes, or the lock numbers of "Locked Numbers"
    std::vector<std::vector<int>> PartNumbers;
    std::vector<std::vector<int>> PartPositions;
    std::vector<std::vector<int>> PartValues;
    std::vector<int> MatchList;  // MatchAll, MatchAny or allowed pass counts
};

// The current game's values, read by some conditions: the largest number (`From`), the number of
// positions (`Match`) and the drawing chosen in the main window. Passed explicitly so that the
// filtering thread and tests need no globals.
struct ConditionContext {
    int from = 9;
    int match = 4;
    std::vector<int> lastDrawnNumbers;
};

// Condition codes with an entry in the catalogue (condition_catalogue.h): 1 to 39 and 41 to 56.
bool HasCatalogueEntry(int tag);

// The result of the record's condition on the ticket line, or no result when its tag has no
// entry. Errors of a test pass through.
std::optional<bool> EvaluateFilter(const TFilters_Structure& record, const std::vector<int>& line,
                                   const ConditionContext& context);

// The record lets the ticket through when the condition's result equals `HoldRemove`; no result
// is never a hit.
bool IsHit(const std::optional<bool>& result, bool holdRemove);
