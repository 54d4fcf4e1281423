#include "core/conditions/condition_tests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conditions/condition_primitives.h"

namespace {

using Numbers = std::vector<int>;

// ---- Primitives ------------------------------------------------------------------------

TEST(PrimitiveTest, PickPositionsFollowsTheListAndSkipsPositionsOutsideTheLine) {
    const Numbers line{4, 7, 9};
    const struct {
        Numbers positions;
        Numbers expected;
    } cases[] = {
        {{1, 3}, {4, 9}}, {{3, 1}, {9, 4}}, {{2, 2}, {7, 7}}, {{0, 5, -1, 2}, {7}}, {{}, {}}, {{4}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PickPositions(line, c.positions), c.expected);
    EXPECT_EQ(PickPositions({}, {1, 2}), Numbers{});

    Numbers buffer{1, 2, 3, 4, 5};
    PickPositionsInto(line, {3}, buffer);
    EXPECT_EQ(buffer, Numbers{9});
}

TEST(PrimitiveTest, IsPrime) {
    const struct {
        int n;
        bool prime;
    } cases[] = {{0, false}, {1, false}, {2, true},   {3, true},   {4, false}, {5, true},   {7, true},
                 {9, false}, {11, true}, {25, false}, {49, false}, {97, true}, {91, false}, {-3, false}};
    for (const auto& c : cases) EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;
}

TEST(PrimitiveTest, IntToText) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(12), "12");
    EXPECT_EQ(IntToText(-5), "-5");
}

TEST(PrimitiveTest, AllowedValueRule) {
    EXPECT_FALSE(AllowedValueMet(0, {}));
    EXPECT_TRUE(AllowedValueMet(3, {3, 3, 5}));
    EXPECT_TRUE(AllowedValueMet(5, {3, 3, 5}));
    EXPECT_FALSE(AllowedValueMet(4, {3, 3, 5}));
}

TEST(PrimitiveTest, MatchListRule) {
    const struct {
        Numbers matchList;
        int passCount;
        int partCount;
        bool met;
    } cases[] = {
        {{MatchAll}, 3, 3, true},
        {{MatchAll}, 2, 3, false},
        {{MatchAny}, 1, 3, true},
        {{MatchAny}, 0, 3, false},
        {{2}, 2, 3, true},
        {{2}, 3, 3, false},
        {{1, 3}, 3, 4, true},
        {{MatchAll, 2}, 2, 3, true},  // inside a longer list the sentinels are plain numbers
        {{MatchAll, 2}, 3, 3, false},
        {{MatchAny, 1}, 1, 3, true},
        {{MatchAny, 1}, 2, 3, false},
        {{}, 0, 0, false},
        {{MatchAll}, 0, 0, true},  // no parts at all
        {{MatchAny}, 0, 0, false},
        {{0}, 0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchListMet(c.matchList, c.passCount, c.partCount), c.met)
            << "pass " << c.passCount << " of " << c.partCount << ", list size " << c.matchList.size();
}

TEST(PrimitiveTest, PartKindNamesAreWholeAndCaseSensitive) {
    EXPECT_EQ(PartKindCode(kTagAdvNumberCount, "Odd"), 1);
    EXPECT_EQ(PartKindCode(kTagAdvNumberCount, "Prime"), 5);
    EXPECT_EQ(PartKindCode(kTagAdvNumberCount, "odd"), 0);
    EXPECT_EQ(PartKindCode(kTagAdvNumberCount, "Odd "), 0);
    EXPECT_EQ(PartKindCode(kTagAdvNumberSum, "The Unit Number Sum"), 7);
    EXPECT_EQ(PartKindCode(kTagSuccessiveNumberFilter, "Successive"), 1);
    EXPECT_EQ(PartKindCode(kTagSuccessiveNumberFilter, "Successive 2"), 5);
    EXPECT_EQ(PartKindCode(kTagSuccessiveNumberFilter, "Odd"), 0);  // a name of another tag
    EXPECT_EQ(PartKindCode(25, "Odd"), 0);
    for (int tag : {kTagAdvNumberCount, kTagAdvNumberSum, kTagSuccessiveNumberFilter})
        for (int code = 1; code <= PartKindCount(tag); ++code)
            EXPECT_EQ(PartKindCode(tag, PartKindName(tag, code)), code);
    EXPECT_EQ(PartKindName(kTagAdvNumberCount, 6), "");
    EXPECT_EQ(PartKindCount(21), 0);
}

// ---- Single-condition tests ------------------------------------------------------------

struct StatisticCase {
    std::string name;
    std::function<int(const Numbers&)> statistic;
    std::function<bool(const Numbers&, const Numbers&)> test;
    Numbers numbers;
    int expected;
};

// The statistic is as given, and the test holds for exactly that value.
void CheckStatisticCases(const std::vector<StatisticCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " of " + ::testing::PrintToString(c.numbers));
        EXPECT_EQ(c.statistic(c.numbers), c.expected);
        EXPECT_TRUE(c.test(c.numbers, {c.expected}));
        EXPECT_TRUE(c.test(c.numbers, {c.expected + 7, c.expected}));
        EXPECT_FALSE(c.test(c.numbers, {c.expected + 1, c.expected - 1}));
        EXPECT_FALSE(c.test(c.numbers, {}));
    }
}

#define STAT(name) #name, [](const Numbers& n) { return name(n); }, Test##name
#define STAT_FROM(name, from)                                             \
#name " (From " #from ")",                                            \
        [](const Numbers& n) { return name(n, from); },                   \
                                                     [](const Numbers& n, \
                                                        const Numbers& a) { return Test##name(n, a, from); }

#define STAT_K(k) \
    "Successive" #k, [](const Numbers& n) { return SuccessiveOfLength(n, k); }, TestSuccessive##k

TEST(ConditionTest, CountsAndSums) {
    const Numbers mixed{0, 1, 2, 9};
    CheckStatisticCases({
        {STAT(OddCount), mixed, 2},
        {STAT(EvenCount), mixed, 2},
        {STAT_FROM(HighCount, 9), mixed, 1},
        {STAT(LowCount), mixed, 3},
        {STAT(PrimeCount), mixed, 1},
        {STAT(NumberSum), mixed, 12},
        {STAT(HighNumbersSum), mixed, 9},
        {STAT_FROM(LowNumbersSum, 9), mixed, 3},
        {STAT(OddNumbersSum), mixed, 10},
        {STAT(EvenNumbersSum), mixed, 2},
        {STAT(PrimeSum), mixed, 2},
        {STAT(AverageValue), mixed, 3},
        {STAT(DifferentNumberCount), mixed, 4},
        {STAT(RootSum), mixed, 3},
        // From 7 puts the split at 4 for the high count and the low numbers sum only.
        {STAT_FROM(HighCount, 7), {4, 5}, 2},
        {STAT(LowCount), {4, 5}, 1},
        {STAT_FROM(LowNumbersSum, 7), {4, 5}, 0},
        {STAT(HighNumbersSum), {4, 5}, 5},
        {STAT_FROM(HighCount, 8), {4, 5}, 1},
        {STAT_FROM(LowNumbersSum, 8), {4, 5}, 4},
        {STAT(AverageValue), {1, 2, 4}, 2},
        {STAT(AverageValue), {9, 9, 9, 8}, 8},
        {STAT(UnitNumberSum), {12, 5}, 7},
        {STAT(UnitNumberDifferent), {12, 2, 5}, 2},
        {STAT(DifferentNumberCount), {1, 1, 2}, 2},
        {STAT(RootSum), {9, 9, 9, 9}, 9},
        {STAT(RootSum), {9, 9, 1}, 1},
        {STAT(RootSum), {0, 0, 0}, 0},
        {STAT(RootSum), {5}, 5},
        // No numbers picked: every count and sum is 0, the average too (no division by zero).
        {STAT(NumberSum), {}, 0},
        {STAT(AverageValue), {}, 0},
        {STAT(DifferentNumberCount), {}, 0},
        {STAT(UnitNumberDifferent), {}, 0},
        {STAT(RootSum), {}, 0},
    });
}

TEST(ConditionTest, UnitDigitIsTheSecondCharacterOfLongerNumbers) {
    EXPECT_EQ(UnitDigit(7), 7);
    EXPECT_EQ(UnitDigit(12), 2);
    EXPECT_EQ(UnitDigit(99), 9);
    EXPECT_EQ(UnitDigit(345), 4);
}

TEST(ConditionTest, UnitsNumberCountCountsOnlyEqualNumbers) {
    EXPECT_EQ(UnitsNumberCount({1, 1, 11}, 1), 2);
    EXPECT_EQ(UnitsNumberCount({0, 0, 0}, 0), 3);
    EXPECT_TRUE(TestUnitsNumberCount({1, 1, 11}, {2}, 1));
    EXPECT_FALSE(TestUnitsNumberCount({1, 1, 11}, {3}, 1));
    EXPECT_TRUE(TestUnitsNumberCount({}, {0}, 5));
}

TEST(ConditionTest, PlaceTestsReadTheirPlaceForTheGame) {
    const struct {
        Numbers line;
        int match;
        int thousand, hundred, ten, units;
    } cases[] = {{{1, 2, 3}, 3, 1, 1, 2, 3}, {{1, 2, 3, 4}, 4, 1, 2, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        EXPECT_TRUE(TestThousandPlace(c.line, {c.thousand}));
        EXPECT_TRUE(TestHundredPlace(c.line, {c.hundred}, c.match));
        EXPECT_TRUE(TestTenPlace(c.line, {c.ten}, c.match));
        EXPECT_TRUE(TestUnitsPlace(c.line, {c.units}, c.match));
        EXPECT_FALSE(TestThousandPlace(c.line, {c.thousand + 1}));
        EXPECT_FALSE(TestHundredPlace(c.line, {c.hundred + 1}, c.match));
        EXPECT_FALSE(TestTenPlace(c.line, {c.ten + 1}, c.match));
        EXPECT_FALSE(TestUnitsPlace(c.line, {c.units + 1}, c.match));
    }
}

TEST(ConditionTest, PlaceTestsOutsideTheGameOrTheLine) {
    const Numbers line{1, 2, 3, 4};
    for (int allowed = 0; allowed <= 9; ++allowed) {
        EXPECT_FALSE(TestHundredPlace(line, {allowed}, 5));
        EXPECT_FALSE(TestTenPlace(line, {allowed}, 5));
        EXPECT_FALSE(TestUnitsPlace(line, {allowed}, 5));
    }
    EXPECT_TRUE(TestThousandPlace(line, {1}));
    EXPECT_FALSE(TestThousandPlace({}, {}));
    // A line too short for its place reads 0 there instead of past its end.
    EXPECT_TRUE(TestUnitsPlace({1, 2, 3}, {0}, 4));
    EXPECT_FALSE(TestUnitsPlace({1, 2, 3}, {3}, 4));
    EXPECT_TRUE(TestThousandPlace({}, {0}));
}

TEST(ConditionTest, Runs) {
    CheckStatisticCases({
        {STAT(Successive), {1, 2, 3, 5, 6}, 3},
        {STAT(SuccessiveGroups), {1, 2, 3, 5, 6}, 2},
        {STAT_K(2), {1, 2, 3, 5, 6}, 1},
        {STAT_K(3), {1, 2, 3, 5, 6}, 1},
        {STAT_K(4), {1, 2, 3, 5, 6}, 0},
        {STAT(Successive), {1, 2, 2, 3}, 2},
        {STAT(SuccessiveGroups), {1, 2, 2, 3}, 2},
        {STAT_K(2), {1, 2, 2, 3}, 2},
        {STAT(Successive), {3, 2, 1}, 0},
        {STAT(SuccessiveGroups), {5, 5, 5}, 0},
        {STAT(Successive), {7, 8, 9, 0}, 3},
        {STAT(OddSuccessive), {1, 3, 5, 2}, 3},
        {STAT(EvenSuccessive), {1, 3, 5, 2}, 0},
        {STAT(Successive), {1, 3, 5, 2}, 0},
        {STAT(OddSuccessive), {1, 1, 1}, 3},
        {STAT(EvenSuccessive), {2, 4, 6, 8}, 4},
        {STAT(Successive), {2, 4, 6, 8}, 0},
        {STAT(OddSuccessive), {1, 3, 2, 5, 7}, 2},
        {STAT_K(5), {0, 1, 2, 3, 4}, 1},
        {STAT_K(4), {0, 1, 2, 3, 4}, 0},
        {STAT(SuccessiveGroups), {0, 1, 2, 3, 4}, 1},
        {STAT(Successive), {}, 0},
        {STAT(OddSuccessive), {7}, 0},
        {STAT_K(2), {7}, 0},
    });
    EXPECT_EQ(RunLengths({1, 2, 3, 5, 6}, RunLink::Step), (Numbers{3, 2}));
    EXPECT_EQ(RunLengths({1, 3, 2, 5, 7}, RunLink::Odd), (Numbers{2, 2}));
    // The picked order counts, not the line's.
    EXPECT_EQ(Successive(PickPositions({3, 2, 1}, {3, 2, 1})), 3);
}

TEST(ConditionTest, ExtremesDistancesAndAC) {
    CheckStatisticCases({
        {STAT(MinimumNumber), {3, 7, 1}, 1},
        {STAT(MaximumNumber), {3, 7, 1}, 7},
        {STAT(FirstLastDistance), {3, 7, 1}, 6},
        {STAT(MaxDistance), {3, 7, 1}, 6},
        {STAT(SmallestDistance), {3, 7, 1}, 4},
        {STAT(DifferentDistance), {3, 7, 1}, 2},
        {STAT(MaxDistance), {1, 9, 1}, 8},
        {STAT(SmallestDistance), {1, 9, 1}, 8},
        {STAT(DifferentDistance), {1, 9, 1}, 1},
        {STAT(DifferentDistance), {5}, 0},
        {STAT(MinimumNumber), {5}, 5},
        {STAT(MaximumNumber), {5}, 5},
        {STAT(FirstLastDistance), {5}, 0},
        {"AC", ACValue, TestAC, {5}, 0},
        {"AC", ACValue, TestAC, {1, 2, 3}, 2},
        {"AC", ACValue, TestAC, {1, 2, 3, 4}, 3},
        {"AC", ACValue, TestAC, {5, 5, 5}, 1},
        {"AC", ACValue, TestAC, {1, 3, 6, 10}, 6},
        {"AC", ACValue, TestAC, {0, 9}, 1},
        {"AC", ACValue, TestAC, {0, 9, 0}, 2},
        {"AC", ACValue, TestAC, {}, 0},
        // Too few numbers for the statistic: 0.
        {STAT(MinimumNumber), {}, 0},
        {STAT(MaximumNumber), {}, 0},
        {STAT(FirstLastDistance), {}, 0},
        {STAT(DifferentDistance), {}, 0},
        {STAT(MaxDistance), {5}, 0},
        {STAT(SmallestDistance), {5}, 0},
        {STAT(MaxDistance), {}, 0},
        {STAT(SmallestDistance), {}, 0},
    });
    const Numbers picked = PickPositions({1, 5, 9}, {1, 3, 2});  // 1 9 5: distances 8 and 4
    EXPECT_EQ(MaxDistance(picked), 8);
    EXPECT_EQ(SmallestDistance(picked), 4);
}

TEST(ConditionTest, SameLastDrawnCountsEntriesOfTheDrawing) {
    const struct {
        Numbers lastDrawn;
        Numbers numbers;
        int expected;
    } cases[] = {
        {{1, 1, 2}, {1, 3, 4}, 2}, {{1, 2, 3}, {1, 1, 5}, 1}, {{4, 5, 6}, {7, 8, 9}, 0},
        {{1, 2, 3}, {}, 0},        {{}, {1, 2, 3}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameLastDrawn(c.numbers, c.lastDrawn), c.expected);
        EXPECT_TRUE(TestSameLastDrawn(c.numbers, {c.expected}, c.lastDrawn));
        EXPECT_FALSE(TestSameLastDrawn(c.numbers, {c.expected + 1}, c.lastDrawn));
    }
}

TEST(ConditionTest, GroupHitCountCountsEachGroupEntryOnce) {
    EXPECT_EQ(GroupHitCount({1, 1, 7}, {0, 1, 2, 3, 4}), 1);
    EXPECT_EQ(GroupHitCount({1, 2, 3}, {1, 1}), 2);
    EXPECT_EQ(GroupHitCount({1, 2, 3}, {}), 0);
}

TEST(ConditionTest, PartKindsSelectTheirStatistic) {
    const Numbers numbers{1, 2, 3, 4, 5, 6, 9, 9, 8};
    const struct {
        int tag;
        std::string_view name;
        int expected;
    } cases[] = {
        {kTagAdvNumberCount, "Odd", 5},
        {kTagAdvNumberCount, "Even", 4},
        {kTagAdvNumberCount, "High", 5},
        {kTagAdvNumberCount, "Low", 4},
        {kTagAdvNumberCount, "Prime", 3},
        {kTagAdvNumberSum, "Number Sum", 47},
        {kTagAdvNumberSum, "High Numbers Sum", 37},
        {kTagAdvNumberSum, "Low Numbers Sum", 10},
        {kTagAdvNumberSum, "Odd Numbers Sum", 27},
        {kTagAdvNumberSum, "Even Numbers Sum", 20},
        {kTagAdvNumberSum, "Prime Sum", 10},
        {kTagAdvNumberSum, "The Unit Number Sum", 47},
        {kTagSuccessiveNumberFilter, "Successive", 6},
        {kTagSuccessiveNumberFilter, "Successive Groups", 1},
        {kTagSuccessiveNumberFilter, "Odd Successive", 2},
        {kTagSuccessiveNumberFilter, "Even Successive", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartKindStatistic(c.tag, PartKindCode(c.tag, c.name), numbers, 9), c.expected) << c.name;
    // Kinds 5 to 8 count runs of exactly 2 to 5 numbers.
    for (int k = 2; k <= 5; ++k) {
        Numbers run;
        for (int i = 0; i < k; ++i) run.push_back(i);
        for (int kind = 5; kind <= 8; ++kind)
            EXPECT_EQ(PartKindStatistic(kTagSuccessiveNumberFilter, kind, run, 9), kind == k + 3 ? 1 : 0)
                << "run " << k << ", kind " << kind;
    }
    for (int unlisted : {0, 6, 8, 9, -1, 101})
        EXPECT_EQ(PartKindStatistic(kTagAdvNumberCount, unlisted, numbers, 9), std::nullopt) << unlisted;
    EXPECT_EQ(PartKindStatistic(kTagAdvNumberSum, 8, numbers, 9), std::nullopt);
    EXPECT_EQ(PartKindStatistic(21, 1, numbers, 9), std::nullopt);

    // "Odd" over positions 1-4 allows 3, "High" allows 0, on the ticket 1 2 3 5 of a From-9 game.
    const Numbers ticket{1, 2, 3, 5};
    EXPECT_TRUE(TestPartKind(kTagAdvNumberCount, 1, PickPositions(ticket, {1, 2, 3, 4}), {3}, 9));
    EXPECT_FALSE(TestPartKind(kTagAdvNumberCount, 3, PickPositions(ticket, {1, 2, 3, 4}), {0}, 9));
    EXPECT_FALSE(TestPartKind(kTagAdvNumberCount, 6, ticket, {0, 1, 2, 3, 4}, 9));
}

}  // namespace
