#pragma once
// The prediction rule: how often each digit stood at one position over a history of drawings,
// and the most frequent digits as the prediction set.
#include <array>
#include <span>
#include <vector>

#include "core/common/count_ranking.h"
#include "core/common/pair_sort.h"

// The numbers one drawing has at one position (normally one digit), one list per drawing.
using PositionHistory = std::vector<std::vector<int>>;

// The digits 0-9 by how often they occur in the history, most frequent first, a tie ranking the
// lower digit first; the first `from` of them (at most ten). Values outside 0-9 count nowhere.
std::vector<int> CountDigitFrequency(const PositionHistory& history, int from);

// How often each digit 0-9 occurs.
using DigitCounts = std::array<int, 10>;

// The digits 0-9 ranked by their counts (see CountRanking).
CountRanking DigitRankingOf(const DigitCounts& counts);

// How many digits a prediction set holds: the first `from` of the ranking (at most ten), then no
// more than `predictionCount`.
int PredictionSetSize(int from, int predictionCount);

// The ranking of CountDigitFrequency from counts already made.
std::vector<int> RankDigitCounts(const DigitCounts& counts, int from);
// The prediction set of PickPredictionDigits from counts already made.
std::vector<int> PredictionDigitsOf(const DigitCounts& counts, int from, int predictionCount);

// Orders (count, digit) pairs by count, largest first, equal counts keeping their order.
int SortDigitCounts(std::span<CountPair> pairs);

// The first `predictionCount` digits of the ranking, in ranking order; never more than the
// ranking holds.
std::vector<int> PickPredictionDigits(const PositionHistory& history, int from, int predictionCount);

// The numbers at the given 1-based positions, in the order of the positions; a position outside
// the numbers is passed over.
std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions);
