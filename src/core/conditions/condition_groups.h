#pragma once
// Evaluators of the compound conditions. Each part of a condition is tested on the numbers that
// its positions pick from the ticket line; the filter's match list then decides from the number
// of parts that passed (MatchListMet). A part whose entry is missing from one of the parallel
// part lists does not pass but still counts as a part.
#include <vector>

// ---- Part-kind conditions (tags 22 to 24) -------------------------------------------------
// `PartKeys` holds the part-kind codes; a code that the tag does not list never passes.
// `from` is the game's largest number (the high/low split of some part kinds follows it).
bool EvaluateAdvNumberCount(const std::vector<int>& line, const std::vector<int>& PartKeys,
                            const std::vector<std::vector<int>>& PartPositions,
                            const std::vector<std::vector<int>>& PartValues,
                            const std::vector<int>& MatchList, int from);
bool EvaluateAdvNumberSum(const std::vector<int>& line, const std::vector<int>& PartKeys,
                          const std::vector<std::vector<int>>& PartPositions,
                          const std::vector<std::vector<int>>& PartValues, const std::vector<int>& MatchList,
                          int from);
bool EvaluateSuccessiveNumberFilter(const std::vector<int>& line, const std::vector<int>& PartKeys,
                                    const std::vector<std::vector<int>>& PartPositions,
                                    const std::vector<std::vector<int>>& PartValues,
                                    const std::vector<int>& MatchList);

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
