#include "core/statistics/page_routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/file_util.h"
#include "core/statistics/column_statistics.h"
#include "core/statistics/hits_skip_report.h"
#include "test_folder.h"

namespace {

using Texts = std::vector<std::string>;
const std::vector<int> kFirstThree = {1, 2, 3};
const std::vector<int> kFirstFour = {1, 2, 3, 4};
constexpr int kFrom = 9;

// A range of the numbers texts, keyed k0, k1, ... oldest first.
StatisticsRange RangeOf(const Texts& numbers, const std::vector<int>& positions) {
    std::vector<DrawingRow> rows;
    for (std::size_t i = 0; i < numbers.size(); ++i) rows.push_back({"k" + std::to_string(i), numbers[i]});
    return ParseStatisticsRange(rows, positions);
}

// Fields `first` on of a row, as one text separated by "|", for compact expected values.
std::string FieldsFrom(const TextRow& row, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t i = first; i <= last && i < row.size(); ++i) text += (i > first ? "|" : "") + row[i];
    return text;
}

// A row's values written "a b c" as one text: the hand-computed figures read like the page.
std::string Spaced(const TextRow& row, std::size_t first, std::size_t last) {
    std::string text = FieldsFrom(row, first, last);
    for (char& c : text)
        if (c == '|') c = ' ';
    return text;
}

TEST(BasePage, TwoPick4Drawings) {
    const StatisticsPage page = BaseAnalyze(RangeOf({"1 2 3 3", "3 3 9 0"}, kFirstFour));
    ASSERT_EQ(page.rows.size(), 2u);
    ASSERT_EQ(page.rows[0].size(), 33u);
    EXPECT_EQ(page.rows[0][0], "k0");
    EXPECT_EQ(page.rows[0][1], "1 2 3 3");
    EXPECT_EQ(Spaced(page.rows[0], 2, 32), "0 1 1 2 0 0 0 0 0 0 3 1 0 4 3 9 2 9 3 3 1 2 0 1 3 2 1 0 2 3 0");
    EXPECT_EQ(Spaced(page.rows[1], 2, 32), "1 0 0 2 0 0 0 0 0 1 3 1 1 3 2 15 3 15 3 0 0 3 0 0 9 9 9 0 3 4 2");
}

TEST(BasePage, TwoTickedNeighboursAndSameLastDrawn) {
    // Positions 1 and 3 of 1 2 3 3: the numbers 1 and 3 are neighbours.
    const TextRow row = BaseAnalyze(RangeOf({"1 2 3 3"}, {1, 3})).rows[0];
    const std::vector<std::pair<std::size_t, const char*>> fields = {
        {17, "4"}, {18, "2"}, {21, "0"}, {23, "2"}, {28, "2"}, {29, "2"}, {30, "1"}, {31, "1"}, {32, "0"}};
    for (const auto& [field, value] : fields) {
        SCOPED_TRACE(field);
        EXPECT_EQ(row[field], value);
    }

    struct Case {
        const char* before;
        const char* after;
        std::vector<int> positions;
        const char* same;
    };
    for (const Case& c : std::vector<Case>{{"1 2 3 4", "3 3 9 0", kFirstFour, "2"},
                                           {"3 3 3 3", "3 9 0 1", kFirstFour, "1"},
                                           {"1 2 3 4", "3 4 1 2", {1, 2}, "0"}}) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.after);
        EXPECT_EQ(BaseAnalyze(RangeOf({c.before, c.after}, c.positions)).rows[1][32], c.same);
    }
}

TEST(PriorDrawingsPage, SinglesAndUnionsStartingARowLater) {
    const StatisticsPage page = BeforeDrawingsAnalyze(
        RangeOf({"1 2 3", "3 4 5", "5 3 9", "3 3 1", "0 0 0", "0 0 0", "4 4 4"}, kFirstThree));
    const Texts expected = {
        "0 0 0 0 0 0 0 0",
        "1 0 0 0 0 0 0 0",
        "2 1 0 0 0 0 0 0",
        "2 2 3 0 2 0 0 0",
        // Row 5: the union of five drawings would hold 0 but is first computed on row 6.
        "0 0 0 0 0 0 0 0",
        "3 0 0 0 3 3 3 0",
        "0 0 0 0 0 0 0 3",
    };
    ASSERT_EQ(page.rows.size(), expected.size());
    for (std::size_t j = 0; j < expected.size(); ++j) {
        SCOPED_TRACE("row " + std::to_string(j));
        EXPECT_EQ(Spaced(page.rows[j], 2, 9), expected[j]);
    }
}

TEST(AppearCountPage, GroupsByTogetherCount) {
    const StatisticsPage page = AppearCountAnalyze(RangeOf({"1 2 2", "1 5 6"}, kFirstThree), kFrom);
    ASSERT_EQ(page.rows.size(), 9u);
    EXPECT_EQ(page.rows[0][0], "1");
    EXPECT_EQ(FieldsFrom(page.rows[0], 1, 5), "3 4 7 8 9|5 6|2||");
    EXPECT_EQ(FieldsFrom(page.rows[1], 1, 5), "3 4 5 6 7 8 9|1|||");
    EXPECT_EQ(FieldsFrom(page.rows[2], 0, 5), "3|1 2 4 5 6 7 8 9||||");
    EXPECT_EQ(page.visibleColumns, 6);

    const StatisticsRange fiveTimes = RangeOf({"1 2 0", "1 2 3", "2 1 3", "1 2 3", "3 2 1"}, kFirstThree);
    EXPECT_EQ(FieldsFrom(AppearCountAnalyze(fiveTimes, kFrom).rows[0], 1, 5), "4 5 6 7 8 9||||2 3");
    EXPECT_EQ(CountTogetherAppearances(1, fiveTimes.ticked, kFrom),
              (std::vector<int>{0, 0, 5, 4, 0, 0, 0, 0, 0, 0}));
}

TEST(OneRowPerDrawingPages, HandComputedRows) {
    struct Case {
        const char* name;
        StatisticsPage page;
        std::size_t last;
        const char* values;
    };
    const std::vector<Case> cases = {
        {"multiple 1 2 3", MultipleAnalyze(RangeOf({"1 2 3"}, kFirstThree), kFrom), 7, "00111 0 0 1 1 1"},
        {"multiple 0 is in no group", MultipleAnalyze(RangeOf({"0 7 7"}, kFirstThree), kFrom), 7,
         "20000 2 0 0 0 0"},
        {"multiple 6 9 3", MultipleAnalyze(RangeOf({"6 9 3"}, kFirstThree), kFrom), 7, "00300 0 0 3 0 0"},
        {"multiple larger from", MultipleAnalyze(RangeOf({"10 14 35 15 30 12"}, {1, 2, 3, 4, 5, 6}), 35), 7,
         "23100 2 3 1 0 0"},
        {"divided by 3", ResidueAnalyze(RangeOf({"1 4 7"}, kFirstThree), 3), 5, "030 0 3 0"},
        {"divided by 10", ResidueAnalyze(RangeOf({"0 9 9"}, kFirstThree), 10), 12,
         "1000000002 1 0 0 0 0 0 0 0 0 2"},
        {"ac 1 2 4", ACAnalyze(RangeOf({"1 2 4"}, kFirstThree)), 2, "3"},
        {"ac 1 1 2", ACAnalyze(RangeOf({"1 1 2"}, kFirstThree)), 2, "2"},
        {"ac 5 5 5", ACAnalyze(RangeOf({"5 5 5"}, kFirstThree)), 2, "1"},
        {"ac 3 7", ACAnalyze(RangeOf({"3 7"}, kFirstThree)), 2, "1"},
        {"ac single number", ACAnalyze(RangeOf({"4"}, kFirstThree)), 2, "0"},
        {"distance 1 5 2", ApartAnalyze(RangeOf({"1 5 2"}, kFirstThree)), 5, "4 4 3 2"},
        {"distance 7 7 7", ApartAnalyze(RangeOf({"7 7 7"}, kFirstThree)), 5, "0 0 0 1"},
        {"successive 1 2 3 5", BeJoinedAnalyze(RangeOf({"1 2 3 5"}, kFirstFour)), 5, "3 1 2 0"},
        {"successive 1 2 4 5", BeJoinedAnalyze(RangeOf({"1 2 4 5"}, kFirstFour)), 5, "2 2 0 2"},
        {"sum 9 0 5 1", SumAnalyze(RangeOf({"9 0 5 1"}, kFirstFour), kFrom), 8, "15 14 1 15 0 5 6"},
        {"sum pick 3 with four positions", SumAnalyze(RangeOf({"9 9 1"}, kFirstFour), kFrom), 8,
         "19 18 1 19 0 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.page.rows.size(), 1u);
        EXPECT_EQ(Spaced(c.page.rows[0], 2, c.last), c.values);
    }
    const StatisticsPage divided = ResidueAnalyze(RangeOf({"1 4 7"}, kFirstThree), 3);
    EXPECT_EQ(divided.visibleColumns, 6);
    EXPECT_EQ(FieldsFrom(divided.rows[0], 6, 12), "||||||");
    EXPECT_EQ(ResidueAnalyze(RangeOf({"1 4 7"}, kFirstThree), 10).visibleColumns, 13);
}

TEST(HotColdPage, ClassesHitsAndNextDrawing) {
    const StatisticsPage page = HotColdAnalyze(RangeOf({"1 2 3", "1 4 5", "1 7 0"}, kFirstThree), kFrom);
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(FieldsFrom(page.rows[0], 2, 7), "0|0|0|0|0|0");
    EXPECT_EQ(FieldsFrom(page.rows[1], 2, 7), "0|0|0|0|0|0");
    // 0 is ranked with the other digits: never drawn before row 2, it is warm there.
    EXPECT_EQ(FieldsFrom(page.rows[2], 2, 7), "1 2 3|9 8 7|4 5 0 6|1|1|1");
    EXPECT_EQ(page.rows[3],
              (TextRow{"Next Drawing", " ============== ", "1 0 2", "9 8 6", "3 4 5 7", "0", "0", "0"}));
}

TEST(HotColdPage, LooksBackTwentyDrawingsInsideTheRange) {
    Texts numbers(3, "8 8 8");
    numbers.resize(24, "1 2 3");
    const StatisticsPage page = HotColdAnalyze(RangeOf(numbers, kFirstThree), kFrom);
    ASSERT_EQ(page.rows.size(), 25u);
    EXPECT_EQ(page.rows[22][4], "8 0 4 5");  // rows 2..21: one 8 8 8 left
    EXPECT_EQ(page.rows[23][4], "0 4 5 6");  // rows 3..22: none left
    EXPECT_EQ(page.rows[24][4], "0 4 5 6");
    EXPECT_EQ(page.rows[24][3], "9 8 7");
}

TEST(HotColdPage, ShortRanges) {
    EXPECT_TRUE(HotColdAnalyze(RangeOf({}, kFirstThree), kFrom).rows.empty());
    const StatisticsPage one = HotColdAnalyze(RangeOf({"1 2 3"}, kFirstThree), kFrom);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(FieldsFrom(one.rows[0], 2, 7), "0|0|0|0|0|0");
    const StatisticsPage two = HotColdAnalyze(RangeOf({"1 2 3", "1 4 5"}, kFirstThree), kFrom);
    ASSERT_EQ(two.rows.size(), 3u);
    EXPECT_EQ(FieldsFrom(two.rows[2], 0, 7), "Next Drawing| ============== |1 2 3|9 8 7|4 5 0 6|0|0|0");
}

TEST(RangePage, RetitledColumnsAndCounts) {
    struct Case {
        int ranges;
        const char* numbers;
        std::vector<std::pair<int, std::string>> titles;
        const char* counts;
    };
    const std::vector<Case> cases = {
        {2, "3 3 7", {{2, "0-4"}, {3, "5-9"}}, "2 1"},
        {3, "2 3 9", {{2, "0-2"}, {3, "3-5"}, {4, "6-9"}}, "1 1 1"},
        {4, "6 7 9", {{2, "0-1"}, {3, "2-3"}, {4, "4-5"}, {5, "6-9"}}, "0 0 0 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranges);
        const StatisticsPage page = IntervalAnalyze(RangeOf({c.numbers}, kFirstThree), c.ranges);
        EXPECT_EQ(page.columnTitles, c.titles);
        EXPECT_EQ(page.visibleColumns, c.ranges + 2);
        EXPECT_EQ(Spaced(page.rows[0], 2, static_cast<std::size_t>(c.ranges) + 1), c.counts);
        EXPECT_EQ(page.rows[0].size(), 6u);
    }
}

TEST(HighLowOddEvenPages, ListsCountsSumsAndPatterns) {
    struct Case {
        const char* numbers;
        const char* highLow;
        const char* oddEven;
    };
    const std::vector<Case> cases = {
        {"8 1 6 3", "1 3 |8 6 |2|2|4|14|1010", "1 3 |8 6 |2|2|4|14|0101"},
        {"9 9 7", "-1|9 9 7 |0|3|0|25|111", "9 9 7 |0|3|0|25|0|111"},
        {"0 0 0", "0 0 0 |-1|3|0|0|0|000", "0|0 0 0 |0|3|0|0|000"},
        {"5 4", "4 |5 |1|1|4|5|10", "5 |4 |1|1|5|4|10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        const StatisticsRange range = RangeOf({c.numbers}, kFirstFour);
        const TextRow highLow = BigSmallAnalyze(range, kFrom).rows[0];
        const TextRow oddEven = OddEvenAnalyze(range).rows[0];
        EXPECT_EQ(highLow.size(), 9u);
        EXPECT_EQ(FieldsFrom(highLow, 2, 8), c.highLow);
        EXPECT_EQ(FieldsFrom(oddEven, 2, 8), c.oddEven);
    }
}

TEST(DrawingsPage, OneColumnPerListedPosition) {
    const StatisticsPage three = DrawingsNumberAnalyze(RangeOf({"1 2 3 4"}, kFirstThree), 3);
    EXPECT_EQ(FieldsFrom(three.rows[0], 2, 5), "1|2|3|");
    EXPECT_EQ(three.visibleColumns, 5);
    const StatisticsPage pick3 = DrawingsNumberAnalyze(RangeOf({"7 8 9"}, kFirstFour), 4);
    EXPECT_EQ(FieldsFrom(pick3.rows[0], 2, 5), "7|8|9|");
    EXPECT_EQ(pick3.visibleColumns, 6);
    EXPECT_EQ(pick3.rows[0].size(), 17u);
}

// The non-empty value cells of a Drawings Distributing row as "column=text".
Texts MarkedCells(const TextRow& row) {
    Texts cells;
    for (std::size_t i = 2; i < row.size(); ++i)
        if (!row[i].empty()) cells.push_back(std::to_string(i) + "=" + row[i]);
    return cells;
}

TEST(DrawingsDistributingPage, DigitsInTheirBlocks) {
    struct Case {
        const char* name;
        const char* numbers;
        std::vector<int> positions;
        Texts cells;
    };
    const std::vector<Case> cases = {
        {"four positions", "3 0 9 3", kFirstFour, {"5=3", "12=0", "31=9", "35=3"}},
        {"positions 2 and 4", "3 0 9 3", {2, 4}, {"2=0", "15=3"}},
        {"two-digit bonus is left out", "1 2 3 4 12", {1, 2, 5}, {"3=1", "14=2"}},
        {"fifth ticked number shows nowhere", "1 2 3 4 5", {1, 2, 3, 4, 5}, {"3=1", "14=2", "25=3", "36=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextRow row = DrawingsDistributingAnalyze(RangeOf({c.numbers}, c.positions), 4).rows[0];
        EXPECT_EQ(row.size(), 82u);
        EXPECT_EQ(MarkedCells(row), c.cells);
    }
}

TEST(DrawingsDistributingPage, ShownColumnsFollowTheGame) {
    const StatisticsPage pick4 = DrawingsDistributingAnalyze(RangeOf({"1 2 3 4"}, kFirstFour), 4);
    EXPECT_EQ(pick4.visibleColumns, 42);
    ASSERT_EQ(pick4.columnTitles.size(), 40u);
    EXPECT_EQ(pick4.columnTitles.front(), (std::pair<int, std::string>{2, "0"}));
    EXPECT_EQ(pick4.columnTitles[19], (std::pair<int, std::string>{21, "9"}));
    EXPECT_EQ(pick4.columnTitles.back(), (std::pair<int, std::string>{41, "9"}));
    // A 3-position game still writes a fourth ticked number, into the hidden block.
    const StatisticsPage pick3 = DrawingsDistributingAnalyze(RangeOf({"1 2 3 4"}, kFirstFour), 3);
    EXPECT_EQ(pick3.visibleColumns, 32);
    EXPECT_EQ(pick3.rows[0][36], "4");
}

TEST(StatisticsPages, EmptyRangeGivesNoDrawingRows) {
    const StatisticsRange empty = RangeOf({}, kFirstFour);
    for (const StatisticsPage& page :
         {BaseAnalyze(empty), BeforeDrawingsAnalyze(empty), MultipleAnalyze(empty, kFrom),
          ResidueAnalyze(empty, 3), ACAnalyze(empty), HotColdAnalyze(empty, kFrom), IntervalAnalyze(empty, 2),
          ApartAnalyze(empty), SumAnalyze(empty, kFrom), BeJoinedAnalyze(empty),
          BigSmallAnalyze(empty, kFrom), OddEvenAnalyze(empty), DrawingsNumberAnalyze(empty, 4),
          DrawingsDistributingAnalyze(empty, 4)})
        EXPECT_TRUE(page.rows.empty());
}

TEST(StatisticsPages, EveryPageOnARealHistory) {
    const std::vector<std::string> lines = LoadLines(TestDataFile("NY_Win4_Evening.txt"));
    const std::string from = lines[lines.size() - 500].substr(0, lines[lines.size() - 500].find(' '));
    const std::string to = lines.back().substr(0, lines.back().find(' '));
    const StatisticsRange range = ParseStatisticsRange(SelectRangeRows(lines, from, to), kFirstFour);
    ASSERT_GE(range.rows.size(), 490u);

    const std::vector<std::pair<const char*, StatisticsPage>> pages = {
        {"Base", BaseAnalyze(range)},
        {"Drawings Distributing", DrawingsDistributingAnalyze(range, 4)},
        {"Drawings", DrawingsNumberAnalyze(range, 4)},
        {"Hot-Cold", HotColdAnalyze(range, kFrom)},
        {"Odd-Even", OddEvenAnalyze(range)},
        {"High-Low", BigSmallAnalyze(range, kFrom)},
        {"Successive", BeJoinedAnalyze(range)},
        {"Sum", SumAnalyze(range, kFrom)},
        {"Distance", ApartAnalyze(range)},
        {"Range", IntervalAnalyze(range, 3)},
        {"AC", ACAnalyze(range)},
        {"Divided", ResidueAnalyze(range, 7)},
        {"Multiple", MultipleAnalyze(range, kFrom)},
        {"Prior Drawings", BeforeDrawingsAnalyze(range)},
    };
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        EXPECT_GE(page.rows.size(), range.rows.size());
        const auto stats = ShowColumnStatistics(page.rows, 2, name, "column 2");
        ASSERT_TRUE(stats.has_value());
        EXPECT_FALSE(stats->points.empty());
        EXPECT_EQ(stats->rows.back()[0], "Average");
    }
    EXPECT_EQ(AppearCountAnalyze(range, kFrom).rows.size(), 9u);
    const HitsSkipResult report = HitsSkipReport(lines, from, to, kFirstFour);
    EXPECT_EQ(report.lines.size(), 20u);
    EXPECT_GE(report.drawingCount, static_cast<int>(range.rows.size()));
}

}  // namespace
