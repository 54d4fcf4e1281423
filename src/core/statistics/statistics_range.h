#pragma once
// The drawings that the statistics pages work on: the From..To range of the drawing file, the
// ticked positions, and each drawing's numbers at those positions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawings/drawing_file.h"

inline constexpr const char* kContainPositionsMessage = "Contain Positions must >=2. ";
// A new window shows this many of the newest drawings.
inline constexpr std::size_t kInitialRangeSize = 30;

// A page's cells, one text per table field.
using TextRow = std::vector<std::string>;

// Item indexes of the From and To lists on opening: the 30th newest and the newest line.
// From has no selection when the file holds fewer than 30 lines.
std::optional<std::size_t> InitialFromIndex(std::size_t lineCount);
std::optional<std::size_t> InitialToIndex(std::size_t lineCount);

// The main positions start ticked, the bonus positions unticked.
std::vector<bool> InitialPositionTicks(int match, int bonus);
// The 1-based positions of the ticked items, in item order.
std::vector<int> ContainPositions(const std::vector<bool>& ticks);
// Applies the user's tick change of item `index`. Leaving fewer than two ticked is refused:
// the ticks stay as they were and the message to show is returned.
std::optional<std::string> ChangePositionTick(std::vector<bool>& ticks, std::size_t index, bool ticked);

// The indexes of the range rows of the page tables among `count` drawings whose keys keyOf(i)
// gives: from the first drawing keyed `from` to the first later one keyed `to` (when `to` differs
// from `from`), else to the newest. A drawing that repeats the previous drawing's key is passed
// over. An empty `from` (no selection) gives no rows.
template <class KeyOf>
std::vector<std::size_t> SelectRangeIndexes(std::size_t count, KeyOf keyOf, std::string_view from,
                                            std::string_view to) {
    std::vector<std::size_t> indexes;
    if (from.empty()) return indexes;
    bool started = false;
    std::string_view previousKey;
    bool hasPrevious = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view key = keyOf(i);
        // A repeated key is a re-posted drawing: the first line of the two stands for it.
        if (hasPrevious && key == previousKey) continue;
        if (started || key == from) {
            started = true;
            indexes.push_back(i);
            if (key == to && key != from) break;
        }
        previousKey = key;
        hasPrevious = true;
    }
    return indexes;
}

// Rows of key and numbers texts, all in one buffer: a range of the whole history costs no
// string per row.
class DrawingRows {
public:
    struct Row {
        std::string_view key, numbers;
    };
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    Row operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1].numbers;
        const std::string_view chars(chars_);
        return {chars.substr(begin, ends_[i].key - begin),
                chars.substr(ends_[i].key, ends_[i].numbers - ends_[i].key)};
    }
    void reserve(std::size_t rows, std::size_t chars);
    // The texts must not be those of a row of these rows.
    void push_back(std::string_view key, std::string_view numbers);

private:
    struct Ends {
        std::uint32_t key, numbers;
    };
    std::string chars_;
    std::vector<Ends> ends_;
};

// Lists of numbers, all in one flat list.
class NumberLists {
public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::span<const int> operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::span<const int>(numbers_).subspan(begin, ends_[i] - begin);
    }
    void reserve(std::size_t lists, std::size_t numbers);
    // The numbers must not be those of a list of these lists.
    void push_back(std::span<const int> numbers);
    bool operator==(const std::vector<std::vector<int>>& lists) const;

private:
    std::vector<int> numbers_;
    std::vector<std::uint32_t> ends_;
};

// The range rows with every drawing's ticked numbers.
struct StatisticsRange {
    DrawingRows rows;
    NumberLists ticked;
};
// The range of SelectRangeIndexes taken from the history, every drawing's numbers picked at the
// positions.
StatisticsRange SelectStatisticsRange(const DrawingRecords& history, std::string_view from,
                                      std::string_view to, const std::vector<int>& positions);

// Numbers as decimal texts separated by single blanks: "1 2 3".
std::string JoinNumbers(const std::vector<int>& numbers);
// Appends the decimal text of n.
void AppendDecimal(std::string& text, int n);
// Appends numbers of any integer type as JoinNumbers writes them.
template <class Number>
void AppendJoinedNumbers(std::string& text, std::span<const Number> numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ' ';
        AppendDecimal(text, static_cast<int>(numbers[i]));
    }
}
// The two-decimal form of shares and averages ("%.2f").
std::string FormatTwoDecimals(double value);
