#include "core/statistics/statistics_table.h"

#include <charconv>

void StatisticsTable::AddRows(std::size_t count) {
    const std::size_t cells = count * static_cast<std::size_t>(fields_);
    kinds_.resize(kinds_.size() + cells, Kind::Empty);
    values_.resize(values_.size() + cells, 0);
}

void StatisticsTable::SetText(std::size_t row, int field, std::string_view text) {
    const auto begin = static_cast<std::uint32_t>(chars_.size());
    chars_.append(text);
    Set(row, field, Kind::Text, static_cast<std::int32_t>(texts_.size()));
    texts_.emplace_back(begin, static_cast<std::uint32_t>(chars_.size()));
}

void StatisticsTable::CopyNumbers(std::size_t from, std::size_t to, int firstField, int endField) {
    for (int field = firstField; field < endField; ++field)
        if (const auto number = Number(from, field)) SetNumber(to, field, *number);
}

std::optional<int> StatisticsTable::Number(std::size_t row, int field) const {
    if (kinds_[At(row, field)] != Kind::Number) return std::nullopt;
    return values_[At(row, field)];
}

std::string StatisticsTable::CellText(std::size_t row, int field) const {
    const std::size_t at = At(row, field);
    switch (kinds_[at]) {
        case Kind::Empty:
            return {};
        case Kind::Number: {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, values_[at]).ptr;
            return std::string(digits, end);
        }
        case Kind::Text: {
            const auto [begin, end] = texts_[static_cast<std::size_t>(values_[at])];
            return chars_.substr(begin, end - begin);
        }
    }
    return {};
}

TextRow StatisticsTable::RowTexts(std::size_t row) const {
    TextRow texts;
    texts.reserve(static_cast<std::size_t>(fields_));
    for (int field = 0; field < fields_; ++field) texts.push_back(CellText(row, field));
    return texts;
}

StatisticsPage ToStatisticsPage(const StatisticsTable& table) {
    StatisticsPage page;
    page.rows.reserve(table.RowCount());
    for (std::size_t row = 0; row < table.RowCount(); ++row) page.rows.push_back(table.RowTexts(row));
    page.columnTitles = table.columnTitles;
    page.visibleColumns = table.visibleColumns;
    return page;
}
