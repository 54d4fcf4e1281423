#include "core/statistics/statistics_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/exception.h"

namespace {

using Rows = std::vector<DrawingRow>;

// Keys a..f, with b posted twice in a row (the second with other numbers).
const std::vector<std::string> kHistory = {"a 1 2 3", "b 4 5 6", "b 7 8 9", "c 0 1 2", "d 3 4 5", "e 6 7 8"};

TEST(StatisticsRangeRows, WalkFromToWithRepeatedKeyAndShortRange) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"repeated key gives its first line",
         "a",
         "d",
         {{"a", "1 2 3"}, {"b", "4 5 6"}, {"c", "0 1 2"}, {"d", "3 4 5"}}},
        {"to older than from runs to the end", "c", "a", {{"c", "0 1 2"}, {"d", "3 4 5"}, {"e", "6 7 8"}}},
        {"same drawing in both runs to the end", "d", "d", {{"d", "3 4 5"}, {"e", "6 7 8"}}},
        {"from without a selection gives nothing", "", "e", {}},
        {"unknown from gives nothing", "x", "e", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SelectRangeRows(kHistory, c.from, c.to), c.rows);
    }
}

TEST(StatisticsRangeRows, LineWithoutBlankHasEmptyKeyAndWholeLineAsNumbers) {
    EXPECT_EQ(SelectRangeRows({"a 1 2 3", "5"}, "a", "zz"), (Rows{{"a", "1 2 3"}, {"", "5"}}));
}

TEST(StatisticsRangeRows, OpeningSelectsTheThirtyNewestDrawings) {
    EXPECT_EQ(InitialFromIndex(100), 70u);
    EXPECT_EQ(InitialToIndex(100), 99u);
    EXPECT_EQ(InitialFromIndex(30), 0u);
    EXPECT_FALSE(InitialFromIndex(29).has_value());
    EXPECT_FALSE(InitialToIndex(0).has_value());

    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i) lines.push_back(std::to_string(i) + " 1 2 3");
    const Rows rows = SelectRangeRows(lines, "71", "100");
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.front().key, "71");
    EXPECT_EQ(rows.back().key, "100");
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
        const auto message = ChangePositionTick(ticks, c.index, c.ticked);
        EXPECT_EQ(ticks, c.after);
        EXPECT_EQ(message.has_value(), c.refused);
        EXPECT_EQ(message.value_or(""), c.refused ? "Contain Positions must >=2. " : "");
    }
}

TEST(StatisticsRangePositions, MainPositionsStartTickedAndListInItemOrder) {
    const std::vector<bool> ticks = InitialPositionTicks(4, 1);
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(ContainPositions(ticks), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ContainPositions({false, true, false, true, true}), (std::vector<int>{2, 4, 5}));
}

TEST(StatisticsRangeParse, TicksPositionsAndSkipsThoseBeyondTheDrawing) {
    const StatisticsRange range = ParseStatisticsRange({{"a", " 1 2 3 4 "}, {"b", "5 6 7"}}, {4, 1});
    EXPECT_EQ(range.ticked, (std::vector<std::vector<int>>{{4, 1}, {5}}));
    EXPECT_EQ(range.rows[0].numbers, " 1 2 3 4 ");
}

TEST(StatisticsRangeParse, DamagedLineGivesTheParserError) {
    for (const char* numbers : {"1 x 3", "1  3", "0-999999999"}) {
        SCOPED_TRACE(numbers);
        EXPECT_THROW(ParseStatisticsRange({{"a", "1 2 3"}, {"b", numbers}}, {1, 2, 3}), Exception);
    }
    try {
        ParseStatisticsRange({{"b", "1 x 3"}}, {1, 2, 3});
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(StatisticsText, TwoDecimals) {
    EXPECT_EQ(FormatTwoDecimals(5.0), "5.00");
    EXPECT_EQ(FormatTwoDecimals(100.0 / 3.0), "33.33");
    EXPECT_EQ(JoinNumbers({1, 12, 3}), "1 12 3");
    EXPECT_EQ(JoinNumbers({}), "");
}

}  // namespace
