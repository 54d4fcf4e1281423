#pragma once
// A statistics page held as numbers: each cell is empty, a number, or a text (keys, numbers
// texts, lists and patterns) kept in one buffer, so a page of the whole history costs no string
// per cell and a grid turns only the cells it shows into text. Each field keeps its numbers in a
// column of bytes until a number needs more, so a page of counts stays small in memory: the
// memory a refresh touches first is what it pays for.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/statistics/statistics_range.h"

class StatisticsTable {
public:
    explicit StatisticsTable(int fields = 0) : columns_(static_cast<std::size_t>(std::max(fields, 0))) {}

    int Fields() const { return static_cast<int>(columns_.size()); }
    std::size_t RowCount() const { return rows_; }
    // Appends `count` rows of empty cells.
    void AddRows(std::size_t count);

    void SetNumber(std::size_t row, int field, int value) {
        // Most cells of a page are small counts in a field of numbers alone.
        Column& column = ColumnOf(field);
        if (value > kNoNarrow && value <= INT8_MAX && !column.narrow.empty() && column.wide.empty() &&
            column.texts.empty())
            column.narrow[row] = static_cast<std::int8_t>(value);
        else
            SetAnyNumber(row, field, value);
    }
    void SetText(std::size_t row, int field, std::string_view text);
    // A list of numbers, shown as their decimal texts separated by single blanks.
    void SetNumberList(std::size_t row, int field, std::span<const int> numbers);
    // Copies the number cells [firstField, endField) of row `from` into row `to`.
    void CopyNumbers(std::size_t from, std::size_t to, int firstField, int endField);

    bool IsEmpty(std::size_t row, int field) const { return !Number(row, field) && !HasText(row, field); }
    // The cell's number; nothing for an empty or a text cell.
    std::optional<int> Number(std::size_t row, int field) const;
    // The cell as the page's text: "" when empty, a number in decimal.
    std::string CellText(std::size_t row, int field) const;

    std::vector<std::pair<int, std::string>> columnTitles;
    int visibleColumns = 0;

private:
    // A field's cells: a number column (bytes, or ints once a value needs them) and, once the
    // field holds a text, the place of each row's text (0: none).
    struct Column {
        std::vector<std::int8_t> narrow;
        std::vector<std::int32_t> wide;
        std::vector<std::uint32_t> texts;
    };
    static constexpr std::int8_t kNoNarrow = INT8_MIN;
    static constexpr std::int32_t kNoWide = INT32_MIN;

    Column& ColumnOf(int field) { return columns_[static_cast<std::size_t>(field)]; }
    const Column& ColumnOf(int field) const { return columns_[static_cast<std::size_t>(field)]; }
    // Where the row's text or list starts in its block, after a place was made for it.
    std::string& StartText(std::size_t row, int field, std::size_t size);
    bool HasText(std::size_t row, int field) const;
    void SetAnyNumber(std::size_t row, int field, int value);
    void Widen(Column& column) const;
    void ClearNumber(Column& column, std::size_t row) const;

    std::size_t rows_ = 0;
    std::vector<Column> columns_;
    // Each text as its length (one byte, or 255 and four bytes) and its characters, and each list
    // as 254, its length and its numbers one byte each, in blocks that are filled and never moved;
    // a text's place is its block and offset, plus one.
    std::vector<std::string> blocks_;
};

// Text rows as a table as wide as the widest row; the cells past a shorter row stay empty.
StatisticsTable TextRowsTable(const std::vector<TextRow>& rows);
