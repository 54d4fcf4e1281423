/*
 * Tests the statistics pages built from a range of drawing records. Each table function takes a
 * StatisticsRange; in the per-drawing pages, field 0 of a row is the drawing's key, field 1 its
 * numbers and the rest the page's values. Small histories, read oldest first with DayKey keys, are
 * traced value by value. A last test runs every page over a real history, feeds column 2 to the
 * column statistics and checks the hits and skips report.
 */
#include "core/statistics/page_routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/file_util.h"
#include "core/statistics/column_statistics.h"
#include "core/statistics/hits_skip_report.h"
#include "history_tables.h"
#include "test_folder.h"

namespace {

using Texts = std::vector<std::string>;
const std::vector<int> kFirstThree = {1, 2, 3};
const std::vector<int> kFirstFour = {1, 2, 3, 4};
// The game's highest number, 9 for the digit games, passed to the pages that range over numbers.
constexpr int kFrom = 9;

// A range of a history of the numbers texts, oldest first, as the window takes it.
StatisticsRange RangeOf(const Texts& numbers, const std::vector<int>& positions) {
    const DrawingRecords history = ReadHistory(numbers);
    // An empty history returns an empty range at once, since numbers.size() - 1 would wrap around
    // to the largest size_t.
    if (history.empty()) return {};
    return SelectStatisticsRange(history, DayKey(0), DayKey(numbers.size() - 1), positions);
}

// A page table as the grid shows it.
struct Page {
    std::vector<TextRow> rows;
    std::vector<std::pair<int, std::string>> columnTitles;
    int visibleColumns = 0;
};
// Keeps only what a grid shows: the text rows, the retitled columns and how many columns are
// visible.
Page Shown(const StatisticsTable& table) { return {TableRows(table), table.columnTitles, table.visibleColumns}; }

// Fields `first` on of a row, as one text separated by "|", for compact expected values.
std::string FieldsFrom(const TextRow& row, std::size_t first, std::size_t last) {
    std::string text;
    // last is inclusive and clipped to the row, so a range past the row's end gives only the
    // fields that exist.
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

// The 33 fields of a row are the key, the numbers and 31 values, of which the last three are
// traced in later tests. Field 30 counts distinct distances between neighbouring numbers: 1 2 3 3
// has 1, 1 and 0, so 2. Field 31 counts distinct differences over all pairs, 0 included, so 3.
// Field 32 counts numbers also found in the previous drawing, 0 on the first row.
TEST(BasePage, TwoPick4Drawings) {
    const Page page = Shown(BaseTable(RangeOf({"1 2 3 3", "3 3 9 0"}, kFirstFour)));
    ASSERT_EQ(page.rows.size(), 2u);
    ASSERT_EQ(page.rows[0].size(), 33u);
    EXPECT_EQ(page.rows[0][0], DayKey(0));
    EXPECT_EQ(page.rows[0][1], "1 2 3 3");
    EXPECT_EQ(Spaced(page.rows[0], 2, 32), "0 1 1 2 0 0 0 0 0 0 3 1 0 4 3 9 2 9 3 3 1 2 0 1 3 2 1 0 2 3 0");
    EXPECT_EQ(Spaced(page.rows[1], 2, 32), "1 0 0 2 0 0 0 0 0 1 3 1 1 3 2 15 3 15 3 0 0 3 0 0 9 9 9 0 3 4 2");
}

TEST(BasePage, TwoTickedNeighboursAndSameLastDrawn) {
    // Positions 1 and 3 of 1 2 3 3: the numbers 1 and 3 are neighbours.
    const TextRow row = Shown(BaseTable(RangeOf({"1 2 3 3"}, {1, 3}))).rows[0];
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
    // Each drawn number found in the previous drawing counts, repeats included: 3 3 of 3 3 9 0
    // give 2 against 1 2 3 4, while 3 9 0 1 gives 1 against 3 3 3 3. Only listed positions are
    // compared, so 3 4 against 1 2 gives 0.
    for (const Case& c : std::vector<Case>{{"1 2 3 4", "3 3 9 0", kFirstFour, "2"},
                                           {"3 3 3 3", "3 9 0 1", kFirstFour, "1"},
                                           {"1 2 3 4", "3 4 1 2", {1, 2}, "0"}}) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.after);
        EXPECT_EQ(Shown(BaseTable(RangeOf({c.before, c.after}, c.positions))).rows[1][32], c.same);
    }
}

TEST(PriorDrawingsPage, SinglesAndUnionsStartingARowLater) {
    // Fields 2 to 5 count the row's numbers found one to four drawings back, repeats included.
    // Fields 6 to 9 count those found in the union of the last two to five drawings. A union of n
    // drawings is filled only from row n + 1 on, so row 3 shows 0 for the union of three although
    // all of 3 3 1 lies in it.
    const Page page = Shown(BeforeDrawingsTable(
        RangeOf({"1 2 3", "3 4 5", "5 3 9", "3 3 1", "0 0 0", "0 0 0", "4 4 4"}, kFirstThree)));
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
    // One row per number from 1 to the highest. Each row splits the other numbers by how often
    // they were drawn together with it: never, once, twice, three times, and four or more in field
    // 5. Repeats count, so the 2 2 of 1 2 2 puts 2 with 1 twice. 0 appears in none of the shown
    // lists.
    const Page page = Shown(AppearCountTable(RangeOf({"1 2 2", "1 5 6"}, kFirstThree), kFrom));
    ASSERT_EQ(page.rows.size(), 9u);
    EXPECT_EQ(page.rows[0][0], "1");
    EXPECT_EQ(FieldsFrom(page.rows[0], 1, 5), "3 4 7 8 9|5 6|2||");
    EXPECT_EQ(FieldsFrom(page.rows[1], 1, 5), "3 4 5 6 7 8 9|1|||");
    EXPECT_EQ(FieldsFrom(page.rows[2], 0, 5), "3|1 2 4 5 6 7 8 9||||");
    EXPECT_EQ(page.visibleColumns, 6);

    const StatisticsRange fiveTimes = RangeOf({"1 2 0", "1 2 3", "2 1 3", "1 2 3", "3 2 1"}, kFirstThree);
    // Five shared drawings for 2 and four for 3 both land in the last field, as the counts checked
    // below show.
    EXPECT_EQ(FieldsFrom(Shown(AppearCountTable(fiveTimes, kFrom)).rows[0], 1, 5), "4 5 6 7 8 9||||2 3");
    EXPECT_EQ(CountTogetherAppearances(1, fiveTimes.ticked, kFrom),
              (std::vector<int>{0, 0, 5, 4, 0, 0, 0, 0, 0, 0}));
}

TEST(OneRowPerDrawingPages, HandComputedRows) {
    struct Case {
        const char* name;
        Page page;
        std::size_t last;
        const char* values;
    };
    // AC counts distinct absolute differences over all pairs, 0 included, so 5 5 5 gives 1 and a
    // single number gives 0. The distance page's field 5 counts distinct gaps between neighbours:
    // 4 and 3 for 1 5 2.
    const std::vector<Case> cases = {
        {"multiple 1 2 3", Shown(MultipleTable(RangeOf({"1 2 3"}, kFirstThree), kFrom)), 7, "00111 0 0 1 1 1"},
        {"multiple 0 is in no group", Shown(MultipleTable(RangeOf({"0 7 7"}, kFirstThree), kFrom)), 7,
         "20000 2 0 0 0 0"},
        {"multiple 6 9 3", Shown(MultipleTable(RangeOf({"6 9 3"}, kFirstThree), kFrom)), 7, "00300 0 0 3 0 0"},
        {"multiple larger from", Shown(MultipleTable(RangeOf({"10 14 35 15 30 12"}, {1, 2, 3, 4, 5, 6}), 35)), 7,
         "23100 2 3 1 0 0"},
        {"divided by 3", Shown(ResidueTable(RangeOf({"1 4 7"}, kFirstThree), 3)), 5, "030 0 3 0"},
        {"divided by 10", Shown(ResidueTable(RangeOf({"0 9 9"}, kFirstThree), 10)), 12,
         "1000000002 1 0 0 0 0 0 0 0 0 2"},
        {"ac 1 2 4", Shown(ACTable(RangeOf({"1 2 4"}, kFirstThree))), 2, "3"},
        {"ac 1 1 2", Shown(ACTable(RangeOf({"1 1 2"}, kFirstThree))), 2, "2"},
        {"ac 5 5 5", Shown(ACTable(RangeOf({"5 5 5"}, kFirstThree))), 2, "1"},
        {"ac 3 7", Shown(ACTable(RangeOf({"3 7"}, kFirstThree))), 2, "1"},
        {"ac single number", Shown(ACTable(RangeOf({"4"}, kFirstThree))), 2, "0"},
        {"distance 1 5 2", Shown(ApartTable(RangeOf({"1 5 2"}, kFirstThree))), 5, "4 4 3 2"},
        {"distance 7 7 7", Shown(ApartTable(RangeOf({"7 7 7"}, kFirstThree))), 5, "0 0 0 1"},
        {"successive 1 2 3 5", Shown(BeJoinedTable(RangeOf({"1 2 3 5"}, kFirstFour))), 5, "3 1 2 0"},
        {"successive 1 2 4 5", Shown(BeJoinedTable(RangeOf({"1 2 4 5"}, kFirstFour))), 5, "2 2 0 2"},
        {"sum 9 0 5 1", Shown(SumTable(RangeOf({"9 0 5 1"}, kFirstFour), kFrom)), 8, "15 14 1 15 0 5 6"},
        {"sum pick 3 with four positions", Shown(SumTable(RangeOf({"9 9 1"}, kFirstFour), kFrom)), 8,
         "19 18 1 19 0 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.page.rows.size(), 1u);
        EXPECT_EQ(Spaced(c.page.rows[0], 2, c.last), c.values);
    }
    // The divided page holds a pattern of counts per remainder in field 2, then one field per
    // remainder. Its visible columns are the divisor plus three, 6 for 3 and 13 for 10, and the
    // unused fields stay empty.
    const Page divided = Shown(ResidueTable(RangeOf({"1 4 7"}, kFirstThree), 3));
    EXPECT_EQ(divided.visibleColumns, 6);
    EXPECT_EQ(FieldsFrom(divided.rows[0], 6, 12), "||||||");
    EXPECT_EQ(Shown(ResidueTable(RangeOf({"1 4 7"}, kFirstThree), 10)).visibleColumns, 13);
}

TEST(HotColdPage, ClassesHitsAndNextDrawing) {
    // Rows 0 and 1 stay zero. From row 2 on, the earlier drawings are ranked and split into three
    // hot, three cold taken from the end and the warm rest, and fields 5 to 7 count the row's
    // numbers in those groups. The Next Drawing row ranks all three drawings, 1 first and then 0 2
    // 3 4 5 7 once each, and has no numbers to count.
    const Page page = Shown(HotColdTable(RangeOf({"1 2 3", "1 4 5", "1 7 0"}, kFirstThree), kFrom));
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(FieldsFrom(page.rows[0], 2, 7), "0|0|0|0|0|0");
    EXPECT_EQ(FieldsFrom(page.rows[1], 2, 7), "0|0|0|0|0|0");
    // 0 is ranked with the other digits: never drawn before row 2, it is warm there.
    EXPECT_EQ(FieldsFrom(page.rows[2], 2, 7), "1 2 3|9 8 7|4 5 0 6|1|1|1");
    EXPECT_EQ(page.rows[3],
              (TextRow{"Next Drawing", " ============== ", "1 0 2", "9 8 6", "3 4 5 7", "0", "0", "0"}));
}

TEST(HotColdPage, LooksBackTwentyDrawingsInsideTheRange) {
    // Three 8 8 8 lines are followed by twenty-one 1 2 3 lines; each row ranks only the twenty
    // drawings before it.
    Texts numbers(3, "8 8 8");
    numbers.resize(24, "1 2 3");
    const Page page = Shown(HotColdTable(RangeOf(numbers, kFirstThree), kFrom));
    ASSERT_EQ(page.rows.size(), 25u);
    EXPECT_EQ(page.rows[22][4], "8 0 4 5");  // rows 2..21: one 8 8 8 left
    EXPECT_EQ(page.rows[23][4], "0 4 5 6");  // rows 3..22: none left
    EXPECT_EQ(page.rows[24][4], "0 4 5 6");
    EXPECT_EQ(page.rows[24][3], "9 8 7");
}

TEST(HotColdPage, ShortRanges) {
    // With one drawing there is no Next Drawing row; with two, that row ranks both drawings.
    EXPECT_TRUE(Shown(HotColdTable(RangeOf({}, kFirstThree), kFrom)).rows.empty());
    const Page one = Shown(HotColdTable(RangeOf({"1 2 3"}, kFirstThree), kFrom));
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(FieldsFrom(one.rows[0], 2, 7), "0|0|0|0|0|0");
    const Page two = Shown(HotColdTable(RangeOf({"1 2 3", "1 4 5"}, kFirstThree), kFrom));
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
    // The digits 0 to 9 are cut into ranges of equal size with the rest in the last, which gives
    // 6-9 for both three and four ranges. Rows keep six fields whatever the count, and ranges plus
    // two columns are visible.
    const std::vector<Case> cases = {
        {2, "3 3 7", {{2, "0-4"}, {3, "5-9"}}, "2 1"},
        {3, "2 3 9", {{2, "0-2"}, {3, "3-5"}, {4, "6-9"}}, "1 1 1"},
        {4, "6 7 9", {{2, "0-1"}, {3, "2-3"}, {4, "4-5"}, {5, "6-9"}}, "0 0 0 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranges);
        const Page page = Shown(IntervalTable(RangeOf({c.numbers}, kFirstThree), c.ranges));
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
    // Fields 2 to 8 hold the low numbers, the high numbers, their counts, their sums and a pattern
    // with 1 for high. The odd-even row has the same layout, with odd first and 1 for odd. Here 4
    // is low and 5 high; an empty high-low list reads -1 and an empty odd-even list reads 0.
    const std::vector<Case> cases = {
        {"8 1 6 3", "1 3 |8 6 |2|2|4|14|1010", "1 3 |8 6 |2|2|4|14|0101"},
        {"9 9 7", "-1|9 9 7 |0|3|0|25|111", "9 9 7 |0|3|0|25|0|111"},
        {"0 0 0", "0 0 0 |-1|3|0|0|0|000", "0|0 0 0 |0|3|0|0|000"},
        {"5 4", "4 |5 |1|1|4|5|10", "5 |4 |1|1|5|4|10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        const StatisticsRange range = RangeOf({c.numbers}, kFirstFour);
        const TextRow highLow = Shown(BigSmallTable(range, kFrom)).rows[0];
        const TextRow oddEven = Shown(OddEvenTable(range)).rows[0];
        EXPECT_EQ(highLow.size(), 9u);
        EXPECT_EQ(FieldsFrom(highLow, 2, 8), c.highLow);
        EXPECT_EQ(FieldsFrom(oddEven, 2, 8), c.oddEven);
    }
}

TEST(DrawingsPage, OneColumnPerListedPosition) {
    // One field per listed position from field 2, so the 4 of 1 2 3 4 is left out with three
    // positions. Visible columns are the game's count plus two, and a three-number drawing leaves
    // the fourth field empty.
    const Page three = Shown(DrawingsNumberTable(RangeOf({"1 2 3 4"}, kFirstThree), 3));
    EXPECT_EQ(FieldsFrom(three.rows[0], 2, 5), "1|2|3|");
    EXPECT_EQ(three.visibleColumns, 5);
    const Page pick3 = Shown(DrawingsNumberTable(RangeOf({"7 8 9"}, kFirstFour), 4));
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
    // Each ticked number takes the next block of ten fields from field 2 and marks its digit
    // there: 3, 0, 9 and 3 land in fields 2+3, 12+0, 22+9 and 32+3. Blocks follow the order of the
    // ticked numbers, not their positions. A two-digit number gets no field, and only four blocks
    // take numbers.
    const std::vector<Case> cases = {
        {"four positions", "3 0 9 3", kFirstFour, {"5=3", "12=0", "31=9", "35=3"}},
        {"positions 2 and 4", "3 0 9 3", {2, 4}, {"2=0", "15=3"}},
        {"two-digit bonus is left out", "1 2 3 4 12", {1, 2, 5}, {"3=1", "14=2"}},
        {"fifth ticked number shows nowhere", "1 2 3 4 5", {1, 2, 3, 4, 5}, {"3=1", "14=2", "25=3", "36=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextRow row = Shown(DrawingsDistributingTable(RangeOf({c.numbers}, c.positions), 4)).rows[0];
        EXPECT_EQ(row.size(), 82u);
        EXPECT_EQ(MarkedCells(row), c.cells);
    }
}

TEST(DrawingsDistributingPage, ShownColumnsFollowTheGame) {
    const Page pick4 = Shown(DrawingsDistributingTable(RangeOf({"1 2 3 4"}, kFirstFour), 4));
    // A 4 game shows the key, the numbers and four blocks, 42 columns, with each block titled 0 to
    // 9 from field 2 on.
    EXPECT_EQ(pick4.visibleColumns, 42);
    ASSERT_EQ(pick4.columnTitles.size(), 40u);
    EXPECT_EQ(pick4.columnTitles.front(), (std::pair<int, std::string>{2, "0"}));
    EXPECT_EQ(pick4.columnTitles[19], (std::pair<int, std::string>{21, "9"}));
    EXPECT_EQ(pick4.columnTitles.back(), (std::pair<int, std::string>{41, "9"}));
    // A 3-position game still writes a fourth ticked number, into the hidden block.
    const Page pick3 = Shown(DrawingsDistributingTable(RangeOf({"1 2 3 4"}, kFirstFour), 3));
    EXPECT_EQ(pick3.visibleColumns, 32);
    EXPECT_EQ(pick3.rows[0][36], "4");
}

TEST(StatisticsPages, EmptyRangeGivesNoDrawingRows) {
    const StatisticsRange empty = RangeOf({}, kFirstFour);
    for (const Page& page :
         {Shown(BaseTable(empty)), Shown(BeforeDrawingsTable(empty)), Shown(MultipleTable(empty, kFrom)),
          Shown(ResidueTable(empty, 3)), Shown(ACTable(empty)), Shown(HotColdTable(empty, kFrom)), Shown(IntervalTable(empty, 2)),
          Shown(ApartTable(empty)), Shown(SumTable(empty, kFrom)), Shown(BeJoinedTable(empty)),
          Shown(BigSmallTable(empty, kFrom)), Shown(OddEvenTable(empty)), Shown(DrawingsNumberTable(empty, 4)),
          Shown(DrawingsDistributingTable(empty, 4))})
        EXPECT_TRUE(page.rows.empty());
}

// 64 lies past the 64-bit masks that count different distances, the AC and prior hits: read as
// a bit of its own it would be taken for 0.
TEST(StatisticsPages, SixtyFourIsNoZeroToTheMasks) {
    const StatisticsRange range = RangeOf({"1 2 3 64", "0 5 6 7", "0 0 64 1"}, kFirstFour);
    const Page base = Shown(BaseTable(range));
    const Page prior = Shown(BeforeDrawingsTable(range));
    const Page distance = Shown(ApartTable(range));
    const Page ac = Shown(ACTable(range));
    ASSERT_EQ(base.rows.size(), 3u);
    const struct {
        const char* name;
        const TextRow& row;
        std::size_t field;
        const char* expected;
    } cells[] = {
        {"Base: 0 5 6 7 holds nothing of 1 2 3 64", base.rows[1], 32, "0"},
        {"Prior Drawings: the same, one drawing back", prior.rows[1], 2, "0"},
        {"Base: 0 and 0 of 0 0 64 1 are in 0 5 6 7", base.rows[2], 32, "2"},
        {"Prior Drawings: 64 and 1 are in 1 2 3 64, two back", prior.rows[2], 3, "2"},
        {"Base: distances 0 64 63 are three", base.rows[2], 30, "3"},
        {"Distance: the same", distance.rows[2], 5, "3"},
        {"Base: AC of 0 0 64 1 (0 1 63 64)", base.rows[2], 31, "4"},
        {"AC: the same", ac.rows[2], 2, "4"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row[c.field], c.expected);
    }
}

TEST(StatisticsPages, EveryPageOnARealHistory) {
    const DrawingRecords history = *ReadDrawingRecords(TestDataFile("NY_Win4_Evening.txt"), {4, 0});
    const std::string from(history.Key(history.size() - 500));
    const std::string to(history.Key(history.size() - 1));
    const StatisticsRange range = SelectStatisticsRange(history, from, to, kFirstFour);
    ASSERT_GE(range.rows.size(), 490u);

    const std::vector<std::pair<const char*, Page>> pages = {
        {"Base", Shown(BaseTable(range))},
        {"Drawings Distributing", Shown(DrawingsDistributingTable(range, 4))},
        {"Drawings", Shown(DrawingsNumberTable(range, 4))},
        {"Hot-Cold", Shown(HotColdTable(range, kFrom))},
        {"Odd-Even", Shown(OddEvenTable(range))},
        {"High-Low", Shown(BigSmallTable(range, kFrom))},
        {"Successive", Shown(BeJoinedTable(range))},
        {"Sum", Shown(SumTable(range, kFrom))},
        {"Distance", Shown(ApartTable(range))},
        {"Range", Shown(IntervalTable(range, 3))},
        {"AC", Shown(ACTable(range))},
        {"Divided", Shown(ResidueTable(range, 7))},
        {"Multiple", Shown(MultipleTable(range, kFrom))},
        {"Prior Drawings", Shown(BeforeDrawingsTable(range))},
    };
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        // Pages such as Hot-Cold add a Next Drawing row, so each page is expected to hold at least
        // one row per drawing of the range.
        EXPECT_GE(page.rows.size(), range.rows.size());
        // Field 2 of every page must be readable by the column statistics, whose summary ends with
        // an Average row.
        const auto stats = ShowColumnStatistics(page.rows, 2, name, "column 2");
        ASSERT_TRUE(stats.has_value());
        EXPECT_FALSE(stats->points.empty());
        EXPECT_EQ(stats->rows.back()[0], "Average");
    }
    EXPECT_EQ(Shown(AppearCountTable(range, kFrom)).rows.size(), 9u);
    const HitsSkipResult report = HitsSkipReport(history, from, to, kFirstFour);
    EXPECT_EQ(report.lines.size(), 20u);
    // The report reads the full history between the same keys, so it counts at least the range's
    // drawings.
    EXPECT_GE(report.drawingCount, static_cast<int>(range.rows.size()));
}

}  // namespace
