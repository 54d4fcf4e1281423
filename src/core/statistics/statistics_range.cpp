/*
 * Sets up the inputs of the statistics pages: the default From and To rows, the default position
 * ticks, and the StatisticsRange. The StatisticsRange copies the selected drawings' keys, numbers
 * text and ticked numbers into flat storage. DrawingRows and NumberLists keep all their rows in
 * one buffer, with an end offset per row.
 */
#include "core/statistics/statistics_range.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/drawings/drawing_file.h"

std::optional<std::size_t> InitialFromIndex(std::size_t lineCount) {
    // Example: with N = kInitialRangeSize and L >= N lines, the range starts at L - N so that the
    // last N drawings are shown; fewer lines give no default.
    if (lineCount < kInitialRangeSize) return std::nullopt;
    return lineCount - kInitialRangeSize;
}

std::optional<std::size_t> InitialToIndex(std::size_t lineCount) {
    if (lineCount == 0) return std::nullopt;
    return lineCount - 1;
}

std::vector<bool> InitialPositionTicks(int match, int bonus) {
    std::vector<bool> ticks;
    // Example: match 3 and bonus 1 give {true, true, true, false}, so the bonus positions start
    // unticked.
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
    // The change is tried on a copy, so a refused change leaves `ticks` as it was. An index past
    // the end returns no message and changes nothing.
    std::vector<bool> changed = ticks;
    changed[index] = ticked;
    // At least two positions must stay ticked.
    if (ContainPositions(changed).size() < 2) return std::string(kContainPositionsMessage);
    ticks = std::move(changed);
    return std::nullopt;
}

StatisticsRange SelectStatisticsRange(const DrawingRecords& history, std::string_view from,
                                      std::string_view to, const std::vector<int>& positions) {
    const std::vector<std::size_t> indexes = SelectRangeIndexes(
        history.size(), [&](std::size_t i) { return history.Key(i); }, from, to);
    // A first pass sums the text lengths so that the shared buffer is allocated once before the
    // rows are copied.
    std::size_t chars = 0;
    for (const std::size_t i : indexes) chars += history.Key(i).size() + history.NumbersText(i).size();
    StatisticsRange range;
    range.rows.reserve(indexes.size(), chars);
    range.ticked.reserve(indexes.size(), indexes.size() * positions.size());
    // One buffer is refilled for each drawing, and push_back copies it into the range.
    std::vector<int> picked;
    for (const std::size_t i : indexes) {
        range.rows.push_back(history.Key(i), history.NumbersText(i));
        PickPositionsInto(history.Numbers(i), positions, picked);
        range.ticked.push_back(picked);
    }
    return range;
}

void DrawingRows::reserve(std::size_t rows, std::size_t chars) {
    ends_.reserve(rows);
    chars_.reserve(chars);
}

void DrawingRows::push_back(std::string_view key, std::string_view numbers) {
    chars_.append(key);
    // Offsets are 32-bit, so the range's text must stay below 2^32 characters. The key ends at
    // keyEnd and the numbers at the new end, where the next row begins.
    const auto keyEnd = static_cast<std::uint32_t>(chars_.size());
    chars_.append(numbers);
    ends_.push_back({keyEnd, static_cast<std::uint32_t>(chars_.size())});
}

void NumberLists::reserve(std::size_t lists, std::size_t numbers) {
    ends_.reserve(lists);
    numbers_.reserve(numbers);
}

void NumberLists::push_back(std::span<const int> numbers) {
    numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    // ends_ holds each list's end; a list begins where the one before it ends.
    ends_.push_back(static_cast<std::uint32_t>(numbers_.size()));
}

bool NumberLists::operator==(const std::vector<std::vector<int>>& lists) const {
    if (lists.size() != size()) return false;
    for (std::size_t i = 0; i < size(); ++i)
        if (!std::ranges::equal((*this)[i], lists[i])) return false;
    return true;
}

void AppendDecimal(std::string& text, int n) {
    // 16 characters hold any 32-bit int (at most 11 with the sign), so to_chars cannot run out of
    // room and ptr marks the end of the digits.
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    text.reserve(numbers.size() * 2);
    AppendJoinedNumbers(text, std::span<const int>(numbers));
    return text;
}

std::string FormatTwoDecimals(double value) {
    char buffer[64];
    // Example: 3.14159 gives "3.14".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}
