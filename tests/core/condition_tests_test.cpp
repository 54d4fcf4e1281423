/*
 * Checks the condition primitives and the statistic behind each condition test. Single conditions
 * are reached the way the filtering run reaches them: Holds wraps the tag, the allowed values and
 * positions 1 to n in a TFilters_Structure record of type 1 and calls EvaluateFilter with a
 * ConditionContext, while parts of the compound conditions 22 to 24 go through TestPartKind.
 * CheckStatisticCases ties both sides together by asserting a statistic's value and that its test
 * accepts exactly that value, and the STAT macros build those pairs from a function name and a tag
 * or part kind code. Unless a case says otherwise the context is From 9, a 4-position game and no
 * last drawing.
 */
#include "core/conditions/condition_tests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_primitives.h"
#include "core/conditions/conditions.h"

namespace {

using Numbers = std::vector<int>;

// ---- Primitives ------------------------------------------------------------------------

TEST(PrimitiveTest, PickPositionsFollowsTheListAndSkipsPositionsOutsideTheLine) {
    // Positions are 1-based and followed in list order: {3, 1} gives 9 then 4, a repeated position
    // repeats its number, and 0, negatives and positions past 3 are dropped, so {0, 5, -1, 2}
    // leaves only 7. An empty line yields nothing whatever positions are asked for.
    const Numbers line{4, 7, 9};
    const struct {
        Numbers positions;
        Numbers expected;
    } cases[] = {
        {{1, 3}, {4, 9}}, {{3, 1}, {9, 4}}, {{2, 2}, {7, 7}}, {{0, 5, -1, 2}, {7}}, {{}, {}}, {{4}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PickPositions(line, c.positions), c.expected);
    EXPECT_EQ(PickPositions({}, {1, 2}), Numbers{});

    // PickPositionsInto replaces the buffer's five old entries rather than appending to them.
    Numbers buffer{1, 2, 3, 4, 5};
    PickPositionsInto(line, {3}, buffer);
    EXPECT_EQ(buffer, Numbers{9});
}

// 25, 49 and 91 (7 × 13) have no factor below 5, so a divisor search has to reach their square
// roots to reject them; 0, 1 and -3 are not prime.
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

// The value must appear in the list; an empty list allows nothing, and a repeated entry changes
// nothing.
TEST(PrimitiveTest, AllowedValueRule) {
    EXPECT_FALSE(AllowedValueMet(0, {}));
    EXPECT_TRUE(AllowedValueMet(3, {3, 3, 5}));
    EXPECT_TRUE(AllowedValueMet(5, {3, 3, 5}));
    EXPECT_FALSE(AllowedValueMet(4, {3, 3, 5}));
}

// A list of just MatchAll needs every part to pass and a list of just MatchAny needs at least one;
// any other list names the allowed pass counts, so {1, 3} accepts 3 of 4. An empty list is never
// met, while MatchAll over zero parts is.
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

// Names must match a kind of the given tag exactly, and 0 means no such kind; the loop checks that
// every listed kind of the three compound tags maps back to its own code.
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
        for (const PartKind& kind : PartKinds(tag)) EXPECT_EQ(PartKindCode(tag, kind.name), kind.code);
    EXPECT_EQ(FindPartKind(kTagAdvNumberCount, 6), nullptr);
    EXPECT_TRUE(PartKinds(21).empty());
}

// ---- Single-condition tests ------------------------------------------------------------

using Test = std::function<bool(const Numbers&, const Numbers&)>;

// The filtering run's test of single condition `tag` with its positions over every number.
bool Holds(int tag, const Numbers& numbers, const Numbers& allowed, const ConditionContext& context) {
    // Positions 1 to n pick every number in its given order, so the statistic sees the whole list.
    TFilters_Structure record;
    record.ConditionTag = tag;
    record.ConditionType = 1;
    record.Values = allowed;
    for (int p = 1; p <= static_cast<int>(numbers.size()); ++p) record.Positions.push_back(p);
    return EvaluateFilter(record, numbers, context).value();
}

// From defaults to 9 and the game to 4 positions with no last drawing; the place and last-drawn
// tests below build their own context instead.
Test SingleTest(int tag, int from = 9) {
    return [tag, from](const Numbers& n, const Numbers& a) {
        return Holds(tag, n, a, {.from = from, .match = 4, .lastDrawnNumbers = {}});
    };
}
// The test of one part of the compound conditions 22 to 24.
Test PartTest(int tag, int code, int from = 9) {
    // TestPartKind takes numbers already picked; no positions are applied on this path.
    return [=](const Numbers& n, const Numbers& a) { return TestPartKind(tag, code, n, a, from); };
}

struct StatisticCase {
    std::string name;
    std::function<int(const Numbers&)> statistic;
    Test test;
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

// A statistic beside the test that reads it: a single condition's tag, or a part kind's code.
#define STAT(name, tag) #name, [](const Numbers& n) { return name(n); }, SingleTest(tag)
// The _FROM forms pass the same From to the statistic and to its test, so both sides split high
// and low numbers alike; the name is stringized for the trace.
#define STAT_FROM(name, tag, from) \
#name " (From " #from ")", [](const Numbers& n) { return name(n, from); }, SingleTest(tag, from)
#define SUM(name, code) #name, [](const Numbers& n) { return name(n); }, PartTest(kTagAdvNumberSum, code)
#define SUM_FROM(name, code, from) \
#name " (From " #from ")",     \
        [](const Numbers& n) { return name(n, from); }, PartTest(kTagAdvNumberSum, code, from)
// Part kinds 5 to 8 of the successive filter count runs of exactly 2 to 5 numbers.
#define STAT_K(k)                                                               \
    "Successive" #k, [](const Numbers& n) { return SuccessiveOfLength(n, k); }, \
        PartTest(kTagSuccessiveNumberFilter, (k) + 3)

// Over {0, 1, 2, 9}: sum 12, average 12 / 4 = 3, the prime count sees only 2, and RootSum reduces
// 12 to 1 + 2 = 3. With From 9 the high side holds only 9, leaving 0, 1 and 2 low; with From 8 the
// number 4 is low, and From 7 moves it to the high side.
TEST(ConditionTest, CountsAndSums) {
    const Numbers mixed{0, 1, 2, 9};
    // The average truncates: {1, 2, 4} gives 7 / 3 = 2 and {9, 9, 9, 8} gives 35 / 4 = 8. RootSum
    // repeats the digit sum down to one digit: {9, 9, 1} sums to 19, then 10, then 1.
    // UnitNumberSum of {12, 5} is 2 + 5 = 7, by the unit digit rule tested next.
    CheckStatisticCases({
        {STAT(OddCount, 1), mixed, 2},
        {STAT(EvenCount, 2), mixed, 2},
        {STAT_FROM(HighCount, 3, 9), mixed, 1},
        {STAT(LowCount, 4), mixed, 3},
        {STAT(PrimeCount, 5), mixed, 1},
        {STAT(NumberSum, 6), mixed, 12},
        {SUM(HighNumbersSum, 2), mixed, 9},
        {SUM_FROM(LowNumbersSum, 3, 9), mixed, 3},
        {SUM(OddNumbersSum, 4), mixed, 10},
        {SUM(EvenNumbersSum, 5), mixed, 2},
        {SUM(PrimeSum, 6), mixed, 2},
        {STAT(AverageValue, 7), mixed, 3},
        {STAT(DifferentNumberCount, 45), mixed, 4},
        {STAT(RootSum, 56), mixed, 3},
        // From 7 puts the split at 4 for the high count and the low numbers sum only.
        {STAT_FROM(HighCount, 3, 7), {4, 5}, 2},
        {STAT(LowCount, 4), {4, 5}, 1},
        {SUM_FROM(LowNumbersSum, 3, 7), {4, 5}, 0},
        {SUM(HighNumbersSum, 2), {4, 5}, 5},
        {STAT_FROM(HighCount, 3, 8), {4, 5}, 1},
        {SUM_FROM(LowNumbersSum, 3, 8), {4, 5}, 4},
        {STAT(AverageValue, 7), {1, 2, 4}, 2},
        {STAT(AverageValue, 7), {9, 9, 9, 8}, 8},
        {STAT(UnitNumberSum, 8), {12, 5}, 7},
        {STAT(UnitNumberDifferent, 9), {12, 2, 5}, 2},
        {STAT(DifferentNumberCount, 45), {1, 1, 2}, 2},
        {STAT(DifferentNumberCount, 45), {64, 1, 64, 63}, 3},
        {STAT(RootSum, 56), {9, 9, 9, 9}, 9},
        {STAT(RootSum, 56), {9, 9, 1}, 1},
        {STAT(RootSum, 56), {0, 0, 0}, 0},
        {STAT(RootSum, 56), {5}, 5},
        // No numbers picked: every count and sum is 0, the average too (no division by zero).
        {STAT(NumberSum, 6), {}, 0},
        {STAT(AverageValue, 7), {}, 0},
        {STAT(DifferentNumberCount, 45), {}, 0},
        {STAT(UnitNumberDifferent, 9), {}, 0},
        {STAT(RootSum, 56), {}, 0},
    });
}

// The digit is the second character, not the last: 345 reads 4, while a one-digit number is its
// own digit.
TEST(ConditionTest, UnitDigitIsTheSecondCharacterOfLongerNumbers) {
    EXPECT_EQ(UnitDigit(7), 7);
    EXPECT_EQ(UnitDigit(12), 2);
    EXPECT_EQ(UnitDigit(99), 9);
    EXPECT_EQ(UnitDigit(345), 4);
}

// Only entries equal to the digit count, so 11 adds nothing to the count of 1; the test of tag 47
// (digit 1) therefore wants 2, and tag 51 (digit 5) finds 0 in an empty line.
TEST(ConditionTest, UnitsNumberCountCountsOnlyEqualNumbers) {
    EXPECT_EQ(UnitsNumberCount({1, 1, 11}, 1), 2);
    EXPECT_EQ(UnitsNumberCount({0, 0, 0}, 0), 3);
    // Tags 46 to 55 count the digits 0 to 9.
    EXPECT_TRUE(SingleTest(47)({1, 1, 11}, {2}));
    EXPECT_FALSE(SingleTest(47)({1, 1, 11}, {3}));
    EXPECT_TRUE(SingleTest(51)({}, {0}));
}

// The place conditions 41 to 44 read the whole line of a game of `match` positions.
bool PlaceHolds(int tag, const Numbers& line, const Numbers& allowed, int match = 4) {
    return Holds(tag, line, allowed, {.from = 9, .match = match, .lastDrawnNumbers = {}});
}

// In a 3-position game the thousand and hundred places both read entry 1, and ten and units read
// entries 2 and 3; in a 4-position game the four places read entries 1 to 4 in turn.
TEST(ConditionTest, PlaceTestsReadTheirPlaceForTheGame) {
    const struct {
        Numbers line;
        int match;
        int thousand, hundred, ten, units;
    } cases[] = {{{1, 2, 3}, 3, 1, 1, 2, 3}, {{1, 2, 3, 4}, 4, 1, 2, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        const int places[] = {c.thousand, c.hundred, c.ten, c.units};
        for (int tag = 41; tag <= 44; ++tag) {
            const int number = places[tag - 41];
            EXPECT_TRUE(PlaceHolds(tag, c.line, {number}, c.match)) << tag;
            EXPECT_FALSE(PlaceHolds(tag, c.line, {number + 1}, c.match)) << tag;
        }
    }
}

// In a 5-position game the hundred, ten and units tests pass for no digit 0 to 9, while the
// thousand test still reads entry 1; an empty allowed list fails even on an empty line.
TEST(ConditionTest, PlaceTestsOutsideTheGameOrTheLine) {
    const Numbers line{1, 2, 3, 4};
    for (int allowed = 0; allowed <= 9; ++allowed)
        for (int tag = 42; tag <= 44; ++tag) EXPECT_FALSE(PlaceHolds(tag, line, {allowed}, 5)) << tag;
    EXPECT_TRUE(PlaceHolds(41, line, {1}, 5));
    EXPECT_FALSE(PlaceHolds(41, {}, {}));
    // A line too short for its place reads 0 there instead of past its end.
    EXPECT_TRUE(PlaceHolds(44, {1, 2, 3}, {0}));
    EXPECT_FALSE(PlaceHolds(44, {1, 2, 3}, {3}));
    EXPECT_TRUE(PlaceHolds(41, {}, {0}));
}

// On {1, 2, 3, 5, 6} Successive gives 3, there are 2 groups, one run of exactly 2 and one of
// exactly 3; {7, 8, 9, 0} still gives 3, since 0 does not continue after 9. The odd and even forms
// count consecutive entries of that parity, not steps of 2, so {1, 1, 1} gives 3, and a run of 5
// is not counted as a run of 4.
TEST(ConditionTest, Runs) {
    CheckStatisticCases({
        {STAT(Successive, 10), {1, 2, 3, 5, 6}, 3},
        {STAT(SuccessiveGroups, 11), {1, 2, 3, 5, 6}, 2},
        {STAT_K(2), {1, 2, 3, 5, 6}, 1},
        {STAT_K(3), {1, 2, 3, 5, 6}, 1},
        {STAT_K(4), {1, 2, 3, 5, 6}, 0},
        {STAT(Successive, 10), {1, 2, 2, 3}, 2},
        {STAT(SuccessiveGroups, 11), {1, 2, 2, 3}, 2},
        {STAT_K(2), {1, 2, 2, 3}, 2},
        {STAT(Successive, 10), {3, 2, 1}, 0},
        {STAT(SuccessiveGroups, 11), {5, 5, 5}, 0},
        {STAT(Successive, 10), {7, 8, 9, 0}, 3},
        {STAT(OddSuccessive, 12), {1, 3, 5, 2}, 3},
        {STAT(EvenSuccessive, 13), {1, 3, 5, 2}, 0},
        {STAT(Successive, 10), {1, 3, 5, 2}, 0},
        {STAT(OddSuccessive, 12), {1, 1, 1}, 3},
        {STAT(EvenSuccessive, 13), {2, 4, 6, 8}, 4},
        {STAT(Successive, 10), {2, 4, 6, 8}, 0},
        {STAT(OddSuccessive, 12), {1, 3, 2, 5, 7}, 2},
        {STAT_K(5), {0, 1, 2, 3, 4}, 1},
        {STAT_K(4), {0, 1, 2, 3, 4}, 0},
        {STAT(SuccessiveGroups, 11), {0, 1, 2, 3, 4}, 1},
        {STAT(Successive, 10), {}, 0},
        {STAT(OddSuccessive, 12), {7}, 0},
        {STAT_K(2), {7}, 0},
    });
    // The picked order counts, not the line's.
    EXPECT_EQ(Successive(PickPositions({3, 2, 1}, {3, 2, 1})), 3);
}

// {3, 7, 1} has neighbour distances 4 and 6, giving max 6, smallest 4 and 2 different distances;
// {1, 9, 1} has 8 twice, so 1 different. ACValue counts different distances over all pairs, not
// just neighbours: {1, 3, 6, 10} has 2, 5, 9, 3, 7 and 4, six values, while {5, 5, 5} has only 0.
TEST(ConditionTest, ExtremesDistancesAndAC) {
    CheckStatisticCases({
        {STAT(MinimumNumber, 14), {3, 7, 1}, 1},
        {STAT(MaximumNumber, 15), {3, 7, 1}, 7},
        {STAT(FirstLastDistance, 16), {3, 7, 1}, 6},
        {STAT(MaxDistance, 17), {3, 7, 1}, 6},
        {STAT(SmallestDistance, 18), {3, 7, 1}, 4},
        {STAT(DifferentDistance, 19), {3, 7, 1}, 2},
        {STAT(MaxDistance, 17), {1, 9, 1}, 8},
        {STAT(SmallestDistance, 18), {1, 9, 1}, 8},
        {STAT(DifferentDistance, 19), {1, 9, 1}, 1},
        {STAT(DifferentDistance, 19), {5}, 0},
        {STAT(MinimumNumber, 14), {5}, 5},
        {STAT(MaximumNumber, 15), {5}, 5},
        {STAT(FirstLastDistance, 16), {5}, 0},
        {"AC", ACValue, SingleTest(20), {5}, 0},
        {"AC", ACValue, SingleTest(20), {1, 2, 3}, 2},
        {"AC", ACValue, SingleTest(20), {1, 2, 3, 4}, 3},
        {"AC", ACValue, SingleTest(20), {5, 5, 5}, 1},
        {"AC", ACValue, SingleTest(20), {1, 3, 6, 10}, 6},
        {"AC", ACValue, SingleTest(20), {0, 9}, 1},
        {"AC", ACValue, SingleTest(20), {0, 9, 0}, 2},
        {"AC", ACValue, SingleTest(20), {}, 0},
        // Numbers past 63 and below 0, on either side of the mask's edge.
        {"AC", ACValue, SingleTest(20), {0, 63, 63}, 2},
        {"AC", ACValue, SingleTest(20), {1, 64, 70}, 3},
        {"AC", ACValue, SingleTest(20), {-1, 2, 2}, 2},
        {STAT(DifferentDistance, 19), {10, 80, 10}, 1},
        {STAT(DifferentDistance, 19), {0, 63, 0}, 1},
        // Too few numbers for the statistic: 0.
        {STAT(MinimumNumber, 14), {}, 0},
        {STAT(MaximumNumber, 15), {}, 0},
        {STAT(FirstLastDistance, 16), {}, 0},
        {STAT(DifferentDistance, 19), {}, 0},
        {STAT(MaxDistance, 17), {5}, 0},
        {STAT(SmallestDistance, 18), {5}, 0},
        {STAT(MaxDistance, 17), {}, 0},
        {STAT(SmallestDistance, 18), {}, 0},
    });
    const Numbers picked = PickPositions({1, 5, 9}, {1, 3, 2});  // 1 9 5: distances 8 and 4
    EXPECT_EQ(MaxDistance(picked), 8);
    EXPECT_EQ(SmallestDistance(picked), 4);
}

// Each entry of the last drawing counts once if the numbers contain it, so the drawing {1, 1, 2}
// against {1, 3, 4} gives 2, while repeats among the numbers add nothing; tag 21 reads the drawing
// from the context's lastDrawnNumbers.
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
        const ConditionContext game{.from = 9, .match = 4, .lastDrawnNumbers = c.lastDrawn};
        EXPECT_TRUE(Holds(21, c.numbers, {c.expected}, game));
        EXPECT_FALSE(Holds(21, c.numbers, {c.expected + 1}, game));
    }
}

// Counts the group entries found in the line: {1, 1, 7} against the group 0 to 4 gives 1, while
// the group {1, 1} against {1, 2, 3} gives 2.
TEST(ConditionTest, GroupHitCountCountsEachGroupEntryOnce) {
    EXPECT_EQ(GroupHitCount({1, 1, 7}, {0, 1, 2, 3, 4}), 1);
    EXPECT_EQ(GroupHitCount({1, 2, 3}, {1, 1}), 2);
    EXPECT_EQ(GroupHitCount({1, 2, 3}, {}), 0);
}

// With From 9 the odd entries 1, 3, 5, 9, 9 make 5 and sum to 27, the high entries 5, 6, 9, 9, 8
// sum to 37, and the primes 2, 3, 5 sum to 10. The run 1 to 6 gives Successive 6 and one group,
// and 9, 9 is the only adjacent odd pair.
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
    // Codes outside a tag's list give no value rather than 0, and tag 21 has no part kinds at all.
    for (int unlisted : {0, 6, 8, 9, -1, 101})
        EXPECT_EQ(PartKindStatistic(kTagAdvNumberCount, unlisted, numbers, 9), std::nullopt) << unlisted;
    EXPECT_EQ(PartKindStatistic(kTagAdvNumberSum, 8, numbers, 9), std::nullopt);
    EXPECT_EQ(PartKindStatistic(21, 1, numbers, 9), std::nullopt);

    // "Odd" over positions 1-4 allows 3, "High" allows 0, on the ticket 1 2 3 5 of a From-9 game.
    const Numbers ticket{1, 2, 3, 5};
    EXPECT_TRUE(TestPartKind(kTagAdvNumberCount, 1, PickPositions(ticket, {1, 2, 3, 4}), {3}, 9));
    EXPECT_FALSE(TestPartKind(kTagAdvNumberCount, 3, PickPositions(ticket, {1, 2, 3, 4}), {0}, 9));
    // Code 6 names no count kind, so the test fails although the allowed values 0 to 4 cover every
    // possible count of four numbers.
    EXPECT_FALSE(TestPartKind(kTagAdvNumberCount, 6, ticket, {0, 1, 2, 3, 4}, 9));
}

}  // namespace
