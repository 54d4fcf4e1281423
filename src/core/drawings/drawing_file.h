#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A drawing line is "key numbers...": the key before the first blank, the numbers after it.
std::string DrawingKey(const std::string& line);
// The text after the first blank, or the whole line when it has none.
std::string DrawingNumbersText(const std::string& line);

// The keys of every line of the drawing file, in file order (an empty key for a line
// without a blank). Nothing when the file does not exist.
std::optional<std::vector<std::string>> LoadDrawingKeys(const std::filesystem::path& drawingsFile);

// The numbers of line `index` of the drawing file. Nothing when the file is missing,
// the index is outside the file, or the numbers do not parse.
std::optional<std::vector<int>> LoadDrawnNumbers(const std::filesystem::path& drawingsFile, int index);

// English weekday name of a date key "m/d/yyyy" or "m-d-yyyy"; with `cutAtBlank` a
// whole drawing line may be passed. A part that is no number throws the conversion error.
std::string GetWeekDayName(const std::string& key, bool cutAtBlank);
