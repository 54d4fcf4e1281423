#pragma once
// Evaluators of the number-group conditions, and the part decision that every compound condition
// shares (the catalogue decides the part-kind conditions 22 to 24 with it, as it alone knows their
// statistics). Each part of a condition is tested on the numbers that its positions pick from the
// ticket line; the filter's match list then decides from the number of parts that passed
// (MatchListMet). A part whose entry is missing from one of the parallel part lists does not pass
// but still counts as a part.
#include <cstddef>
#include <vector>

#include "core/conditions/condition_primitives.h"

// Counts the parts for which `passes(i, picked)` holds, `picked` being the numbers at part i's
// positions, and decides with the match list. A part without positions does not pass.
template <typename PartPasses>
bool DecideParts(const std::vector<int>& line, std::size_t partCount,
                 const std::vector<std::vector<int>>& PartPositions, const std::vector<int>& MatchList,
                 PartPasses passes) {
    // One buffer per thread: the run evaluates every record on every key without allocating.
    thread_local std::vector<int> picked;
    int passCount = 0;
    for (std::size_t i = 0; i < partCount && i < PartPositions.size(); ++i) {
        PickPositionsInto(line, PartPositions[i], picked);
        if (passes(i, picked)) ++passCount;
    }
    return MatchListMet(MatchList, passCount, static_cast<int>(partCount));
}

// ---- Part tests of the number-group conditions ---------------------------------------------
// The group's entries found among the numbers (each entry once, repeats of an entry each) is an
// allowed count.
bool TestGroupHitCount(const std::vector<int>& numbers, const std::vector<int>& groupNumbers,
                       const std::vector<int>& allowedCounts);
// Every listed number occurs among the numbers; an empty list passes.
bool TestContainsAll(const std::vector<int>& numbers, const std::vector<int>& listedNumbers);
// Numbers without the lock number pass; otherwise the companions found must be an allowed count.
bool TestLockedCompanions(const std::vector<int>& numbers, int lockNumber, const std::vector<int>& companions,
                          const std::vector<int>& allowedCounts);

// ---- Number-group conditions (tags 25 to 39) -----------------------------------------------
// Range, number groups, divided by 3..10, multiple and hot-cold: one group per part.
bool EvaluateNumberGroups(const std::vector<int>& line, const std::vector<std::vector<int>>& PartNumbers,
                          const std::vector<std::vector<int>>& PartPositions,
                          const std::vector<std::vector<int>>& PartValues, const std::vector<int>& MatchList);
bool EvaluateMustContain(const std::vector<int>& line, const std::vector<std::vector<int>>& PartNumbers,
                         const std::vector<std::vector<int>>& PartPositions,
                         const std::vector<int>& MatchList);
// `PartKeys` holds each part's lock number, `PartNumbers` its companions.
bool EvaluateLockedNumbers(const std::vector<int>& line, const std::vector<int>& PartKeys,
                           const std::vector<std::vector<int>>& PartPositions,
                           const std::vector<std::vector<int>>& PartNumbers,
                           const std::vector<std::vector<int>>& PartValues,
                           const std::vector<int>& MatchList);
// True when the line agrees with none of the past drawings at every one of `Positions`; a
// position outside the line or the drawing never agrees.
bool EvaluateHistoryDrawings(const std::vector<int>& line, const std::vector<std::vector<int>>& PartNumbers,
                             const std::vector<int>& Positions);
