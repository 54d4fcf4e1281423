#pragma once
// The prediction rule: how often each digit stood at one position over a history of drawings,
// and the most frequent digits as the prediction set.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/common/pair_sort.h"

// The numbers one drawing has at one position (normally one digit), one list per drawing.
using PositionHistory = std::vector<std::vector<int>>;

// The digits 0-9 by how often they occur in the history, most frequent first, a tie ranking the
// lower digit first; the first `from` of them (at most ten). Values outside 0-9 count nowhere.
std::vector<int> CountDigitFrequency(const PositionHistory& history, int from);

// How often each digit 0-9 occurs.
using DigitCounts = std::array<int, 10>;

// The digits 0-9 ranked by count, most frequent first, a tie ranking the lower digit first. The
// order is kept while counts change, so a window that slides by one drawing moves a digit a
// place or two instead of ranking all ten again (the back-test ranks tens of thousands).
class DigitRanking {
public:
    DigitRanking();
    explicit DigitRanking(const DigitCounts& counts);
    // Adds `step` (negative to take away) to the count of `digit`, a digit 0-9.
    void Count(int digit, int step);
    // The first `size` digits of the ranking, at most ten.
    std::span<const std::int8_t> First(int size) const {
        return std::span<const std::int8_t>(order_).first(static_cast<std::size_t>(std::clamp(size, 0, 10)));
    }

private:
    void Swap(std::size_t place);  // the digits at `place` and `place + 1`

    // Per digit, its count and then the lower digit first in one number: a larger key ranks first.
    std::array<int, 10> keys_{};
    std::array<std::int8_t, 10> order_{};  // the digits, best first
    std::array<std::int8_t, 10> place_{};  // each digit's place in order_
};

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
