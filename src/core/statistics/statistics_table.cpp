/*
 * Stores a table's cells column by column and in blocks of text bytes, and turns them back into
 * page text. Each field starts with no storage at all: the first number creates a byte column, a
 * number outside the byte range turns it into an int column for good, and the first text adds a
 * column of text places. Number cells are read back as numbers. Text cells and lists are read back
 * from their block.
 */
#include "core/statistics/statistics_table.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Head bytes 254 and 255 are free as markers because SetText writes a one-byte length only for
// texts under 254 characters.
constexpr unsigned char kNumberList = 254;
constexpr unsigned char kLongText = 255;
// A list is kept as bytes when it is short and every number fits one.
constexpr std::size_t kMaxByteList = 255;
// The bytes are read back as unsigned char in CellText, so 0..255 round-trip unchanged.
constexpr int kMaxByteNumber = 255;
// A text starts at an offset below the block size; a longer text gets a block of its own.
constexpr unsigned kOffsetBits = 16;
// A place keeps the offset in its low 16 bits and the block index in the high bits.
constexpr std::size_t kBlockSize = std::size_t{1} << kOffsetBits;
constexpr std::uint32_t kOffsetMask = kBlockSize - 1;
// Keeps the highest place, plus one, within 32 bits, so that 0 stays free to mean no text.
constexpr std::size_t kMaxBlocks = (std::size_t{1} << (32 - kOffsetBits)) - 1;

std::string DecimalText(int value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

}  // namespace

// Only storage that already exists is lengthened; a field with no numbers or texts yet keeps its
// empty vectors and costs nothing per row.
void StatisticsTable::AddRows(std::size_t count) {
    rows_ += count;
    for (Column& column : columns_) {
        if (!column.narrow.empty()) column.narrow.resize(rows_, kNoNarrow);
        if (!column.wide.empty()) column.wide.resize(rows_, kNoWide);
        if (!column.texts.empty()) column.texts.resize(rows_, 0);
    }
}

// The byte values are copied into a full int column before the byte column is freed, so Number
// checks the wide column first.
void StatisticsTable::Widen(Column& column) const {
    column.wide.assign(rows_, kNoWide);
    for (std::size_t row = 0; row < column.narrow.size(); ++row)
        if (column.narrow[row] != kNoNarrow) column.wide[row] = column.narrow[row];
    column.narrow = {};
}

void StatisticsTable::ClearNumber(Column& column, std::size_t row) const {
    if (!column.narrow.empty()) column.narrow[row] = kNoNarrow;
    if (!column.wide.empty()) column.wide[row] = kNoWide;
}

// INT32_MIN marks an empty wide cell, so that value can only be kept as a text.
void StatisticsTable::SetAnyNumber(std::size_t row, int field, int value) {
    // The one int that marks an empty wide cell is kept as its text.
    if (value == kNoWide) return SetText(row, field, DecimalText(value));
    Column& column = ColumnOf(field);
    // Setting a number replaces any text the cell held.
    if (!column.texts.empty()) column.texts[row] = 0;
    // INT8_MIN is left out because it marks an empty byte cell. Once a column is wide, every later
    // number goes there, e.g. 200 widens it and a later 5 is kept as an int.
    if (column.wide.empty() && value > kNoNarrow && value <= INT8_MAX) {
        if (column.narrow.empty()) column.narrow.assign(rows_, kNoNarrow);
        column.narrow[row] = static_cast<std::int8_t>(value);
        return;
    }
    if (column.wide.empty()) Widen(column);
    column.wide[row] = value;
}

std::string& StatisticsTable::StartText(std::size_t row, int field, std::size_t size) {
    Column& column = ColumnOf(field);
    ClearNumber(column, row);
    if (column.texts.empty()) column.texts.assign(rows_, 0);
    // A new block starts whenever the text would not fit the current block's capacity, so
    // appending never reallocates a block.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
        if (blocks_.size() >= kMaxBlocks) throw std::length_error("statistics table texts");
        blocks_.emplace_back().reserve(std::max(kBlockSize, size));
    }
    std::string& block = blocks_.back();
    // For example, offset 10 in the third block gives (2 << 16 | 10) + 1 = 131083.
    column.texts[row] = static_cast<std::uint32_t>(((blocks_.size() - 1) << kOffsetBits) | block.size()) + 1;
    return block;
}

void StatisticsTable::SetText(std::size_t row, int field, std::string_view text) {
    // A 253-character text keeps a one-byte length; a 254-character one gets the marker 255 and a
    // four-byte length.
    const bool isLong = text.size() >= kNumberList;
    std::string& block = StartText(row, field, 1 + (isLong ? sizeof(std::uint32_t) : 0) + text.size());
    if (isLong) {
        const auto longSize = static_cast<std::uint32_t>(text.size());
        block += static_cast<char>(kLongText);
        block.append(reinterpret_cast<const char*>(&longSize), sizeof longSize);
    } else {
        block += static_cast<char>(text.size());
    }
    block.append(text);
}

void StatisticsTable::SetNumberList(std::size_t row, int field, std::span<const int> numbers) {
    // A list of up to 255 numbers that are each between 0 and 255 is stored one byte per number;
    // any other list, e.g. {1, 300}, is stored as the text "1 300".
    const bool asBytes = numbers.size() <= kMaxByteList &&
                         std::ranges::all_of(numbers, [](int n) { return n >= 0 && n <= kMaxByteNumber; });
    if (!asBytes) {
        std::string text;
        AppendJoinedNumbers(text, numbers);
        return SetText(row, field, text);
    }
    std::string& block = StartText(row, field, 2 + numbers.size());
    block += static_cast<char>(kNumberList);
    block += static_cast<char>(numbers.size());
    for (const int n : numbers) block += static_cast<char>(n);
}

// Empty and text cells of `from` are skipped, so the matching cells of `to` keep what they held.
void StatisticsTable::CopyNumbers(std::size_t from, std::size_t to, int firstField, int endField) {
    for (int field = firstField; field < endField; ++field) {
        const Column& column = ColumnOf(field);
        if (!column.wide.empty()) {
            if (column.wide[from] != kNoWide) SetNumber(to, field, column.wide[from]);
        } else if (!column.narrow.empty() && column.narrow[from] != kNoNarrow) {
            SetNumber(to, field, column.narrow[from]);
        }
    }
}

std::optional<int> StatisticsTable::Number(std::size_t row, int field) const {
    const Column& column = ColumnOf(field);
    if (!column.wide.empty() && column.wide[row] != kNoWide) return column.wide[row];
    if (!column.narrow.empty() && column.narrow[row] != kNoNarrow) return column.narrow[row];
    return std::nullopt;
}

bool StatisticsTable::HasText(std::size_t row, int field) const {
    const Column& column = ColumnOf(field);
    return !column.texts.empty() && column.texts[row] != 0;
}

// A number cell gives its decimal text and an empty cell gives "".
std::string StatisticsTable::CellText(std::size_t row, int field) const {
    if (!HasText(row, field)) {
        const auto number = Number(row, field);
        return number ? DecimalText(*number) : std::string();
    }
    // Undoes the plus one of StartText, then splits the place into block index and offset.
    const std::uint32_t place = ColumnOf(field).texts[row] - 1;
    const std::string& block = blocks_[place >> kOffsetBits];
    std::size_t at = place & kOffsetMask;
    const auto head = static_cast<unsigned char>(block[at++]);
    if (head == kNumberList) {
        const auto count = static_cast<unsigned char>(block[at++]);
        std::string text;
        AppendJoinedNumbers(text, std::span<const unsigned char>(
                                      reinterpret_cast<const unsigned char*>(block.data() + at), count));
        return text;
    }
    std::size_t size = head;
    if (head == kLongText) {
        std::uint32_t longSize = 0;
        // memcpy is used because the length may sit at any offset in the block.
        std::memcpy(&longSize, block.data() + at, sizeof longSize);
        size = longSize;
        at += sizeof longSize;
    }
    return block.substr(at, size);
}

StatisticsTable TextRowsTable(const std::vector<TextRow>& rows) {
    std::size_t fields = 0;
    // The table gets one field for each cell of the longest row, so every row fits.
    for (const TextRow& row : rows) fields = std::max(fields, row.size());
    StatisticsTable table(static_cast<int>(fields));
    table.AddRows(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t field = 0; field < rows[row].size(); ++field)
            table.SetText(row, static_cast<int>(field), rows[row][field]);
    return table;
}
