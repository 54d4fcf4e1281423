#pragma once
// The chart and the value-frequency summary of one column of a statistics page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/statistics/statistics_range.h"
#include "core/statistics/statistics_table.h"

struct ChartPoint {
    int x = 0;          // row index; rows with an empty cell still advance it
    int y = 0;          // the cell as an integer, 0 when it is none
    std::string label;  // the drawing key
    bool operator==(const ChartPoint&) const = default;
};

struct ColumnStatistics {
    std::string chartTitle;
    std::vector<ChartPoint> points;
    // Rows of the summary table, six cells each: value, count, share, skips, average skip,
    // current skip; then the summary rows "Total", "Max Frequency", "Min Frequency", "Max",
    // "Min", "Average" with their figure in cell 1.
    std::vector<TextRow> rows;
};

// Charts and summarises field `column` of the page rows; nothing for the key or the numbers
// column (column < 2). Values are the non-empty cells, oldest first; distinct values are
// ordered by their text byte by byte, so "Max" and "Min" are the last and first texts.
std::optional<ColumnStatistics> ShowColumnStatistics(const std::vector<TextRow>& pageRows, int column,
                                                     std::string_view caption, std::string_view columnTitle);
// The same over a page table, its cells as the grid shows them.
std::optional<ColumnStatistics> ShowColumnStatistics(const StatisticsTable& page, int column,
                                                     std::string_view caption, std::string_view columnTitle);
