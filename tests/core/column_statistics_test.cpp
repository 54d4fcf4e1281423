/*
 * Checks ShowColumnStatistics, which summarises one column of page rows as one frequency row per
 * distinct cell text, then Total, Max Frequency, Min Frequency, Max, Min and Average rows, plus
 * one chart point per non-empty cell. PageWithColumn puts a key in column 0 and the fixed numbers
 * text in column 1, so only column 2 carries values; Summarise reads that column and unwraps the
 * result. The last case requires a StatisticsTable and the text rows made from it to give equal
 * results for every column.
 */
#include "core/statistics/column_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_tables.h"

namespace {

// Page rows whose column 2 holds the given cells (keys k0, k1, ...).
std::vector<TextRow> PageWithColumn(const std::vector<std::string>& cells) {
    std::vector<TextRow> rows;
    for (std::size_t i = 0; i < cells.size(); ++i)
        rows.push_back({"k" + std::to_string(i), "1 2 3", cells[i]});
    return rows;
}

ColumnStatistics Summarise(const std::vector<std::string>& cells) {
    const auto result = ShowColumnStatistics(PageWithColumn(cells), 2, "Base", "Odd");
    if (!result) throw std::logic_error("no statistics for a value column");
    return *result;
}

TEST(ColumnStatistics, WorkedExample) {
    const ColumnStatistics stats = Summarise({"3", "5", "3", "3", "7", "5"});
    // Worked numbers: 3 sits at values 0, 2 and 3, so its skips are 1 and 0 (range 0-1, mean
    // 0.50), and two values (7, 5) follow its last hit. 5 sits at values 1 and 5 and skips 3. 7
    // appears once, so it has no skips. Average is taken over distinct values, (3+5+7)/3 = 5.00,
    // not over all six cells.
    const std::vector<TextRow> expected = {
        {"3", "3", "50.00%", "0-1", "0.50", "2"},
        {"5", "2", "33.33%", "3", "3.00", "0"},
        {"7", "1", "16.67%", "-", "-", "1"},
        {"Total", "6", "100%", "", "", ""},
        {"Max Frequency", "3", "", "", "", ""},
        {"Min Frequency", "1", "", "", "", ""},
        {"Max", "7", "", "", "", ""},
        {"Min", "3", "", "", "", ""},
        {"Average", "5.00", "", "", "", ""},
    };
    EXPECT_EQ(stats.rows, expected);
    EXPECT_EQ(stats.chartTitle, "Base (Odd)");
}

TEST(ColumnStatistics, ValuesOrderedAsTextNotAsNumbers) {
    const ColumnStatistics stats = Summarise({"2", "10", "10"});
    ASSERT_EQ(stats.rows.size(), 2u + 6u);
    // Values sort as text, so "10" comes before "2". Max and Min follow the same text order, and
    // the Average of the distinct values is (2+10)/2 = 6.00.
    EXPECT_EQ(stats.rows[0][0], "10");
    EXPECT_EQ(stats.rows[1][0], "2");
    EXPECT_EQ(stats.rows[5], (TextRow{"Max", "2", "", "", "", ""}));
    EXPECT_EQ(stats.rows[6], (TextRow{"Min", "10", "", "", "", ""}));
    EXPECT_EQ(stats.rows[7], (TextRow{"Average", "6.00", "", "", "", ""}));
}

TEST(ColumnStatistics, LeadingZeroIsAnotherValueAndTextsNoNumberCountAsZero) {
    const ColumnStatistics stats = Summarise({"7", "07", "x"});
    // "07" and "7" are separate rows and "x" reads as 0, so the average is (7+7+0)/3 = 4.67 and
    // the chart point for "x" sits at 0.
    EXPECT_EQ(stats.rows[0][0], "07");
    EXPECT_EQ(stats.rows[1][0], "7");
    EXPECT_EQ(stats.rows[2][0], "x");
    EXPECT_EQ(stats.rows.back(), (TextRow{"Average", "4.67", "", "", "", ""}));
    EXPECT_EQ(stats.points[2].y, 0);
}

TEST(ColumnStatistics, EmptyCellsAreLeftOutButAdvanceTheChart) {
    const ColumnStatistics stats = Summarise({"4", "", "4"});
    // Each point is {x, y, key}, where x is the row index, so the point after the empty row is at
    // 2, not 1.
    EXPECT_EQ(stats.points, (std::vector<ChartPoint>{{0, 4, "k0"}, {2, 4, "k2"}}));
    // Skips count values, not rows: the empty row is no value between the two 4s.
    EXPECT_EQ(stats.rows[0], (TextRow{"4", "2", "100.00%", "0", "0.00", "0"}));
}

TEST(ColumnStatistics, AllCellsEmptyEndsWithTheTotalRow) {
    const ColumnStatistics stats = Summarise({"", ""});
    EXPECT_TRUE(stats.points.empty());
    EXPECT_EQ(stats.rows, (std::vector<TextRow>{{"Total", "0", "100%", "", "", ""}}));
}

TEST(ColumnStatistics, KeyAndNumbersColumnsChangeNothing) {
    const auto rows = PageWithColumn({"1"});
    EXPECT_FALSE(ShowColumnStatistics(rows, 0, "Base", "Key").has_value());
    EXPECT_FALSE(ShowColumnStatistics(rows, 1, "Base", "Numbers").has_value());
}

}  // namespace

namespace {

// A page table gives the statistics of its text rows: numbers, texts, empty cells and a column
// past the table alike.
TEST(ColumnStatistics, TableAndItsTextRowsAgree) {
    StatisticsTable table(5);
    table.AddRows(4);
    const std::vector<std::string> keys = {"k0", "k1", "k2", "k3"};
    for (std::size_t row = 0; row < keys.size(); ++row) {
        table.SetText(row, 0, keys[row]);
        table.SetText(row, 1, "1 2 3");
        // Column 2 gets 0 in rows 0 and 2 and 300 in row 3. Row 1 stays unset, so the column also
        // has an empty cell.
        if (row != 1) table.SetNumber(row, 2, static_cast<int>(row % 2) * 300);
        table.SetText(row, 3, row == 2 ? "07" : "x");
    }
    table.SetNumber(3, 4, -2);
    const std::vector<TextRow> rows = TableRows(table);
    for (int column = 0; column <= 5; ++column) {
        SCOPED_TRACE(column);
        const auto fromTable = ShowColumnStatistics(table, column, "Base", "Odd");
        const auto fromRows = ShowColumnStatistics(rows, column, "Base", "Odd");
        ASSERT_EQ(fromTable.has_value(), fromRows.has_value());
        if (!fromTable) continue;
        EXPECT_EQ(fromTable->rows, fromRows->rows);
        EXPECT_EQ(fromTable->points, fromRows->points);
        EXPECT_EQ(fromTable->chartTitle, fromRows->chartTitle);
    }
}

}  // namespace
