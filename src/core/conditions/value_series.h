#pragma once
// The texts of a value series and the drawing reader that every series stands on.
//
// A value series is one condition's statistic in every drawing of a list, as decimal text. A
// drawing is the text of its numbers ("3 0 7 1", without the drawing's key); each text is trimmed
// and read as a number list, and a text that is no number list throws the conversion error. The
// catalogue forms each kind's series from these lists (ConditionKindSeries, SeriesNumberSum).
#include <string>
#include <vector>

using DrawingTexts = std::vector<std::string>;
using ValueTexts = std::vector<std::string>;
// The numbers of every drawing, read already.
using DrawingNumberLists = std::vector<std::vector<int>>;

// The trimmed, parsed numbers of every drawing (the whole drawing, no positions applied).
DrawingNumberLists ParseDrawingNumbers(const DrawingTexts& drawings);
