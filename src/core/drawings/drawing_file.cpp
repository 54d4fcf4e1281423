#include "core/drawings/drawing_file.h"

#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace fs = std::filesystem;

std::string DrawingKey(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

std::string DrawingNumbersText(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? line : line.substr(blank + 1);
}

std::optional<std::vector<std::string>> LoadDrawingKeys(const fs::path& drawingsFile) {
    std::error_code ec;
    if (!fs::exists(drawingsFile, ec)) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& line : LoadLines(drawingsFile)) keys.push_back(DrawingKey(line));
    return keys;
}

std::optional<std::vector<int>> LoadDrawnNumbers(const fs::path& drawingsFile, int index) {
    std::error_code ec;
    if (!fs::exists(drawingsFile, ec)) return std::nullopt;
    const auto lines = LoadLines(drawingsFile);
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return std::nullopt;
    try {
        return ParseNumberList(DrawingNumbersText(lines[static_cast<std::size_t>(index)]));
    } catch (...) {
        return std::nullopt;
    }
}

std::string GetWeekDayName(const std::string& key, bool cutAtBlank) {
    std::string text = key;
    if (cutAtBlank) {
        const auto blank = text.find(' ');
        if (blank != std::string::npos) text.erase(blank);
    }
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
    if (month == 1 || month == 2) {
        year -= 1;
        month += 12;
    }
    const int w = ((3 * month + 3) / 5 + 2 * month + day + year + year / 4 + year / 400 - year / 100) % 7;
    static const char* const kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    return (w >= 0 && w < 7) ? kNames[w] : "";
}
