#pragma once
// Value series: one condition's statistic in every drawing of a list, as decimal text.
//
// A drawing is the text of its numbers ("3 0 7 1", without the drawing's key). Each text is
// trimmed and read as a number list; a text that is no number list throws the conversion error
// and the series returns nothing. Position-based series then pick the numbers at the 1-based
// positions. The result holds one value per drawing, in drawing order, computed by the same
// statistic function as the test of the same condition.
#include <optional>
#include <string>
#include <vector>

using DrawingTexts = std::vector<std::string>;
using ValueTexts = std::vector<std::string>;

// The trimmed, parsed numbers of every drawing (the whole drawing, no positions applied).
std::vector<std::vector<int>> ParseDrawingNumbers(const DrawingTexts& drawings);

// ---- Counts and sums over the picked numbers ---------------------------------------------
ValueTexts SeriesOddCount(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesEvenCount(const DrawingTexts& drawings, const std::vector<int>& positions);
// High and low counts split at the fixed bound 5 / 4, whatever the game.
ValueTexts SeriesHighCount(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesLowCount(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesPrimeCount(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesAverageValue(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesUnitNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesUnitNumberDifferent(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesOddNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesEvenNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions);
// High and low numbers sums split at From / 2 + 1 (`from` is the game's largest number).
ValueTexts SeriesHighNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions, int from);
ValueTexts SeriesLowNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions, int from);
ValueTexts SeriesPrimeSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesRootSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesUnitsNumberCount(const DrawingTexts& drawings, const std::vector<int>& positions, int n);
// Entries of the group numbers found among the picked numbers (note: group before positions).
ValueTexts SeriesGroupHitCount(const DrawingTexts& drawings, const std::vector<int>& groupNumbers,
                               const std::vector<int>& positions);

// ---- Over the whole drawing ---------------------------------------------------------------
ValueTexts SeriesDifferentNumberCount(const DrawingTexts& drawings);
// Place series throw Exception naming the drawing when one is too short for the place. The
// hundreds, tens and units series give an empty list for a `match` other than 3 or 4.
ValueTexts SeriesThousandPlace(const DrawingTexts& drawings);
ValueTexts SeriesHundredPlace(const DrawingTexts& drawings, int match);
ValueTexts SeriesTenPlace(const DrawingTexts& drawings, int match);
ValueTexts SeriesUnitsPlace(const DrawingTexts& drawings, int match);

// ---- Runs, extremes, distances, AC -------------------------------------------------------
ValueTexts SeriesSuccessive(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesSuccessiveGroups(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesOddSuccessive(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesEvenSuccessive(const DrawingTexts& drawings, const std::vector<int>& positions);
// Runs of exactly k numbers, k from 2 to 5 (another k throws Exception).
ValueTexts SeriesSuccessiveOfLength(const DrawingTexts& drawings, const std::vector<int>& positions, int k);
ValueTexts SeriesMinimumNumber(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesMaximumNumber(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesFirstLastDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesMaxDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesSmallestDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesDifferentDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts SeriesAC(const DrawingTexts& drawings, const std::vector<int>& positions);
// One value per pair of neighbouring drawings: how many picked numbers of the later drawing
// occur among the picked numbers of the earlier one (n drawings give n - 1 values).
ValueTexts SeriesSameLastDrawn(const DrawingTexts& drawings, const std::vector<int>& positions);

// ---- Part kinds of tags 22 to 24 ---------------------------------------------------------
// The series of part kind `kind` of compound tag `tag`; nullopt for a code the tag does not list.
std::optional<ValueTexts> SeriesPartKind(int tag, int kind, const DrawingTexts& drawings,
                                         const std::vector<int>& positions, int from);
