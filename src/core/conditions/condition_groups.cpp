/*
 * Decides the compound number-group conditions on one ticket line. Each evaluator gives
 * DecideParts a per-part test, and DecideParts hands that test the numbers picked at the part's
 * positions. TestGroupHitCount, TestContainsAll and TestLockedCompanions turn those picked numbers
 * into a pass or a fail by counting the part's listed numbers among them. The history evaluator
 * works differently: it compares the line with each past drawing position by position.
 */
#include "core/conditions/condition_groups.h"

#include <algorithm>
#include <cstddef>

#include "core/conditions/condition_tests.h"

namespace {

using PartLists = std::vector<std::vector<int>>;

// A linear scan; the lists here are a ticket's picked numbers, so they are short.
bool Contains(const std::vector<int>& numbers, int value) {
    return std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

}  // namespace

bool TestGroupHitCount(const std::vector<int>& numbers, const std::vector<int>& groupNumbers,
                       const std::vector<int>& allowedCounts) {
    // The group's entries are counted against the picked numbers, not the other way round: group
    // {1,2,3} with picked {2,3,9} counts 2, and the part passes when 2 is in allowedCounts.
    return AllowedValueMet(GroupHitCount(numbers, groupNumbers), allowedCounts);
}

bool TestContainsAll(const std::vector<int>& numbers, const std::vector<int>& listedNumbers) {
    // An empty list counts 0 found against size 0 and so passes; a listed number given twice is
    // counted twice, and both copies are found once it occurs.
    return CountFoundIn(listedNumbers, numbers) == static_cast<int>(listedNumbers.size());
}

bool TestLockedCompanions(const std::vector<int>& numbers, int lockNumber, const std::vector<int>& companions,
                          const std::vector<int>& allowedCounts) {
    // A part whose lock number was not picked has nothing to constrain, so it passes whatever its
    // counts say.
    if (!Contains(numbers, lockNumber)) return true;
    return AllowedValueMet(CountFoundIn(companions, numbers), allowedCounts);
}

bool EvaluateNumberGroups(const std::vector<int>& line, const PartLists& PartNumbers,
                          const PartLists& PartPositions, const PartLists& PartValues,
                          const std::vector<int>& MatchList) {
    // The part count is the size of PartNumbers, so a shorter PartValues makes the extra parts
    // fail while they still count toward MatchAll.
    return DecideParts(line, PartNumbers.size(), PartPositions, MatchList,
                       [&](std::size_t i, const std::vector<int>& picked) {
                           return i < PartValues.size() &&
                                  TestGroupHitCount(picked, PartNumbers[i], PartValues[i]);
                       });
}

bool EvaluateMustContain(const std::vector<int>& line, const PartLists& PartNumbers,
                         const PartLists& PartPositions, const std::vector<int>& MatchList) {
    // Indexing PartNumbers needs no check, because DecideParts never passes an i at or beyond the
    // part count taken from it.
    return DecideParts(line, PartNumbers.size(), PartPositions, MatchList,
                       [&](std::size_t i, const std::vector<int>& picked) {
                           return TestContainsAll(picked, PartNumbers[i]);
                       });
}

bool EvaluateLockedNumbers(const std::vector<int>& line, const std::vector<int>& PartKeys,
                           const PartLists& PartPositions, const PartLists& PartNumbers,
                           const PartLists& PartValues, const std::vector<int>& MatchList) {
    // PartKeys sets the part count, so only the companion and value lists need the bounds checks
    // in the test.
    return DecideParts(line, PartKeys.size(), PartPositions, MatchList,
                       [&](std::size_t i, const std::vector<int>& picked) {
                           return i < PartNumbers.size() && i < PartValues.size() &&
                                  TestLockedCompanions(picked, PartKeys[i], PartNumbers[i], PartValues[i]);
                       });
}

bool EvaluateHistoryDrawings(const std::vector<int>& line, const PartLists& PartNumbers,
                             const std::vector<int>& Positions) {
    // Positions are 1-based. p >= 1 is tested first, so a zero or negative position, which the
    // cast turns into a huge index, is never used to read.
    const auto agreesEverywhere = [&](const std::vector<int>& drawing) {
        return std::all_of(Positions.begin(), Positions.end(), [&](int p) {
            const auto index = static_cast<std::size_t>(p - 1);
            return p >= 1 && index < line.size() && index < drawing.size() && line[index] == drawing[index];
        });
    };
    // The line is refused if any single drawing matches it at all listed positions. With no
    // drawings the result is true; with an empty Positions every drawing agrees, so any drawing
    // makes it false.
    return std::none_of(PartNumbers.begin(), PartNumbers.end(), agreesEverywhere);
}
