#include "core/statistics/statistics_range.h"

#include <charconv>
#include <cstdio>

#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/drawings/drawing_file.h"

std::optional<std::size_t> InitialFromIndex(std::size_t lineCount) {
    if (lineCount < kInitialRangeSize) return std::nullopt;
    return lineCount - kInitialRangeSize;
}

std::optional<std::size_t> InitialToIndex(std::size_t lineCount) {
    if (lineCount == 0) return std::nullopt;
    return lineCount - 1;
}

std::vector<bool> InitialPositionTicks(int match, int bonus) {
    std::vector<bool> ticks;
    for (int position = 1; position <= match + bonus; ++position) ticks.push_back(position <= match);
    return ticks;
}

std::vector<int> ContainPositions(const std::vector<bool>& ticks) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i]) positions.push_back(static_cast<int>(i) + 1);
    return positions;
}

std::optional<std::string> ChangePositionTick(std::vector<bool>& ticks, std::size_t index, bool ticked) {
    if (index >= ticks.size()) return std::nullopt;
    std::vector<bool> changed = ticks;
    changed[index] = ticked;
    if (ContainPositions(changed).size() < 2) return std::string(kContainPositionsMessage);
    ticks = std::move(changed);
    return std::nullopt;
}

std::vector<DrawingRow> SelectRangeRows(const std::vector<std::string>& lines, std::string_view from,
                                        std::string_view to) {
    // The keys must outlive the selection, which compares each with the one before.
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const std::string& line : lines) keys.push_back(DrawingKey(line));
    std::vector<DrawingRow> rows;
    for (const std::size_t i : SelectRangeIndexes(
             lines.size(), [&](std::size_t at) { return std::string_view(keys[at]); }, from, to))
        rows.push_back({keys[i], DrawingNumbersText(lines[i])});
    return rows;
}

StatisticsRange SelectStatisticsRange(const DrawingRecords& history, std::string_view from,
                                      std::string_view to, const std::vector<int>& positions) {
    const std::vector<std::size_t> indexes = SelectRangeIndexes(
        history.size(), [&](std::size_t i) { return history.Key(i); }, from, to);
    StatisticsRange range;
    range.rows.reserve(indexes.size());
    range.ticked.resize(indexes.size());
    for (std::size_t row = 0; row < indexes.size(); ++row) {
        const std::size_t i = indexes[row];
        range.rows.push_back({std::string(history.Key(i)), std::string(history.NumbersText(i))});
        range.ticked[row].reserve(positions.size());
        PickPositionsInto(history.Numbers(i), positions, range.ticked[row]);
    }
    return range;
}

std::vector<int> TickedNumbers(std::string_view numbersText, const std::vector<int>& positions) {
    return PickPositions(ParseNumberList(Trim(numbersText)), positions);
}

StatisticsRange ParseStatisticsRange(std::vector<DrawingRow> rows, const std::vector<int>& positions) {
    StatisticsRange range;
    range.ticked.reserve(rows.size());
    for (const DrawingRow& row : rows) range.ticked.push_back(TickedNumbers(row.numbers, positions));
    range.rows = std::move(rows);
    return range;
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    text.reserve(numbers.size() * 2);
    char digits[16];
    for (const int n : numbers) {
        if (!text.empty()) text += ' ';
        text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    }
    return text;
}

std::string FormatTwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}
