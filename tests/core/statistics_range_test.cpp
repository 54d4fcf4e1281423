/*
 * Tests SelectStatisticsRange. It picks the drawings from one key to another out of a history and
 * returns each drawing's key, its numbers as text, and the numbers at the ticked positions. Other
 * tests cover the thirty-newest opening range, the rule that keeps at least two positions ticked,
 * and the two-decimal and number-joining text helpers.
 */
#include "core/statistics/statistics_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_tables.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Five days, the second posted twice in a row (the second with other numbers).
const std::string kA = DayKey(0), kB = DayKey(1), kC = DayKey(2), kD = DayKey(3), kE = DayKey(4);
const std::vector<std::string> kHistory = {kA + " 1 2 3", kB + " 4 5 6", kB + " 7 8 9",
                                           kC + " 0 1 2", kD + " 3 4 5", kE + " 6 7 8"};

// Flattens the rows into key and numbers pairs, so one EXPECT_EQ compares a whole range and prints
// both lists on failure.
Rows RowsOf(const StatisticsRange& range) {
    Rows rows;
    for (std::size_t i = 0; i < range.rows.size(); ++i)
        rows.emplace_back(range.rows[i].key, range.rows[i].numbers);
    return rows;
}

TEST(StatisticsRangeRows, WalkFromToWithRepeatedKeyAndShortRange) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        Rows rows;
    };
    // kB is posted twice, yet only one kB row with "4 5 6" is expected, so the later "7 8 9" line
    // is not listed. A `to` that is older than `from`, or equal to it, selects through the newest
    // drawing, kE.
    const std::vector<Case> cases = {
        {"repeated key gives its first line",
         kA,
         kD,
         {{kA, "1 2 3"}, {kB, "4 5 6"}, {kC, "0 1 2"}, {kD, "3 4 5"}}},
        {"to older than from runs to the end", kC, kA, {{kC, "0 1 2"}, {kD, "3 4 5"}, {kE, "6 7 8"}}},
        {"same drawing in both runs to the end", kD, kD, {{kD, "3 4 5"}, {kE, "6 7 8"}}},
        {"from without a selection gives nothing", "", kE, {}},
        {"unknown from gives nothing", "1/1/1999", kE, {}},
    };
    const DrawingRecords history = ReadHistoryLines(kHistory);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(RowsOf(SelectStatisticsRange(history, test.from, test.to, {1, 2, 3})), test.rows);
    }
}

TEST(StatisticsRangeRows, OpeningSelectsTheThirtyNewestDrawings) {
    // From 100 drawings the opening range is indices 70 to 99, thirty in all. Exactly 30 drawings
    // give index 0. Fewer than thirty give no from index, and an empty history gives no to index.
    EXPECT_EQ(InitialFromIndex(100), 70u);
    EXPECT_EQ(InitialToIndex(100), 99u);
    EXPECT_EQ(InitialFromIndex(30), 0u);
    EXPECT_FALSE(InitialFromIndex(29).has_value());
    EXPECT_FALSE(InitialToIndex(0).has_value());

    const DrawingRecords history = ReadHistory(std::vector<std::string>(100, "1 2 3"));
    const StatisticsRange range = SelectStatisticsRange(history, DayKey(70), DayKey(99), {1, 2, 3});
    ASSERT_EQ(range.rows.size(), 30u);
    EXPECT_EQ(range.rows[0].key, DayKey(70));
    EXPECT_EQ(range.rows[29].key, DayKey(99));
}

TEST(StatisticsRangePositions, AtLeastTwoPositionsStayTicked) {
    struct Case {
        const char* name;
        std::vector<bool> before;
        std::size_t index;
        bool ticked;
        std::vector<bool> after;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"unticking one of two is refused", {true, true, false}, 1, false, {true, true, false}, true},
        {"unticking one of three is allowed", {true, true, true}, 0, false, {false, true, true}, false},
        {"ticking a bonus position is allowed",
         {true, true, true, false},
         3,
         true,
         {true, true, true, true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> ticks = c.before;
        // A refused change leaves the ticks as they were and returns the message. An allowed
        // change updates the ticks and returns no value.
        const auto message = ChangePositionTick(ticks, c.index, c.ticked);
        EXPECT_EQ(ticks, c.after);
        EXPECT_EQ(message.has_value(), c.refused);
        EXPECT_EQ(message.value_or(""), c.refused ? "Contain Positions must >=2. " : "");
    }
}

TEST(StatisticsRangePositions, MainPositionsStartTickedAndListInItemOrder) {
    // The four main positions start ticked and the one bonus position after them does not.
    // ContainPositions lists the ticked ones, numbered from 1.
    const std::vector<bool> ticks = InitialPositionTicks(4, 1);
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(ContainPositions(ticks), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ContainPositions({false, true, false, true, true}), (std::vector<int>{2, 4, 5}));
}

TEST(StatisticsRangeParse, TicksPositionsAndSkipsThoseBeyondTheDrawing) {
    const DrawingRecords history = ReadHistoryLines({kA + " 1 2 3 4 ", kB + " 5 6 7"});
    // Positions are taken in the order given, 4 then 1, which yields {4, 1} for the first drawing.
    // The second drawing has only three numbers, so position 4 is skipped and only position 1,
    // value 5, is kept. The stored text also loses the trailing blank.
    const StatisticsRange range = SelectStatisticsRange(history, kA, kB, {4, 1});
    EXPECT_EQ(range.ticked, (std::vector<std::vector<int>>{{4, 1}, {5}}));
    EXPECT_EQ(range.rows[0].numbers, "1 2 3 4");
}

TEST(StatisticsText, TwoDecimals) {
    EXPECT_EQ(FormatTwoDecimals(5.0), "5.00");
    EXPECT_EQ(FormatTwoDecimals(100.0 / 3.0), "33.33");
    EXPECT_EQ(JoinNumbers({1, 12, 3}), "1 12 3");
    EXPECT_EQ(JoinNumbers({}), "");
}

}  // namespace
