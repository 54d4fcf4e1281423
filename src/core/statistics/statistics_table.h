#pragma once
// A statistics page held as numbers: each cell is empty, a number, or a text (keys, numbers
// texts, lists and patterns) kept in one buffer, so a page of the whole history costs no string
// per cell and a grid turns only the cells it shows into text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/statistics/statistics_range.h"

class StatisticsTable {
public:
    explicit StatisticsTable(int fields = 0) : fields_(fields) {}

    int Fields() const { return fields_; }
    std::size_t RowCount() const {
        return fields_ > 0 ? kinds_.size() / static_cast<std::size_t>(fields_) : 0;
    }
    // Appends `count` rows of empty cells.
    void AddRows(std::size_t count);

    void SetNumber(std::size_t row, int field, int value) { Set(row, field, Kind::Number, value); }
    void SetText(std::size_t row, int field, std::string_view text);
    // Copies the number cells [firstField, endField) of row `from` into row `to`.
    void CopyNumbers(std::size_t from, std::size_t to, int firstField, int endField);

    bool IsEmpty(std::size_t row, int field) const { return kinds_[At(row, field)] == Kind::Empty; }
    // The cell's number; nothing for an empty or a text cell.
    std::optional<int> Number(std::size_t row, int field) const;
    // The cell as the page's text: "" when empty, a number in decimal.
    std::string CellText(std::size_t row, int field) const;
    TextRow RowTexts(std::size_t row) const;

    std::vector<std::pair<int, std::string>> columnTitles;
    int visibleColumns = 0;

private:
    enum class Kind : std::uint8_t { Empty, Number, Text };
    std::size_t At(std::size_t row, int field) const {
        return row * static_cast<std::size_t>(fields_) + static_cast<std::size_t>(field);
    }
    void Set(std::size_t row, int field, Kind kind, std::int32_t value) {
        kinds_[At(row, field)] = kind;
        values_[At(row, field)] = value;
    }

    int fields_ = 0;
    std::vector<Kind> kinds_;
    std::vector<std::int32_t> values_;                            // a number, or a text's index
    std::vector<std::pair<std::uint32_t, std::uint32_t>> texts_;  // begin and end in chars_
    std::string chars_;
};

// Every cell as text: the rows the text page routines have always returned.
StatisticsPage ToStatisticsPage(const StatisticsTable& table);
