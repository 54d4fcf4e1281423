#include "core/prediction/digit_ranking.h"

#include <algorithm>
#include <array>
#include <functional>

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
    std::vector<int> ranking;
    PredictionDigitsInto(counts, from, kDigits, ranking);
    return ranking;
}

void PredictionDigitsInto(const DigitCounts& counts, int from, int predictionCount, std::vector<int>& set) {
    // Count first, then the lower digit: one key per digit, larger keys rank first, so the order
    // is that of the stable sort by count with no buffer (the back-test ranks tens of thousands).
    std::array<long long, kDigits> keys{};
    for (int digit = 0; digit < kDigits; ++digit)
        keys[static_cast<std::size_t>(digit)] =
            static_cast<long long>(counts[static_cast<std::size_t>(digit)]) * 16 + (kDigits - 1 - digit);
    // The first `from` of the ranking, then no more than the set takes; the keys are distinct,
    // so ranking only those gives the same order as ranking all.
    const int size = std::min(std::clamp(from, 0, kDigits), std::max(predictionCount, 0));
    std::partial_sort(keys.begin(), keys.begin() + size, keys.end(), std::greater<>());
    set.clear();
    for (int i = 0; i < size; ++i)
        set.push_back(kDigits - 1 - static_cast<int>(((keys[static_cast<std::size_t>(i)] % 16) + 16) % 16));
}

std::vector<int> CountDigitFrequency(const PositionHistory& history, int from) {
    return RankDigitCounts(CountsOf(history), from);
}

std::vector<int> PredictionDigitsOf(const DigitCounts& counts, int from, int predictionCount) {
    std::vector<int> set;
    PredictionDigitsInto(counts, from, predictionCount, set);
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
