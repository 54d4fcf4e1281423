#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Digits per position taken from the drawing history: those of the newest drawings, and the
// hot and cold digits of a window of drawings. Each result holds one digit list per position.

using PositionDigits = std::vector<std::vector<int>>;

// The number texts (after the key, trimmed) of the newest `count` lines, oldest first;
// every line when there are fewer.
std::vector<std::string> NewestDrawingTexts(const std::vector<std::string>& lines, int count);

// Every digit that occurs at each position 1 to `match` in the newest `count` drawings (the
// whole history when it is shorter), each once, ascending. A missing file, an empty history,
// a bad drawing or one with fewer than `match` numbers throws before anything is picked.
PositionDigits CollectPreviousDrawingsDigits(const std::filesystem::path& drawingsFile, int count, int match);

enum class DigitHeat { Hot = 1, Cold = 2 };

// The hot (most drawn first) or cold (least drawn first) digits of each position over the
// `count` drawings that end with line `selectedIndex` (or the first `count` lines when fewer
// lie before it). Digits 0 to min(from, 9) are ranked and (their number) / 3 + 1 of them taken.
// Reading stops silently at the first bad or short drawing. Nothing for a missing or empty file.
PositionDigits RankHotColdDigits(const std::filesystem::path& drawingsFile, DigitHeat heat, int count,
                                 int selectedIndex, int match, int from);
