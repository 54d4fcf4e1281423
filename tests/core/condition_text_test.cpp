/*
 * Checks that the text the filter editors write is what the filtering run reads back, and that the
 * editors can split it again. Each round-trip case builds a memo with BuildConditionMemo,
 * BuildHistoryMemo or BuildHotColdMemo, compares it with the expected text, then passes it through
 * BuildCheckedFilters as a checked row of that tag and compares every list of the resulting
 * record. The split tests run the other way, from memo text back to the lines, flag and rule an
 * editor shows.
 */
#include "core/filter_editing/condition_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_primitives.h"
#include "core/filtering/filter_records.h"

namespace {

using Lists = std::vector<std::vector<int>>;

// Reads a memo as the filtering run does, from a checked row of the kind's type and name.
TFilters_Structure ReadAsFilteringRun(int tag, const std::string& memo) {
    // Caption and type come from the catalogue: part-kind conditions get type "2" and every other
    // kind "3"; Checked "1" makes BuildCheckedFilters take the row, and at(0) throws if no record
    // comes out.
    const ConditionKind* kind = FindConditionKind(tag);
    FilterRow row;
    row.Checked = "1";
    row.Condition_Caption = std::string(kind->name);
    row.Condition_Type = kind->type == ConditionType::PartKinds ? "2" : "3";
    row.Condition_Tag = std::to_string(tag);
    row.Condition = "......";
    row.Condition_Memo = memo;
    return BuildCheckedFilters({row}).at(0);
}

struct RoundTripCase {
    const char* name;
    int tag;
    std::string memo;  // as a writer of this file builds it
    std::string expectedText;
    std::vector<int> keys;
    Lists numbers;
    Lists positions;
    Lists values;
    std::vector<int> match;
    // Compared with the record's Positions, which only the history reader fills.
    std::vector<int> historyPositions;
};

const std::vector<int> k123{1, 2, 3};
const std::vector<int> k1234{1, 2, 3, 4};
const std::vector<int> kNone{};

// Writers put a space after each position ("1 2 3 "), trim the head of a number list and write the
// checked flag as mode 1 or 0, so an unchecked OR reads as MatchAll and an empty line list leaves
// only "|$0AND". Locked heads and hot-cold numbers keep leading zeros in the text and read as
// plain numbers, "01" as key 1. A history memo without positions ends in a bar, and one without
// drawings is just its positions.
std::vector<RoundTripCase> RoundTripCases() {
    return {
        {"AdvNumberCountTwoLinesOr",
         22,
         BuildConditionMemo(
             {{PartKindLine("Odd", k123, "0-1"), PartKindLine("High", k1234, "2-3")}, true, "OR"}),
         "Odd[1 2 3 ][0-1]|High[1 2 3 4 ][2-3]|$1OR",
         {1, 3},
         {},
         {k123, k1234},
         {{0, 1}, {2, 3}},
         {MatchAny},
         {}},
        {"AdvNumberSumUncheckedOrMeansAll",
         23,
         BuildConditionMemo({{PartKindLine("Prime Sum", k123, "5-9")}, false, "OR"}),
         "Prime Sum[1 2 3 ][5-9]|$0OR",
         {6},
         {},
         {k123},
         {{5, 6, 7, 8, 9}},
         {MatchAll},
         {}},
        {"SuccessivePassCounts",
         24,
         BuildConditionMemo(
             {{PartKindLine("Successive 2", k123, "1"), PartKindLine("Successive", {1, 2}, "0")},
              true,
              "1-2"}),
         "Successive 2[1 2 3 ][1]|Successive[1 2 ][0]|$11-2",
         {5, 1},
         {},
         {k123, {1, 2}},
         {{1}, {0}},
         {1, 2},
         {}},
        {"EmptyListIsTheTailAfterABar",
         22,
         BuildConditionMemo({{}, false, "AND"}),
         "|$0AND",
         {},
         {},
         {},
         {},
         {MatchAll},
         {}},
        {"RangeFilter",
         25,
         BuildConditionMemo({{RangeLine("0", "4", k1234, "1-2")}, false, "AND"}),
         "0-4[1 2 3 4 ][1-2]|$0AND",
         {},
         {{0, 1, 2, 3, 4}},
         {k1234},
         {{1, 2}},
         {MatchAll},
         {}},
        {"NumberGroupsHeadTrimmed",
         26,
         BuildConditionMemo({{NumberListLine(" 1 3 5 ", {1, 2}, "1-2")}, true, "AND"}),
         "1 3 5[1 2 ][1-2]|$1AND",
         {},
         {{1, 3, 5}},
         {{1, 2}},
         {{1, 2}},
         {MatchAll},
         {}},
        {"MustContainTwoLines",
         27,
         BuildConditionMemo({{MustContainLine("2 5", k1234), MustContainLine("7", {1, 2})}, true, "OR"}),
         "2 5[1 2 3 4 ][]|7[1 2 ][]|$1OR",
         {},
         {{2, 5}, {7}},
         {k1234, {1, 2}},
         {},
         {MatchAny},
         {}},
        {"LockedNumbers",
         28,
         BuildConditionMemo({{LockedLine("01", "3 5", k1234, "1-2")}, false, "AND"}),
         "01[3 5][1 2 3 4 ][1-2]|$0AND",
         {1},
         {{3, 5}},
         {k1234},
         {{1, 2}},
         {MatchAll},
         {}},
        {"DividedBy3NoPositions",
         29,
         BuildConditionMemo({{NumberListLine("0 3 6 9", kNone, "0-1")}, true, "1"}),
         "0 3 6 9[][0-1]|$11",
         {},
         {{0, 3, 6, 9}},
         {kNone},
         {{0, 1}},
         {1},
         {}},
        {"MultipleFilter",
         37,
         BuildConditionMemo({{NumberListLine("2 4 6 8", k123, "2")}, false, "AND"}),
         "2 4 6 8[1 2 3 ][2]|$0AND",
         {},
         {{2, 4, 6, 8}},
         {k123},
         {{2}},
         {MatchAll},
         {}},
        {"HistoryTwoDrawings",
         38,
         BuildHistoryMemo({"5 0 1 7", "9 9 2 4"}, k1234),
         "5 0 1 7|9 9 2 4|1 2 3 4",
         {},
         {{5, 0, 1, 7}, {9, 9, 2, 4}},
         {},
         {},
         {},
         k1234},
        {"HistoryWithoutDrawings", 38, BuildHistoryMemo({}, k123), "1 2 3", {}, {}, {}, {}, {}, k123},
        {"HistoryWithoutPositions",
         38,
         BuildHistoryMemo({"1 2 3"}, kNone),
         "1 2 3|",
         {},
         {{1, 2, 3}},
         {},
         {},
         {},
         {}},
        {"HotCold",
         39,
         BuildHotColdMemo({"06 01 03", "0-1", "04 07 00", "1-2"}, k123),
         "06 01 03[1 2 3 ][0-1]|04 07 00[1 2 3 ][1-2]|$1AND",
         {},
         {{6, 1, 3}, {4, 7, 0}},
         {k123, k123},
         {{0, 1}, {1, 2}},
         {MatchAll},
         {}},
    };
}

// ASSERT_NO_THROW returns from the whole test on a refused memo, so the cases after it go
// unchecked in that run.
TEST(ConditionTextTest, EveryWrittenMemoIsReadByTheFilteringRun) {
    for (const auto& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.memo, c.expectedText);
        TFilters_Structure read;
        ASSERT_NO_THROW(read = ReadAsFilteringRun(c.tag, c.memo));
        EXPECT_EQ(read.PartKeys, c.keys);
        EXPECT_EQ(read.PartNumbers, c.numbers);
        EXPECT_EQ(read.PartPositions, c.positions);
        EXPECT_EQ(read.PartValues, c.values);
        EXPECT_EQ(read.MatchList, c.match);
        EXPECT_EQ(read.Positions, c.historyPositions);
    }
}

// Build followed by Split must give back the same lines, flag and rule, including an empty rule
// text and a numeric rule such as "1-2 4".
TEST(ConditionTextTest, EditorSplitGivesBackWhatWasWritten) {
    const std::vector<ConditionMemo> memos{
        {{"Odd[1 2 3 ][0-1]", "High[1 2 3 4 ][2-3]"}, true, "OR"},
        {{}, false, "AND"},
        {{}, true, ""},
        {{"01[3 5][1 2 3 4 ][1-2]"}, false, "1-2 4"},
    };
    for (const auto& memo : memos) {
        SCOPED_TRACE(BuildConditionMemo(memo));
        EXPECT_EQ(SplitConditionMemo(BuildConditionMemo(memo)), memo);
    }
}

// Splitting is looser than reading: a tail without a leading bar, any non-zero mode digit and a
// rule such as "&&" are accepted and kept as typed, while a missing tail, a missing or non-digit
// mode, or a missing "$" throw. An empty memo splits to an unchecked AND with no lines.
TEST(ConditionTextTest, SplitReadsEveryTailForm) {
    struct Case {
        const char* name;
        std::string memo;
        ConditionMemo expected;
    };
    const std::vector<Case> cases{
        {"Empty", "", {{}, false, "AND"}},
        {"TailWithoutBar", "$0AND", {{}, false, "AND"}},
        {"AnyNonZeroDigitChecks", "Odd[1 2 3 ][0-1]|$2OR", {{"Odd[1 2 3 ][0-1]"}, true, "OR"}},
        {"RuleKeptAsTyped", "|$1&&", {{}, true, "&&"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitConditionMemo(c.memo), c.expected);
    }
    for (const std::string bad : {"Odd[1 2 3 ][0-1]|", "Odd[1][2]|$", "Odd[1][2]|$xAND", "Odd[1][2]|1AND"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SplitConditionMemo(bad), Exception);
    }
}

// The head is the text before the first "[", each group keeps its inner spaces, text without
// brackets is all head, and an unclosed last group runs to the end of the line.
TEST(ConditionTextTest, LineSplitsIntoHeadAndRawGroups) {
    EXPECT_EQ(SplitConditionLine("01[3 5][1 2 3 4 ][1-2]"),
              (ConditionLineParts{"01", {"3 5", "1 2 3 4 ", "1-2"}}));
    EXPECT_EQ(SplitConditionLine("0-4[1 2 ][ 1 ]"), (ConditionLineParts{"0-4", {"1 2 ", " 1 "}}));
    EXPECT_EQ(SplitConditionLine("no groups"), (ConditionLineParts{"no groups", {}}));
    EXPECT_EQ(SplitConditionLine("2 5[1 2"), (ConditionLineParts{"2 5", {"1 2"}}));
}

// Only the number and condition groups of the first two lines are kept; the tail is no line, so a
// one-line memo leaves the second pair empty, and text without a bar gives an empty HotColdMemo.
TEST(ConditionTextTest, HotColdSplitTakesNumbersAndConditionOfTwoLines) {
    const HotColdMemo written{"01 05", "0-1", "07 09", "1-2"};
    EXPECT_EQ(SplitHotColdMemo(BuildHotColdMemo(written, k123)), written);
    EXPECT_EQ(SplitHotColdMemo("01 05[1 2 3 ][0-1]|"), (HotColdMemo{"01 05", "0-1", "", ""}));
    EXPECT_EQ(SplitHotColdMemo("01 05[1 2 3 ][0-1]|$1AND"), (HotColdMemo{"01 05", "0-1", "", ""}));
    EXPECT_EQ(SplitHotColdMemo("no bar"), HotColdMemo{});
}

}  // namespace
