#include "core/statistics/statistics_range.h"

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
    std::vector<DrawingRow> rows;
    if (from.empty()) return rows;
    bool started = false;
    std::string previousKey;
    for (const std::string& line : lines) {
        std::string key = DrawingKey(line);
        // A repeated key is a re-posted drawing: the first line of the two stands for it.
        if (key == previousKey) continue;
        if (started || key == from) {
            started = true;
            const bool ends = key == to && key != from;
            rows.push_back({key, DrawingNumbersText(line)});
            if (ends) break;
        }
        previousKey = std::move(key);
    }
    return rows;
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
    for (int n : numbers) {
        if (!text.empty()) text += ' ';
        text += IntToStr(n);
    }
    return text;
}

std::string FormatTwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}
