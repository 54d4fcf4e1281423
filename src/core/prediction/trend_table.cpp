/*
 * Builds the trend table and keeps its Next Drawing picks. SelectTrendRange chooses the drawing
 * indexes. BuildTrendTable turns each one into a row of key, numbers and digit-marked cells, then
 * appends a Next Drawing row rebuilt from the picks file's line. The edit helpers change only that
 * row, and WriteNextDrawingLine joins its cells back into the one-line file that
 * ReadNextDrawingLine reads for the next build.
 */
#include "core/prediction/trend_table.h"

#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/digit_ranking.h"

namespace fs = std::filesystem;

namespace {

// Field index of the first digit cell, after the key (0) and the numbers text (1).
constexpr int kFirstCell = 2;

bool IsNextDrawingRow(const TextRow& row) { return !row.empty() && row[0] == kNextDrawingKey; }

TextRow NextDrawingRow(const std::optional<std::string>& nextLine, int cells) {
    TextRow row(kTrendFields);
    row[0] = kNextDrawingKey;
    const std::string line = nextLine.value_or("");
    for (int k = 0; k < cells; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // Character k of the saved line fills cell 2 + k; missing characters, or no file at all,
        // give "="; cells past `cells` keep the value the row was built with.
        row[static_cast<std::size_t>(kFirstCell + k)] = at < line.size() ? std::string(1, line[at]) : kNoPick;
    }
    return row;
}

}  // namespace

int TrendCellCount(int match) { return match == 4 ? 40 : 30; }

std::vector<std::size_t> SelectTrendRange(const DrawingRecords& history, std::string_view from,
                                          std::string_view to) {
    std::vector<std::size_t> range;
    // Collection starts at the first drawing keyed `from` and stops after the first later `to`; an
    // unmatched `from` gives an empty range. Because a `from` key takes the first branch, a `to`
    // equal to `from` never stops it.
    for (std::size_t i = 0; i < history.size(); ++i) {
        const std::string_view key = history.Key(i);
        if (key == from) {
            range.push_back(i);
        } else if (!range.empty()) {
            range.push_back(i);
            if (key == to) break;
        }
    }
    return range;
}

std::vector<TextRow> BuildTrendTable(const DrawingRecords& history, const std::vector<std::size_t>& range,
                                     const TrendOptions& options, const std::optional<std::string>& nextLine) {
    std::vector<TextRow> rows;
    rows.reserve(range.size() + 1);
    // A one-character buffer reused for each digit's text.
    std::string digitText(1, '0');
    for (const std::size_t drawing : range) {
        TextRow row(kTrendFields);
        row[0] = history.Key(drawing);
        row[1] = history.NumbersText(drawing);
        const auto selected = SelectPositions(history.NumberList(drawing), options.positions);
        for (std::size_t b = 0; b < selected.size() && b < kTrendBlocks; ++b) {
            const int digit = selected[b];
            if (digit < 0 || digit > 9) continue;
            digitText[0] = static_cast<char>('0' + digit);
            // Block b covers cells 2 + 10b to 11 + 10b; e.g. the second selected position (b = 1)
            // holding 7 marks cell 19. Only the first four selected positions get a block.
            row[static_cast<std::size_t>(kFirstCell) + 10 * b + static_cast<std::size_t>(digit)] =
                options.sign ? *options.sign : digitText;
        }
        rows.push_back(std::move(row));
    }
    rows.push_back(NextDrawingRow(nextLine, TrendCellCount(options.match)));
    return rows;
}

std::optional<std::string> ReadNextDrawingLine(const fs::path& file) {
    if (!RegularFileExists(file)) return std::nullopt;
    const auto lines = LoadLines(file);
    // A missing file gives nullopt and an empty one "", which NextDrawingRow treats alike: every
    // cell "=".
    return lines.empty() ? std::string() : lines.front();
}

void WriteNextDrawingLine(const fs::path& file, const TextRow& nextRow, int match) {
    std::string line;
    const int cells = TrendCellCount(match);
    // Cells are joined with no separator, so the line reads back cell by cell only while each cell
    // holds one character.
    for (int k = 0; k < cells; ++k) {
        const auto field = static_cast<std::size_t>(kFirstCell + k);
        if (field < nextRow.size()) line += nextRow[field];
    }
    SaveLines(file, {line});
}

void ClearNextDrawingFile(const fs::path& file) {
    if (RegularFileExists(file)) ReplaceFileWithText(file, "");
}

bool ToggleNextDrawingCell(TextRow& row, int field, const std::string& title) {
    // Refuses field 0 (the key) and any field past the row's end.
    if (!IsNextDrawingRow(row) || field <= 0 || static_cast<std::size_t>(field) >= row.size()) return false;
    std::string& cell = row[static_cast<std::size_t>(field)];
    // An empty or "=" cell becomes the title; anything else goes back to "=".
    cell = (cell.empty() || cell == kNoPick) ? title : std::string(kNoPick);
    return true;
}

bool ClearNextDrawingRow(TextRow& row, int match) {
    if (!IsNextDrawingRow(row)) return false;
    const int cells = TrendCellCount(match);
    // Stops at the row's end when the row is shorter than the shown cells.
    for (int k = 0; k < cells && static_cast<std::size_t>(kFirstCell + k) < row.size(); ++k)
        row[static_cast<std::size_t>(kFirstCell + k)] = kNoPick;
    return true;
}

std::vector<std::string> NextDrawingPickLines(const TextRow& lastRow, int match) {
    const int positions = match == 4 ? 4 : 3;
    std::vector<std::string> picks(static_cast<std::size_t>(positions));
    if (IsNextDrawingRow(lastRow)) {
        for (int i = 0; i < 10 * positions; ++i) {
            const auto field = static_cast<std::size_t>(kFirstCell + i);
            if (field >= lastRow.size()) break;
            const std::string& cell = lastRow[field];
            // Cell i belongs to position i / 10 + 1: cell 13 (field 15) goes to position 2.
            if (!cell.empty() && cell != kNoPick) picks[static_cast<std::size_t>(i / 10)] += cell + " ";
        }
    }
    std::vector<std::string> lines;
    // A row other than Next Drawing still gives one line per position, with nothing after the
    // colon.
    for (int k = 0; k < positions; ++k)
        lines.push_back("Position " + IntToStr(k + 1) + " Numbers: " + picks[static_cast<std::size_t>(k)]);
    return lines;
}
