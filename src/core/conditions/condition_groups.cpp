#include "core/conditions/condition_groups.h"

#include <algorithm>
#include <cstddef>

#include "core/conditions/condition_primitives.h"
#include "core/conditions/condition_tests.h"

namespace {

using PartLists = std::vector<std::vector<int>>;

// Counts the parts for which `passes(i, picked)` holds, `picked` being the numbers at part i's
// positions, and decides with the match list. A part without positions does not pass.
template <typename PartPasses>
bool DecideParts(const std::vector<int>& line, std::size_t partCount, const PartLists& PartPositions,
                 const std::vector<int>& MatchList, PartPasses passes) {
    // One buffer per thread: the run evaluates every record on every key without allocating.
    thread_local std::vector<int> picked;
    int passCount = 0;
    for (std::size_t i = 0; i < partCount && i < PartPositions.size(); ++i) {
        PickPositionsInto(line, PartPositions[i], picked);
        if (passes(i, picked)) ++passCount;
    }
    return MatchListMet(MatchList, passCount, static_cast<int>(partCount));
}

bool EvaluatePartKinds(int tag, const std::vector<int>& line, const std::vector<int>& PartKeys,
                       const PartLists& PartPositions, const PartLists& PartValues,
                       const std::vector<int>& MatchList, int from) {
    return DecideParts(
        line, PartKeys.size(), PartPositions, MatchList, [&](std::size_t i, const std::vector<int>& picked) {
            return i < PartValues.size() && TestPartKind(tag, PartKeys[i], picked, PartValues[i], from);
        });
}

bool Contains(const std::vector<int>& numbers, int value) {
    return std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

}  // namespace

bool EvaluateAdvNumberCount(const std::vector<int>& line, const std::vector<int>& PartKeys,
                            const PartLists& PartPositions, const PartLists& PartValues,
                            const std::vector<int>& MatchList, int from) {
    return EvaluatePartKinds(kTagAdvNumberCount, line, PartKeys, PartPositions, PartValues, MatchList, from);
}

bool EvaluateAdvNumberSum(const std::vector<int>& line, const std::vector<int>& PartKeys,
                          const PartLists& PartPositions, const PartLists& PartValues,
                          const std::vector<int>& MatchList, int from) {
    return EvaluatePartKinds(kTagAdvNumberSum, line, PartKeys, PartPositions, PartValues, MatchList, from);
}

bool EvaluateSuccessiveNumberFilter(const std::vector<int>& line, const std::vector<int>& PartKeys,
                                    const PartLists& PartPositions, const PartLists& PartValues,
                                    const std::vector<int>& MatchList) {
    // Run statistics do not depend on the game's largest number.
    constexpr int kUnusedFrom = 0;
    return EvaluatePartKinds(kTagSuccessiveNumberFilter, line, PartKeys, PartPositions, PartValues, MatchList,
                             kUnusedFrom);
}

bool TestGroupHitCount(const std::vector<int>& numbers, const std::vector<int>& groupNumbers,
                       const std::vector<int>& allowedCounts) {
    return AllowedValueMet(GroupHitCount(numbers, groupNumbers), allowedCounts);
}

bool TestContainsAll(const std::vector<int>& numbers, const std::vector<int>& listedNumbers) {
    return CountFoundIn(listedNumbers, numbers) == static_cast<int>(listedNumbers.size());
}

bool TestLockedCompanions(const std::vector<int>& numbers, int lockNumber, const std::vector<int>& companions,
                          const std::vector<int>& allowedCounts) {
    if (!Contains(numbers, lockNumber)) return true;
    return AllowedValueMet(CountFoundIn(companions, numbers), allowedCounts);
}

bool EvaluateNumberGroups(const std::vector<int>& line, const PartLists& PartNumbers,
                          const PartLists& PartPositions, const PartLists& PartValues,
                          const std::vector<int>& MatchList) {
    return DecideParts(line, PartNumbers.size(), PartPositions, MatchList,
                       [&](std::size_t i, const std::vector<int>& picked) {
                           return i < PartValues.size() &&
                                  TestGroupHitCount(picked, PartNumbers[i], PartValues[i]);
                       });
}

bool EvaluateMustContain(const std::vector<int>& line, const PartLists& PartNumbers,
                         const PartLists& PartPositions, const std::vector<int>& MatchList) {
    return DecideParts(line, PartNumbers.size(), PartPositions, MatchList,
                       [&](std::size_t i, const std::vector<int>& picked) {
                           return TestContainsAll(picked, PartNumbers[i]);
                       });
}

bool EvaluateLockedNumbers(const std::vector<int>& line, const std::vector<int>& PartKeys,
                           const PartLists& PartPositions, const PartLists& PartNumbers,
                           const PartLists& PartValues, const std::vector<int>& MatchList) {
    return DecideParts(line, PartKeys.size(), PartPositions, MatchList,
                       [&](std::size_t i, const std::vector<int>& picked) {
                           return i < PartNumbers.size() && i < PartValues.size() &&
                                  TestLockedCompanions(picked, PartKeys[i], PartNumbers[i], PartValues[i]);
                       });
}

bool EvaluateHistoryDrawings(const std::vector<int>& line, const PartLists& PartNumbers,
                             const std::vector<int>& Positions) {
    const auto agreesEverywhere = [&](const std::vector<int>& drawing) {
        return std::all_of(Positions.begin(), Positions.end(), [&](int p) {
            const auto index = static_cast<std::size_t>(p - 1);
            return p >= 1 && index < line.size() && index < drawing.size() && line[index] == drawing[index];
        });
    };
    return std::none_of(PartNumbers.begin(), PartNumbers.end(), agreesEverywhere);
}
