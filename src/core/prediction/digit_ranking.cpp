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

DigitRanking::DigitRanking() {
    for (int digit = 0; digit < kDigits; ++digit) {
        const auto d = static_cast<std::size_t>(digit);
        keys_[d] = kDigits - 1 - digit;
        order_[d] = static_cast<std::int8_t>(digit);
        place_[d] = static_cast<std::int8_t>(digit);
    }
}

DigitRanking::DigitRanking(const DigitCounts& counts) : DigitRanking() {
    for (int digit = 0; digit < kDigits; ++digit) Count(digit, counts[static_cast<std::size_t>(digit)]);
}

void DigitRanking::Swap(std::size_t place) {
    std::swap(order_[place], order_[place + 1]);
    place_[static_cast<std::size_t>(order_[place])] = static_cast<std::int8_t>(place);
    place_[static_cast<std::size_t>(order_[place + 1])] = static_cast<std::int8_t>(place + 1);
}

void DigitRanking::Count(int digit, int step) {
    const auto d = static_cast<std::size_t>(digit);
    keys_[d] += step * kDigits;
    const int key = keys_[d];
    const auto keyAt = [this](std::size_t place) { return keys_[static_cast<std::size_t>(order_[place])]; };
    auto place = static_cast<std::size_t>(place_[d]);
    while (place > 0 && keyAt(place - 1) < key) Swap(--place);
    while (place + 1 < order_.size() && keyAt(place + 1) > key) Swap(place++);
}

int PredictionSetSize(int from, int predictionCount) {
    return std::min(std::clamp(from, 0, kDigits), std::max(predictionCount, 0));
}

std::vector<int> RankDigitCounts(const DigitCounts& counts, int from) {
    const DigitRanking ranking(counts);
    const auto first = ranking.First(from);
    return {first.begin(), first.end()};
}

std::vector<int> PredictionDigitsOf(const DigitCounts& counts, int from, int predictionCount) {
    const DigitRanking ranking(counts);
    const auto set = ranking.First(PredictionSetSize(from, predictionCount));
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
    for (const int p : positions)
        if (p >= 1 && static_cast<std::size_t>(p) <= numbers.size())
            selected.push_back(numbers[static_cast<std::size_t>(p - 1)]);
    return selected;
}
