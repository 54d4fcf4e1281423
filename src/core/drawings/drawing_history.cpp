/*
 * Keeps the drawing history as a list of line texts, and reads, edits, writes, imports and exports
 * it. Reading has two forms. ReadDrawingHistory takes the trimmed non-blank lines as they are.
 * ReadCheckedDrawingLines goes through ReadDrawingRecords and throws on the first line that breaks
 * the drawing-line rule. The edit functions change an in-memory list by index, and
 * WriteDrawingHistory saves the list back.
 */
#include "core/drawings/drawing_history.h"

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace fs = std::filesystem;

namespace {

std::size_t CheckedIndex(const std::vector<std::string>& drawings, int index) {
    // A negative or past-the-end index, such as -1 for no selection, throws before the list is
    // touched.
    if (index < 0 || static_cast<std::size_t>(index) >= drawings.size())
        throw Exception("No drawing is selected.");
    return static_cast<std::size_t>(index);
}

// The drawings as their lines: key, one blank, numbers.
std::vector<std::string> DrawingLineTexts(const DrawingRecords& records) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        lines.push_back(std::string(records.Key(i)) + " " + std::string(records.NumbersText(i)));
    return lines;
}

}  // namespace

std::vector<std::string> ReadDrawingHistory(const fs::path& drawingsFile) {
    auto drawings = LoadDrawingTexts(drawingsFile);
    return drawings ? std::move(*drawings) : std::vector<std::string>();
}

std::vector<std::string> ReadCheckedDrawingLines(const fs::path& drawingsFile, const DrawingShape& shape) {
    const auto drawings = ReadDrawingRecords(drawingsFile, shape);
    return drawings ? DrawingLineTexts(*drawings) : std::vector<std::string>();
}

void WriteDrawingHistory(const fs::path& drawingsFile, const std::vector<std::string>& drawings) {
    SaveLines(drawingsFile, drawings, CannotWriteMessage(drawingsFile) + "\nThe drawings were not changed.");
}

DrawingListItem ListItemOf(const std::string& line, const DrawingShape& shape) {
    // A line that breaks the rule is listed as written with no weekday; checking first also keeps
    // GetWeekDayName from throwing on a bad key.
    if (!DrawingLineProblem(line, shape).empty()) return {{}, line};
    const std::string key = DrawingKey(line);
    std::string weekday = GetWeekDayName(key, false);
    return {weekday, weekday + " " + key + " - " + DrawingNumbersText(line)};
}

HistoryProblem DrawingHistoryProblem(const fs::path& drawingsFile, const DrawingShape& shape) {
    try {
        ReadDrawingRecords(drawingsFile, shape);
    } catch (const RefusedHistory& e) {
        return {e.what(), e.DrawingIndex()};
    } catch (const Exception& e) {
        return {e.what(), std::nullopt};
    }
    return {};
}

std::string NewDrawingLine(int year, int month, int day, const std::string& numbersText) {
    // Example: year 2024, month 3, day 5 and " 1 2 3 4 " give "3/5/2024 1 2 3 4".
    return IntToStr(month) + "/" + IntToStr(day) + "/" + IntToStr(year) + " " + Trim(numbersText);
}

void ModifyDrawing(std::vector<std::string>& drawings, int index, const std::string& text) {
    // The new text is only trimmed, not checked against the drawing-line rule.
    drawings[CheckedIndex(drawings, index)] = Trim(text);
}

void DeleteDrawing(std::vector<std::string>& drawings, int index) {
    drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(drawings, index)));
}

void AddDrawing(std::vector<std::string>& drawings, const std::string& drawing) {
    drawings.push_back(drawing);
}

void InsertDrawing(std::vector<std::string>& drawings, int index, const std::string& drawing) {
    drawings.insert(drawings.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(drawings, index)), drawing);
}

void ExportDrawingHistory(const fs::path& drawingsFile, const fs::path& target) {
    const auto drawings = LoadDrawingTexts(drawingsFile);
    if (!drawings) throw Exception(CannotReadMessage(drawingsFile));
    SaveLines(target, *drawings, CannotWriteMessage(target));
}

std::string DrawingsExportTarget(const std::string& chosenName) {
    std::string name = chosenName;
    // Example: "draws.txt" and "draws" both give "draws.Txt". A tail in another case mix, such as
    // ".tXt", is kept and gets ".Txt" after it.
    if (name.size() >= 4) {
        const std::string tail = name.substr(name.size() - 4);
        if (tail == ".txt" || tail == ".Txt" || tail == ".TXT") name.erase(name.size() - 4);
    }
    return name + ".Txt";
}

std::vector<std::string> CheckedDrawings(const std::vector<DrawingLine>& lines, const DrawingShape& shape,
                                         const std::string& source) {
    CheckDrawingLines(lines, shape, source);
    std::vector<std::string> drawings;
    drawings.reserve(lines.size());
    for (const auto& line : lines) drawings.push_back(line.text);
    return drawings;
}

std::vector<std::string> ReadImportDrawings(const fs::path& importFile, const DrawingShape& shape) {
    const auto lines = LoadDrawingLines(importFile);
    if (!lines) throw Exception(CannotReadMessage(importFile));
    auto drawings = CheckedDrawings(*lines, shape, importFile.string());
    // A file of only blank lines passes the check yet holds nothing to import, so it is refused.
    if (drawings.empty()) throw Exception(NoDrawingMessage(importFile));
    return drawings;
}

std::vector<std::string> SplitByWeekday(const std::vector<std::string>& drawings,
                                        const std::string& weekday) {
    std::vector<std::string> kept;
    for (const auto& drawing : drawings)
        if (GetWeekDayName(DrawingKey(drawing), false) == weekday) kept.push_back(drawing);
    if (kept.empty())
        throw Exception("No drawing falls on a " + weekday + ": the drawings were not changed.");
    return kept;
}
