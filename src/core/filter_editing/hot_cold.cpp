/*
 * Counts how often each number of the game was drawn and orders the numbers from most to least
 * frequent. Both RankHotCold forms feed their counts through Rank into RankHotColdCountsInto,
 * which does the ordering. ComputeHotColdNumbers parses the editor's lines, ranks them over the
 * chosen positions and cuts the hot and cold lists off the two ends of that order.
 */
#include "core/filter_editing/hot_cold.h"

#include "core/common/pair_sort.h"
#include "core/common/text_routines.h"

namespace {

// Only 0 to 9 are padded: 6 gives "06", 12 gives "12".
std::string TwoDigitText(int number) { return (number >= 0 && number < 10 ? "0" : "") + IntToStr(number); }

template <class It>
std::string JoinTwoDigit(It first, It last) {
    std::string text;
    for (; first != last; ++first) {
        if (!text.empty()) text += ' ';
        text += TwoDigitText(*first);
    }
    return text;
}

}  // namespace

namespace {

// Counts every number of the game, ranks by count with equal counts in ascending order.
template <class ForEachDrawn>
std::vector<int> Rank(int from, ForEachDrawn&& forEachDrawn) {
    if (from < 0) return {};
    // One counter per number from 0 to `from`: a `from` of 9 gives 10 counters, and any drawn
    // number outside that range is dropped.
    std::vector<int> counts(static_cast<std::size_t>(from) + 1, 0);
    forEachDrawn([&](int number) {
        if (number >= 0 && number <= from) ++counts[static_cast<std::size_t>(number)];
    });
    std::vector<int> ranking;
    RankHotColdCountsInto(counts, ranking);
    return ranking;
}

}  // namespace

void RankHotColdCountsInto(std::span<const int> counts, std::vector<int>& ranking) {
    // The table is kept per thread and cleared on each call, so repeated rankings on a thread
    // reuse its storage.
    thread_local std::vector<CountPair> table;
    table.clear();
    for (std::size_t number = 0; number < counts.size(); ++number)
        table.push_back({counts[number], static_cast<int>(number)});
    SortPairsByCount(table);
    ranking.clear();
    for (const auto& pair : table) ranking.push_back(pair.value);
}

std::vector<int> RankHotCold(std::span<const std::vector<int>> drawings, const std::vector<int>& positions,
                             int from) {
    return Rank(from, [&](auto&& count) {
        for (const auto& drawing : drawings)
            for (const int p : positions)
                if (p >= 1 && p <= static_cast<int>(drawing.size()))
                    count(drawing[static_cast<std::size_t>(p - 1)]);
    });
}

std::vector<int> RankHotCold(std::span<const std::vector<int>> drawings, int from) {
    return Rank(from, [&](auto&& count) {
        for (const auto& drawing : drawings)
            for (const int number : drawing) count(number);
    });
}

HotColdNumbers ComputeHotColdNumbers(const std::vector<std::string>& drawings,
                                     const std::vector<int>& positions, int from) {
    std::vector<std::vector<int>> numbers;
    numbers.reserve(drawings.size());
    for (const auto& drawing : drawings) numbers.push_back(ParseNumberList(Trim(drawing)));
    const auto ranking = RankHotCold(numbers, positions, from);
    // A `from` of 9 gives 3, so hot is the first three ranked numbers and cold the last three,
    // taken from the end so the least frequent comes first.
    const auto n = static_cast<std::ptrdiff_t>(from > 0 ? from / 3 : 0);  // never more than the ranking holds
    return {JoinTwoDigit(ranking.begin(), ranking.begin() + n),
            JoinTwoDigit(ranking.rbegin(), ranking.rbegin() + n)};
}
