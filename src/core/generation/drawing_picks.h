#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/drawings/drawing_file.h"

// Digits per position taken from the drawing history: those of the newest drawings, and the
// hot and cold digits of a window of drawings. Each result holds one digit list per position.

using PositionDigits = std::vector<std::vector<int>>;

// The index of the first of the newest `count` drawings (0 when the history holds fewer).
std::size_t FirstOfNewest(const DrawingRecords& drawings, int count);

// Every digit that occurs at each position 1 to `match` in the newest `count` drawings (the
// whole history when it is shorter), each once, ascending. A missing file, an empty history or
// one that the drawing reader refuses throws before anything is picked.
PositionDigits CollectPreviousDrawingsDigits(const std::filesystem::path& drawingsFile, int count,
                                             const DrawingShape& shape);

enum class DigitHeat { Hot = 1, Cold = 2 };

// The hot (most drawn first) or cold (least drawn first) digits of each position over the
// `count` drawings that end with line `selectedIndex` (or the first `count` lines when fewer
// lie before it). Digits 0 to min(from, 9) are ranked and (their number) / 3 + 1 of them taken.
// Nothing for a missing or empty file; a history that the drawing reader refuses throws.
PositionDigits RankHotColdDigits(const std::filesystem::path& drawingsFile, DigitHeat heat, int count,
                                 int selectedIndex, const DrawingShape& shape, int from);
