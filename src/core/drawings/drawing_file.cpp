#include "core/drawings/drawing_file.h"

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace fs = std::filesystem;

namespace {

std::vector<int> ParseDrawingNumbers(const DrawingLine& line) {
    return ParseNumberList(DrawingNumbersText(line.text));
}

}  // namespace

std::string DrawingKey(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

std::string DrawingNumbersText(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? line : line.substr(blank + 1);
}

std::optional<std::vector<DrawingLine>> LoadDrawingLines(const fs::path& drawingsFile) {
    if (!RegularFileExists(drawingsFile)) return std::nullopt;
    std::vector<DrawingLine> drawings;
    const auto lines = LoadLines(drawingsFile);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text = Trim(lines[i]);
        if (!text.empty()) drawings.push_back({i + 1, std::move(text)});
    }
    return drawings;
}

std::optional<std::vector<std::string>> LoadDrawingTexts(const fs::path& drawingsFile) {
    auto drawings = LoadDrawingLines(drawingsFile);
    if (!drawings) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(drawings->size());
    for (auto& drawing : *drawings) texts.push_back(std::move(drawing.text));
    return texts;
}

std::vector<int> DrawingNumbersOf(const fs::path& drawingsFile, const DrawingLine& line) {
    try {
        return ParseDrawingNumbers(line);
    } catch (const Exception& e) {
        throw Exception("Line " + IntToStr(static_cast<long long>(line.lineNumber)) + " of " +
                        drawingsFile.string() + ": " + e.what());
    }
}

std::optional<std::vector<std::string>> LoadDrawingKeys(const fs::path& drawingsFile) {
    const auto drawings = LoadDrawingLines(drawingsFile);
    if (!drawings) return std::nullopt;
    std::vector<std::string> keys;
    keys.reserve(drawings->size());
    for (const auto& drawing : *drawings) keys.push_back(DrawingKey(drawing.text));
    return keys;
}

std::optional<std::vector<int>> LoadDrawnNumbers(const fs::path& drawingsFile, int index) {
    const auto drawings = LoadDrawingLines(drawingsFile);
    if (!drawings || index < 0 || static_cast<std::size_t>(index) >= drawings->size()) return std::nullopt;
    try {
        return ParseDrawingNumbers((*drawings)[static_cast<std::size_t>(index)]);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::string GetWeekDayName(const std::string& key, bool cutAtBlank) {
    std::string text = key;
    if (cutAtBlank) {
        const auto blank = text.find(' ');
        if (blank != std::string::npos) text.erase(blank);
    }
    const std::string date = text;
    const char separator = text.find('-') != std::string::npos ? '-' : '/';
    auto takePart = [&text, separator]() {
        const auto at = text.find(separator);
        const int value = StrToInt(text.substr(0, at));
        text.erase(0, at == std::string::npos ? text.size() : at + 1);
        return value;
    };
    int month = takePart();
    const int day = takePart();
    int year = StrToInt(text);
    // The formula below overflows on years near the int limit; no drawing is dated so.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999)
        throw Exception("'" + date + "' is not a valid date");
    if (month == 1 || month == 2) {
        year -= 1;
        month += 12;
    }
    const int w = ((3 * month + 3) / 5 + 2 * month + day + year + year / 4 + year / 400 - year / 100) % 7;
    static const char* const kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    return kNames[w];
}
