#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A drawing line is "key numbers...": the key before the first blank, the numbers after it.
// Every reader takes a line by one rule: blanks and control characters off both ends, a line
// left empty is no drawing and is skipped.
std::string DrawingKey(const std::string& line);
// The text after the first blank, or the whole line when it has none.
std::string DrawingNumbersText(const std::string& line);

struct DrawingLine {
    std::size_t lineNumber = 0;  // in the file, from 1
    std::string text;            // trimmed, never empty
};

// The drawings of the file in file order, read past a leading byte-order mark. Nothing when the
// file does not exist.
std::optional<std::vector<DrawingLine>> LoadDrawingLines(const std::filesystem::path& drawingsFile);
// The texts of LoadDrawingLines, for readers that need no line numbers.
std::optional<std::vector<std::string>> LoadDrawingTexts(const std::filesystem::path& drawingsFile);
// The numbers of a drawing; one that does not parse throws the conversion error prefixed
// with the file and the line number.
std::vector<int> DrawingNumbersOf(const std::filesystem::path& drawingsFile, const DrawingLine& line);

// The keys of every drawing, in file order (an empty key for a line without a blank).
// Nothing when the file does not exist.
std::optional<std::vector<std::string>> LoadDrawingKeys(const std::filesystem::path& drawingsFile);

// The numbers of drawing `index` (an index into LoadDrawingKeys). Nothing when the file is
// missing, the index is outside the file, or the numbers do not parse.
std::optional<std::vector<int>> LoadDrawnNumbers(const std::filesystem::path& drawingsFile, int index);

// English weekday name of a date key "m/d/yyyy" or "m-d-yyyy"; with `cutAtBlank` a
// whole drawing line may be passed. A part that is no number throws the conversion error;
// a month outside 1-12, a day outside 1-31 or a year outside 1-9999 throws
// "'<key>' is not a valid date".
std::string GetWeekDayName(const std::string& key, bool cutAtBlank);
