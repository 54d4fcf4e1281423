/*
 * Checks the frequency ranking used for predictions. CountDigitFrequency orders the digits by how
 * often they occur in a position history, from most to least, with ties going to the lower digit.
 * The expected rankings hold `from` entries. PickPredictionDigits takes the first predictionCount
 * of that ranking, cut to its length. CountRanking keeps a ranking up to date as single counts
 * rise or fall, and is checked against a stable sort. SelectPositions picks values by 1-based
 * position.
 */
#include "core/prediction/digit_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Each drawn digit becomes its own one-value entry of the history.
PositionHistory OneDigitEach(const std::vector<int>& digits) {
    PositionHistory history;
    for (const int d : digits) history.push_back({d});
    return history;
}

struct RankingCase {
    const char* name;
    PositionHistory history;
    int from;
    int predictionCount;
    std::vector<int> ranking;
    std::vector<int> set;
};

class DigitRankingTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(DigitRankingTest, RankingAndPredictionSet) {
    const RankingCase& c = GetParam();
    EXPECT_EQ(CountDigitFrequency(c.history, c.from), c.ranking);
    EXPECT_EQ(PickPredictionDigits(c.history, c.from, c.predictionCount), c.set);
}

// Worked example: 3 occurs three times, 1 and 7 twice, and 0, 5 and 9 once, giving 3, 1, 7, 0, 5,
// 9. The unseen 2, 4, 6 and 8 follow, and 8 is tenth, so it falls off a nine-entry ranking. Values
// 12 and -1 add to no digit. An entry of two values counts both of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitRankingTest,
    ::testing::Values(
        RankingCase{"WorkedExampleCountSix",
                    OneDigitEach({3, 7, 3, 1, 0, 7, 3, 9, 1, 5}),
                    9,
                    6,
                    {3, 1, 7, 0, 5, 9, 2, 4, 6},
                    {3, 1, 7, 0, 5, 9}},
        RankingCase{"WorkedExampleCountThree",
                    OneDigitEach({3, 7, 3, 1, 0, 7, 3, 9, 1, 5}),
                    9,
                    3,
                    {3, 1, 7, 0, 5, 9, 2, 4, 6},
                    {3, 1, 7}},
        RankingCase{"TiesRankLowerDigitFirst",
                    OneDigitEach({5, 5, 0, 0, 3, 3, 1, 2, 4, 6, 7, 8, 9}),
                    9,
                    3,
                    {0, 3, 5, 1, 2, 4, 6, 7, 8},
                    {0, 3, 5}},
        RankingCase{"AllEqualCountEight",
                    OneDigitEach({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                    9,
                    8,
                    {0, 1, 2, 3, 4, 5, 6, 7, 8},
                    {0, 1, 2, 3, 4, 5, 6, 7}},
        RankingCase{"EmptyHistory", {}, 9, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5}},
        RankingCase{"ValueOutsideDigitsCountsNowhere",
                    {{12}, {12}, {4}, {-1}},
                    9,
                    3,
                    {4, 0, 1, 2, 3, 5, 6, 7, 8},
                    {4, 0, 1}},
        RankingCase{
            "ListWithTwoValuesCountsBoth", {{6, 2}, {6}}, 9, 3, {6, 2, 0, 1, 3, 4, 5, 7, 8}, {6, 2, 0}},
        RankingCase{
            "CountLargerThanRankingIsClamped", OneDigitEach({1, 1, 2}), 4, 8, {1, 2, 0, 3}, {1, 2, 0, 3}}),
    [](const auto& param) { return std::string(param.param.name); });

// A window sliding over random values keeps the ranking that sorting its counts gives, ties
// included (small windows tie often): ten digits, and the numbers 0-36 of a larger game.
TEST(CountRanking, SlidingCountsKeepTheSortedRanking) {
    // A fixed seed keeps the 2000 steps the same on every run.
    std::mt19937 random(7);
    for (const std::size_t values : {std::size_t{10}, std::size_t{37}}) {
        std::uniform_int_distribution<int> anyValue(0, static_cast<int>(values) - 1);
        for (const std::size_t window : {std::size_t{1}, std::size_t{3}, std::size_t{10}, std::size_t{50}}) {
            SCOPED_TRACE(std::to_string(values) + " values, window " + std::to_string(window));
            std::vector<int> drawn;
            CountRanking ranking(values);
            std::vector<int> counts(values);
            for (int step = 0; step < 2000; ++step) {
                const int value = anyValue(random);
                drawn.push_back(value);
                ranking.Count(value, 1);
                ++counts[static_cast<std::size_t>(value)];
                // Once more than `window` values are drawn, the oldest one in the window is
                // counted down. Both sets of counts then cover only the last `window` draws.
                if (drawn.size() > window) {
                    const int oldest = drawn[drawn.size() - window - 1];
                    ranking.Count(oldest, -1);
                    --counts[static_cast<std::size_t>(oldest)];
                }
                std::vector<int> sorted(values);
                std::iota(sorted.begin(), sorted.end(), 0);
                // A stable sort of 0..values-1 by count, from most to least, leaves tied values in
                // rising order. This is the tie order CountRanking must keep after each +1 and -1.
                std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
                    return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
                });
                // Asking for all `values` entries compares the whole ranking, not just the top.
                const auto kept = ranking.First(values);
                ASSERT_EQ(std::vector<int>(kept.begin(), kept.end()), sorted) << "step " << step;
            }
        }
    }
}

TEST(SelectPositions, FollowsPositionListAndPassesOverOutsiders) {
    const struct {
        const char* name;
        std::vector<int> positions;
        std::vector<int> expected;
    } cases[] = {
        {"PastTheEnd", {2, 5, 1}, {7, 4}},
        {"Zero", {0}, {}},
        {"Repeated", {3, 3}, {1, 1}},
        {"Negative", {-1, 1}, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From {4, 7, 1}, position 2 gives 7 and position 1 gives 4. Positions 5, 0 and -1 are
        // skipped, and a repeated position repeats its value.
        EXPECT_EQ(SelectPositions({4, 7, 1}, c.positions), c.expected);
    }
}

}  // namespace
