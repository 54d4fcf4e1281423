/*
 * Ranks the digits 0-9 by how often they occur in a history of drawings at one position, and cuts
 * the ranking down to a prediction set. CountsOf tallies the digits, and DigitRankingOf feeds the
 * tallies to a CountRanking in digit order. The public entry points combine these steps, with
 * PredictionSetSize bounding the size of the set.
 */
#include "core/prediction/digit_ranking.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kDigits = 10;

DigitCounts CountsOf(const PositionHistory& history) {
    DigitCounts counts{};
    for (const auto& numbers : history)
        for (const int value : numbers)
            if (value >= 0 && value < kDigits) ++counts[static_cast<std::size_t>(value)];
    return counts;
}

}  // namespace

int SortDigitCounts(std::span<CountPair> pairs) { return SortPairsByCount(pairs); }

CountRanking DigitRankingOf(const DigitCounts& counts) {
    CountRanking ranking(static_cast<std::size_t>(kDigits));
    for (int digit = 0; digit < kDigits; ++digit)
        ranking.Count(digit, counts[static_cast<std::size_t>(digit)]);
    return ranking;
}

int PredictionSetSize(int from, int predictionCount) {
    // from 12 with predictionCount 4 gives min(10, 4) = 4, from 3 with predictionCount 5 gives 3,
    // and negative values give 0.
    return std::min(std::clamp(from, 0, kDigits), std::max(predictionCount, 0));
}

std::vector<int> RankDigitCounts(const DigitCounts& counts, int from) {
    const CountRanking ranking = DigitRankingOf(counts);
    const auto first = ranking.First(static_cast<std::size_t>(std::max(from, 0)));
    return {first.begin(), first.end()};
}

std::vector<int> PredictionDigitsOf(const DigitCounts& counts, int from, int predictionCount) {
    const CountRanking ranking = DigitRankingOf(counts);
    const auto set = ranking.First(static_cast<std::size_t>(PredictionSetSize(from, predictionCount)));
    return {set.begin(), set.end()};
}

std::vector<int> CountDigitFrequency(const PositionHistory& history, int from) {
    return RankDigitCounts(CountsOf(history), from);
}

std::vector<int> PickPredictionDigits(const PositionHistory& history, int from, int predictionCount) {
    return PredictionDigitsOf(CountsOf(history), from, predictionCount);
}

std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions) {
    std::vector<int> selected;
    selected.reserve(positions.size());
    // Positions {3, 1, 5} over numbers {4, 7, 9} select {9, 4}; position 5 lies outside the
    // numbers and is skipped.
    for (const int p : positions)
        if (p >= 1 && static_cast<std::size_t>(p) <= numbers.size())
            selected.push_back(numbers[static_cast<std::size_t>(p - 1)]);
    return selected;
}
