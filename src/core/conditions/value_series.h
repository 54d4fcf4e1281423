#pragma once
// Value series: one condition's statistic in every drawing of a list, as decimal text.
//
// A drawing is the text of its numbers ("3 0 7 1", without the drawing's key). Each text is
// trimmed and read as a number list; a text that is no number list throws the conversion error
// and the series returns nothing. Position-based series then pick the numbers at the 1-based
// positions. The result holds one value per drawing, in drawing order, computed by the same
// statistic function as the test of the same condition. The catalogue forms each kind's series
// (ConditionKindSeries); here are the drawing reader they share and the number sum.
#include <string>
#include <vector>

using DrawingTexts = std::vector<std::string>;
using ValueTexts = std::vector<std::string>;

// The trimmed, parsed numbers of every drawing (the whole drawing, no positions applied).
std::vector<std::vector<int>> ParseDrawingNumbers(const DrawingTexts& drawings);

// The number sum of the picked numbers in every drawing (the SUM page's range).
ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions);
