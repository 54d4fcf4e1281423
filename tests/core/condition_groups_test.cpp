#include "core/conditions/condition_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conditions/condition_primitives.h"
#include "core/conditions/conditions.h"

namespace {

using Lists = std::vector<std::vector<int>>;

// The filtering run's result of part-kind condition `tag` on the line: part i tests code keys[i].
bool PartKindFilter(int tag, const std::vector<int>& line, const std::vector<int>& keys,
                    const Lists& positions, const Lists& values, const std::vector<int>& matchList,
                    int from) {
    TFilters_Structure record;
    record.ConditionTag = tag;
    record.ConditionType = 2;
    record.PartKeys = keys;
    record.PartPositions = positions;
    record.PartValues = values;
    record.MatchList = matchList;
    return EvaluateFilter(record, line, {.from = from, .match = 4, .lastDrawnNumbers = {}}).value();
}

TEST(GroupPartKinds, MatchListDecidesFromThePassCount) {
    // Ticket 1 2 3 5: "Odd" over all positions with 3 passes, "High" with 0 fails.
    const std::vector<int> line = {1, 2, 3, 5};
    const std::vector<int> keys = {1, 3};
    const Lists positions = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    const Lists values = {{3}, {0}};
    struct Case {
        std::vector<int> matchList;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{MatchAll}, false}, {{MatchAny}, true}, {{1}, true},           {{2}, false},
        {{0, 2}, false},     {{}, false},        {{MatchAll, 1}, true},  // sentinels are plain numbers in a
                                                                         // longer list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.matchList));
        EXPECT_EQ(PartKindFilter(kTagAdvNumberCount, line, keys, positions, values, c.matchList, 9),
                  c.expected);
    }
}

TEST(GroupPartKinds, PartsWithoutATestOrWithoutListsFailButCount) {
    const std::vector<int> line = {1, 2, 3, 5};
    const Lists positions = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    const Lists values = {{3}, {3}};
    // Code 6 has no test under tag 22: the other part decides "any", "all" can never hold.
    EXPECT_FALSE(PartKindFilter(kTagAdvNumberCount, line, {1, 6}, positions, values, {MatchAll}, 9));
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberCount, line, {1, 6}, positions, values, {MatchAny}, 9));
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberCount, line, {1, 6}, positions, values, {1}, 9));
    // No parts at all.
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberSum, line, {}, {}, {}, {MatchAll}, 9));
    EXPECT_FALSE(PartKindFilter(kTagAdvNumberSum, line, {}, {}, {}, {MatchAny}, 9));
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberSum, line, {}, {}, {}, {0}, 9));
    EXPECT_FALSE(PartKindFilter(kTagAdvNumberSum, line, {}, {}, {}, {}, 9));
    // Lists longer than the keys: the extra entries are ignored.
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberCount, line, {1}, positions, {{3}, {0}}, {MatchAll}, 9));
    // Lists shorter than the keys: the part without positions or values fails.
    EXPECT_EQ(PartKindFilter(kTagAdvNumberCount, line, {1, 1}, {{1, 2, 3, 4}}, values, {1}, 9), true);
    EXPECT_EQ(PartKindFilter(kTagAdvNumberCount, line, {1, 1}, positions, {{3}}, {MatchAll}, 9), false);
}

TEST(GroupPartKinds, EachTagUsesItsOwnColumn) {
    const std::vector<int> line = {0, 1, 2, 3, 5};
    const Lists all = {{1, 2, 3, 4, 5}};
    // Code 3 is "High" under tag 22, "Low Numbers Sum" under tag 23, "Odd Successive" under 24.
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberCount, line, {3}, all, {{1}}, {MatchAll}, 9));          // 5
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberSum, line, {3}, all, {{6}}, {MatchAll}, 9));            // 0+1+2+3
    EXPECT_TRUE(PartKindFilter(kTagSuccessiveNumberFilter, line, {3}, all, {{2}}, {MatchAll}, 9));  // 3 5
    // The high/low split of the sums follows the game's largest number.
    EXPECT_TRUE(PartKindFilter(kTagAdvNumberSum, {3, 4, 5}, {3}, {{1, 2, 3}}, {{3}}, {MatchAll}, 7));
    // Code 8 exists only for tag 24: "Successive 5" finds no run of five (0 1 2 3 is four long).
    EXPECT_TRUE(PartKindFilter(kTagSuccessiveNumberFilter, line, {8}, all, {{0}}, {MatchAll}, 9));
    EXPECT_FALSE(PartKindFilter(kTagAdvNumberSum, line, {8}, all, {{0}}, {MatchAny}, 9));
}

TEST(GroupPartTests, OccurrenceCounts) {
    EXPECT_TRUE(TestGroupHitCount({1, 1, 7}, {0, 1, 2, 3, 4}, {1}));  // a number held twice counts once
    EXPECT_TRUE(TestGroupHitCount({1, 2, 3}, {1, 1}, {2}));           // an entry listed twice counts twice
    EXPECT_TRUE(TestGroupHitCount({1, 2, 3}, {}, {0}));
    EXPECT_FALSE(TestGroupHitCount({1, 2, 3}, {1}, {}));

    EXPECT_TRUE(TestContainsAll({1, 2, 3}, {}));
    EXPECT_TRUE(TestContainsAll({5, 1, 2}, {5, 5}));
    EXPECT_FALSE(TestContainsAll({5, 1, 2}, {5, 3}));

    EXPECT_TRUE(TestLockedCompanions({1, 2, 3}, 4, {1, 2}, {}));  // no lock: passes whatever the counts
    EXPECT_FALSE(TestLockedCompanions({3, 4, 9}, 4, {3, 9}, {1}));
    EXPECT_TRUE(TestLockedCompanions({3, 4, 9}, 4, {3, 9}, {2}));
    EXPECT_TRUE(TestLockedCompanions({3, 4, 9}, 4, {4, 9}, {2}));  // the lock itself counts as a companion
}

TEST(GroupEvaluators, NumberGroupsMustContainAndLocked) {
    const std::vector<int> line = {1, 6, 2, 8};
    const Lists numbers = {{1, 3, 5}, {0, 1, 2, 3, 4}};
    const Lists positions = {{1, 2}, {3, 4}};
    // Part 1: one hit at positions 1 2 (allowed 1-2): passes; part 2: one hit at 3 4 (allowed 0): fails.
    EXPECT_TRUE(EvaluateNumberGroups(line, numbers, positions, {{1, 2}, {0}}, {1, 3}));
    EXPECT_FALSE(EvaluateNumberGroups(line, numbers, positions, {{1, 2}, {0}}, {MatchAll}));
    EXPECT_TRUE(EvaluateNumberGroups(line, numbers, positions, {{1, 2}, {0}}, {MatchAny, 1}));
    EXPECT_TRUE(EvaluateNumberGroups(line, {}, {}, {}, {MatchAll}));
    EXPECT_FALSE(EvaluateNumberGroups(line, {}, {}, {}, {MatchAny}));
    // Part 2 without allowed counts fails but still counts as a part.
    EXPECT_TRUE(EvaluateNumberGroups(line, numbers, positions, {{1, 2}}, {1}));
    EXPECT_FALSE(EvaluateNumberGroups(line, numbers, positions, {{1, 2}}, {MatchAll}));

    EXPECT_TRUE(EvaluateMustContain(line, {{1, 6}, {8}}, {{1, 2}, {1, 2}}, {1}));
    EXPECT_FALSE(EvaluateMustContain(line, {{1, 6}, {8}}, {{1, 2}, {1, 2}}, {MatchAll}));

    // A Pick 3 ticket without lock 5 passes that part; the lock-4 part has 2 companions.
    const std::vector<int> ticket = {3, 4, 9};
    const Lists all = {{1, 2, 3}, {1, 2, 3}};
    EXPECT_TRUE(EvaluateLockedNumbers(ticket, {4, 5}, all, {{3, 9}, {1}}, {{2}, {0}}, {MatchAll}));
    EXPECT_FALSE(EvaluateLockedNumbers(ticket, {4, 5}, all, {{3, 9}, {1}}, {{1}, {0}}, {MatchAll}));
    EXPECT_TRUE(EvaluateLockedNumbers(ticket, {4}, {{1, 3}}, {{3, 9}}, {{1}}, {MatchAll}));  // 4 not picked
}

TEST(GroupEvaluators, HistoryDrawings) {
    const std::vector<int> ticket = {1, 2, 3, 4};
    EXPECT_TRUE(EvaluateHistoryDrawings(ticket, {}, {1, 2, 3, 4}));
    EXPECT_FALSE(EvaluateHistoryDrawings(ticket, {{9, 9, 9, 9}}, {}));  // no positions: every drawing matches
    EXPECT_TRUE(EvaluateHistoryDrawings(ticket, {{1, 2, 3}}, {1, 2, 3, 4}));
    EXPECT_FALSE(EvaluateHistoryDrawings(ticket, {{1, 2, 3}}, {1, 2, 3}));
    EXPECT_FALSE(EvaluateHistoryDrawings(ticket, {{5, 5, 5, 5}, {0, 2, 0, 4}}, {4, 2}));
    EXPECT_TRUE(EvaluateHistoryDrawings(ticket, {{1, 2, 3, 4}}, {1, 0}));
    EXPECT_TRUE(EvaluateHistoryDrawings(ticket, {{1, 2, 3, 4}}, {-1}));
}

}  // namespace
