#include "core/drawings/drawing_history.h"

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace fs = std::filesystem;

namespace {

std::size_t CheckedIndex(const std::vector<std::string>& drawings, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= drawings.size())
        throw Exception("No drawing is selected.");
    return static_cast<std::size_t>(index);
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The date parts of a key: three numbers joined by "/" (or by "-").
bool IsDateKey(const std::string& key) {
    const char separator = key.find('-') != std::string::npos ? '-' : '/';
    const auto first = key.find(separator);
    const auto second = first == std::string::npos ? first : key.find(separator, first + 1);
    if (second == std::string::npos || key.find(separator, second + 1) != std::string::npos) return false;
    if (!AllDigits(key.substr(0, first)) || !AllDigits(key.substr(first + 1, second - first - 1)) ||
        !AllDigits(key.substr(second + 1)))
        return false;
    try {
        GetWeekDayName(key, false);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const auto blank = text.find(' ', start);
        items.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) return items;
        start = blank + 1;
    }
}

}  // namespace

std::vector<std::string> ReadDrawingHistory(const fs::path& drawingsFile) {
    auto drawings = LoadDrawingTexts(drawingsFile);
    return drawings ? std::move(*drawings) : std::vector<std::string>();
}

void WriteDrawingHistory(const fs::path& drawingsFile, const std::vector<std::string>& drawings) {
    SaveLines(drawingsFile, drawings, CannotWriteMessage(drawingsFile) + "\nThe drawings were not changed.");
}

std::string DrawingListItem(const std::string& drawing) {
    const std::string key = DrawingKey(drawing);
    return GetWeekDayName(key, false) + " " + key + " - " + DrawingNumbersText(drawing);
}

std::string NewDrawingLine(int year, int month, int day, const std::string& numbersText) {
    return IntToStr(month) + "/" + IntToStr(day) + "/" + IntToStr(year) + " " + Trim(numbersText);
}

void ModifyDrawing(std::vector<std::string>& drawings, int index, const std::string& text) {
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
    if (name.size() >= 4) {
        const std::string tail = name.substr(name.size() - 4);
        if (tail == ".txt" || tail == ".Txt" || tail == ".TXT") name.erase(name.size() - 4);
    }
    return name + ".Txt";
}

std::string DrawingLineProblem(const std::string& line, const DrawingShape& shape) {
    if (line.empty()) return "the line is empty";
    const auto blank = line.find(' ');
    if (blank == std::string::npos) return "no blank between the date and the numbers";
    const std::string key = line.substr(0, blank);
    if (!IsDateKey(key)) return "'" + key + "' is not a date";
    const auto numbers = SplitAtBlanks(line.substr(blank + 1));
    const auto count = static_cast<int>(numbers.size());
    if (count < shape.match || count > shape.match + shape.bonus)
        return "expected " + IntToStr(shape.match) + " digits" +
               (shape.bonus > 0 ? " and at most " + IntToStr(shape.bonus) + " bonus numbers"
                                : std::string()) +
               " after the date";
    for (int i = 0; i < count; ++i) {
        const std::string& item = numbers[static_cast<std::size_t>(i)];
        const std::size_t longest = i < shape.match ? 1 : 2;
        if (!AllDigits(item) || item.size() > longest)
            return "'" + item + "' is not " + (i < shape.match ? "a digit" : "a bonus number");
    }
    return {};
}

std::vector<std::string> CheckedDrawings(const std::vector<DrawingLine>& lines, const DrawingShape& shape,
                                         const std::string& source) {
    std::vector<std::string> drawings;
    drawings.reserve(lines.size());
    for (const auto& line : lines) {
        const std::string problem = DrawingLineProblem(line.text, shape);
        if (!problem.empty())
            throw Exception("Line " + IntToStr(static_cast<long long>(line.lineNumber)) + " of " + source +
                            ": " + problem + ".");
        drawings.push_back(line.text);
    }
    return drawings;
}

std::vector<std::string> ReadImportDrawings(const fs::path& importFile, const DrawingShape& shape) {
    const auto lines = LoadDrawingLines(importFile);
    if (!lines) throw Exception(CannotReadMessage(importFile));
    auto drawings = CheckedDrawings(*lines, shape, importFile.string());
    if (drawings.empty()) throw Exception(importFile.string() + " holds no drawing.");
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
