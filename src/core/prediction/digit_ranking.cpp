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

std::vector<int> RankDigitCounts(const DigitCounts& counts, int from) {
    std::array<CountPair, kDigits> table{};
    for (int digit = 0; digit < kDigits; ++digit)
        table[static_cast<std::size_t>(digit)] = {counts[static_cast<std::size_t>(digit)], digit};
    SortDigitCounts(table);

    const int size = std::clamp(from, 0, kDigits);
    std::vector<int> ranking;
    ranking.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) ranking.push_back(table[static_cast<std::size_t>(i)].value);
    return ranking;
}

std::vector<int> CountDigitFrequency(const PositionHistory& history, int from) {
    return RankDigitCounts(CountsOf(history), from);
}

std::vector<int> PredictionDigitsOf(const DigitCounts& counts, int from, int predictionCount) {
    std::vector<int> set = RankDigitCounts(counts, from);
    set.resize(std::min(set.size(), static_cast<std::size_t>(std::max(predictionCount, 0))));
    return set;
}

std::vector<int> PickPredictionDigits(const PositionHistory& history, int from, int predictionCount) {
    return PredictionDigitsOf(CountsOf(history), from, predictionCount);
}

std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions) {
    std::vector<int> selected;
    selected.reserve(positions.size());
    for (const int p : positions)
        if (p >= 1 && static_cast<std::size_t>(p) <= numbers.size())
            selected.push_back(numbers[static_cast<std::size_t>(p - 1)]);
    return selected;
}
