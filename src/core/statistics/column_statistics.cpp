/*
 * Summarises one column of a statistics page. Each non-empty cell, oldest first, becomes a chart
 * point and a value in an occurrence map keyed by its text. Each distinct value then gets a row of
 * count, share and skip figures, and summary rows follow. The two ShowColumnStatistics overloads
 * differ only in how they fetch a cell and a row key, and both feed the same SummariseColumn
 * template.
 */
#include "core/statistics/column_statistics.h"

#include <algorithm>
#include <map>

#include "core/common/text_routines.h"

namespace {

// The skip cells of a value that occurs only once.
const std::string kNoSkip = "-";

// Share of a count among n values, in single precision as the summary has always shown it.
std::string ShareText(int count, int n) {
    // n counts every value, so it is at least count here; e.g. 1 of 3 gives 33.33%.
    const float share = static_cast<float>(count) / static_cast<float>(n);
    return FormatTwoDecimals(static_cast<double>(share) * 100.0) + "%";
}

// Occurrence indexes (oldest first) -> skip cells. The skips run from the newest pair of
// occurrences back; the current skip counts the values after the newest occurrence.
void AppendSkipCells(const std::vector<int>& occurrences, int n, TextRow& row) {
    // Callers pass only values that occur, so back() exists.
    const int newest = occurrences.back();
    if (occurrences.size() < 2) {
        row.push_back(kNoSkip);
        row.push_back(kNoSkip);
    } else {
        std::string skips;
        long long total = 0;
        for (std::size_t i = occurrences.size() - 1; i > 0; --i) {
            // The gap between neighbouring occurrences, with both left out: occurrences 1, 4, 8
            // with n = 10 give skips "3-2", average 2.50, and a current skip of 10 - 1 - 8 = 1.
            const int skip = occurrences[i] - occurrences[i - 1] - 1;
            if (!skips.empty()) skips += '-';
            skips += IntToStr(skip);
            total += skip;
        }
        const float average = static_cast<float>(total) / static_cast<float>(occurrences.size() - 1);
        row.push_back(skips);
        row.push_back(FormatTwoDecimals(average));
    }
    row.push_back(IntToStr(n - 1 - newest));
}

TextRow SummaryRow(std::string label, std::string figure, std::string share = {}) {
    // Padded to the six cells of a frequency row.
    return {std::move(label), std::move(figure), std::move(share), {}, {}, {}};
}

// The statistics of a column whose cells cellText(row) gives ("" when empty), keyed by keyOf(row).
template <class CellText, class KeyOf>
ColumnStatistics SummariseColumn(std::size_t rowCount, CellText cellText, KeyOf keyOf, std::string_view caption,
                                 std::string_view columnTitle) {
    ColumnStatistics result;
    result.chartTitle = std::string(caption) + " (" + std::string(columnTitle) + ")";

    // Distinct value text -> indexes of its occurrences in the value list.
    std::map<std::string, std::vector<int>> occurrences;
    int n = 0;
    for (std::size_t i = 0; i < rowCount; ++i) {
        std::string value = cellText(i);
        // An empty cell is skipped but still moves the chart's x, which is the row index, while n
        // counts only values.
        if (value.empty()) continue;
        result.points.push_back({static_cast<int>(i), StrToIntDef(value, 0), keyOf(i)});
        occurrences[std::move(value)].push_back(n++);
    }

    int maxCount = 0;
    // Starts at n, so the first distinct value's count replaces it.
    int minCount = n;
    long long distinctSum = 0;
    for (const auto& [value, indexes] : occurrences) {
        const int count = static_cast<int>(indexes.size());
        maxCount = std::max(maxCount, count);
        minCount = std::min(minCount, count);
        // A value that does not parse adds 0; Average is the plain mean of the distinct values,
        // not weighted by their counts.
        distinctSum += StrToIntDef(value, 0);
        TextRow row{value, IntToStr(count), ShareText(count, n)};
        AppendSkipCells(indexes, n, row);
        result.rows.push_back(std::move(row));
    }

    result.rows.push_back(SummaryRow("Total", IntToStr(n), "100%"));
    // With no values, only a Total row of 0 is added.
    if (!occurrences.empty()) {
        const double average = static_cast<double>(distinctSum) / static_cast<double>(occurrences.size());
        result.rows.push_back(SummaryRow("Max Frequency", IntToStr(maxCount)));
        result.rows.push_back(SummaryRow("Min Frequency", IntToStr(minCount)));
        // Text order puts "10" before "9", so values 9 and 10 give Max 9 and Min 10.
        result.rows.push_back(SummaryRow("Max", occurrences.rbegin()->first));
        result.rows.push_back(SummaryRow("Min", occurrences.begin()->first));
        result.rows.push_back(SummaryRow("Average", FormatTwoDecimals(average)));
    }
    return result;
}

}  // namespace

std::optional<ColumnStatistics> ShowColumnStatistics(const std::vector<TextRow>& pageRows, int column,
                                                     std::string_view caption, std::string_view columnTitle) {
    // Columns 0 and 1 hold the key and the numbers, so they give nothing.
    if (column < 2) return std::nullopt;
    const auto field = static_cast<std::size_t>(column);
    return SummariseColumn(
        pageRows.size(),
        [&](std::size_t row) { return field < pageRows[row].size() ? pageRows[row][field] : std::string(); },
        [&](std::size_t row) { return pageRows[row][0]; }, caption, columnTitle);
}

std::optional<ColumnStatistics> ShowColumnStatistics(const StatisticsTable& page, int column,
                                                     std::string_view caption, std::string_view columnTitle) {
    if (column < 2) return std::nullopt;
    return SummariseColumn(
        page.RowCount(),
        [&](std::size_t row) { return column < page.Fields() ? page.CellText(row, column) : std::string(); },
        [&](std::size_t row) { return page.CellText(row, 0); }, caption, columnTitle);
}
