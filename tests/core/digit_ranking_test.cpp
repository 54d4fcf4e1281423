#include "core/prediction/digit_ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
        EXPECT_EQ(SelectPositions({4, 7, 1}, c.positions), c.expected);
    }
}

}  // namespace
