/*
 * Tests StatisticsTable, a grid whose cells hold nothing, a number, a text or a list of numbers.
 * Rows are made with AddRows, cells are set with SetNumber, SetText and SetNumberList, and values
 * are read back with CellText, Number and IsEmpty. The tests check three things: numbers survive a
 * column being widened for larger values, a later set replaces any earlier kind, and texts and
 * lists of many lengths read back whole.
 */
#include "core/statistics/statistics_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every number reads back as itself, also those that widen a column of bytes, and the numbers
// set before the widening keep their values.
TEST(StatisticsTableCells, NumbersKeepTheirValuesThroughWidening) {
    // The values cross the limits of signed and unsigned bytes and go far past them to INT_MAX and
    // INT_MIN. Setting them row by row widens column 0 several times, and earlier rows must keep
    // their numbers.
    const std::vector<int> values = {0, 1, -1, 127, -127, 128, -128, 255, 1000, -100000, INT_MAX, INT_MIN};
    StatisticsTable table(2);
    table.AddRows(values.size());
    for (std::size_t row = 0; row < values.size(); ++row) table.SetNumber(row, 0, values[row]);
    for (std::size_t row = 0; row < values.size(); ++row) {
        SCOPED_TRACE(values[row]);
        EXPECT_EQ(table.CellText(row, 0), std::to_string(values[row]));
        // Column 1 is never set, so every row there must stay empty and show an empty text.
        EXPECT_TRUE(table.IsEmpty(row, 1));
        EXPECT_EQ(table.CellText(row, 1), "");
        // INT_MIN is checked only through its text.
        if (values[row] != INT_MIN) {
            EXPECT_EQ(table.Number(row, 0), values[row]);
        }
    }
}

// The last value set in a cell is the one it shows, whatever kind it replaces.
TEST(StatisticsTableCells, ACellShowsItsLastValue) {
    StatisticsTable table(1);
    table.AddRows(4);
    table.SetNumber(0, 0, 5);
    table.SetText(0, 0, "five");
    table.SetText(1, 0, "six");
    table.SetNumber(1, 0, 6);
    table.SetNumber(2, 0, 1);
    table.SetNumber(2, 0, 5000);  // widens the column with a text in it
    const std::vector<int> list = {1, 2};
    table.SetNumberList(3, 0, list);
    table.SetNumber(3, 0, 7);
    EXPECT_EQ(table.CellText(0, 0), "five");
    // A cell that now holds text gives no number.
    EXPECT_EQ(table.Number(0, 0), std::nullopt);
    EXPECT_EQ(table.CellText(1, 0), "6");
    EXPECT_EQ(table.Number(1, 0), 6);
    EXPECT_EQ(table.CellText(2, 0), "5000");
    EXPECT_EQ(table.CellText(3, 0), "7");
}

TEST(StatisticsTableCells, TextsAndListsReadBackWhole) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> texts = {{"empty", ""},
                                     {"short", "12/31/2024"},
                                     {"longest with a one-byte length", std::string(253, 'a')},
                                     {"first with a long length", std::string(254, 'b')},
                                     {"longer than a block", std::string(70000, 'c')}};
    struct ListCase {
        const char* name;
        std::vector<int> numbers;
    };
    const std::vector<ListCase> lists = {{"empty", {}},
                                         {"bytes", {0, 9, 255}},
                                         {"past a byte", {256, 3}},
                                         {"negative", {-1, 2}},
                                         {"longer than a byte counts", std::vector<int>(300, 7)}};
    // Enough texts that they fill several blocks.
    constexpr std::size_t kFillers = 20000;
    // Twenty thousand texts go into column 2 first, so the texts and lists set later land after
    // several filled blocks. The checks at the end confirm that the fillers at the start, middle
    // and end still read back.
    StatisticsTable table(3);
    table.AddRows(kFillers);
    for (std::size_t row = 0; row < kFillers; ++row) table.SetText(row, 2, "row " + std::to_string(row));
    // AddRows appends, so the new rows are numbered from kFillers onward: the texts first, then
    // the lists.
    table.AddRows(texts.size() + lists.size());
    for (std::size_t i = 0; i < texts.size(); ++i) table.SetText(kFillers + i, 0, texts[i].text);
    for (std::size_t i = 0; i < lists.size(); ++i)
        table.SetNumberList(kFillers + texts.size() + i, 1, lists[i].numbers);

    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].name);
        EXPECT_EQ(table.CellText(kFillers + i, 0), texts[i].text);
        EXPECT_FALSE(table.IsEmpty(kFillers + i, 0));
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(lists[i].name);
        EXPECT_EQ(table.CellText(kFillers + texts.size() + i, 1), JoinNumbers(lists[i].numbers));
    }
    for (const std::size_t row : {std::size_t{0}, kFillers / 2, kFillers - 1})
        EXPECT_EQ(table.CellText(row, 2), "row " + std::to_string(row));
    EXPECT_EQ(table.CellText(kFillers + texts.size() + 1, 1), "0 9 255");
    // Row 0 of column 0 was never set, so it must still be empty after every write to other rows
    // and columns.
    EXPECT_TRUE(table.IsEmpty(0, 0));
}

}  // namespace
