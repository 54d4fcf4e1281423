/*
 * Tests the hot and cold ranking of a game's numbers. RankHotCold orders every number from 0 to
 * the given highest one by how often it was drawn at the listed 1-based positions.
 * ComputeHotColdNumbers takes drawing texts, ranks them the same way, and writes the three hottest
 * and the three coldest as two-digit texts. A memo built from those texts is then parsed the way a
 * filtering run reads it.
 */
#include "core/filter_editing/hot_cold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/conditions/condition_memo.h"
#include "core/filter_editing/condition_text.h"

namespace {

using Drawings = std::vector<std::vector<int>>;

}  // namespace

// gtest looks PrintTo up by argument-dependent lookup to print HotColdNumbers in failure messages,
// so it stands outside the anonymous namespace.
void PrintTo(const HotColdNumbers& numbers, std::ostream* os) {
    *os << "hot \"" << numbers.hot << "\" cold \"" << numbers.cold << "\"";
}

namespace {

TEST(RankHotColdTest, RanksEveryNumberOfTheGameMostFrequentFirst) {
    struct Case {
        const char* name;
        Drawings drawings;
        std::vector<int> positions;
        std::vector<int> expected;
    };
    // Ties keep ascending order, and a position listed twice counts twice: 7 and 8 each reach 3 in
    // the PositionTwiceCountsTwice case. Positions past either end of a drawing count nothing, and
    // neither do numbers above the highest or below 0.
    const std::vector<Case> cases{
        // Counts 3:3, 5:2, then 0, 1, 7, 9 once each: ties keep ascending order, 0 included.
        {"ExampleWithTies",
         {{3, 5, 3, 8}, {3, 9, 1, 8}, {0, 5, 7, 8}},
         {1, 2, 3},
         {3, 5, 0, 1, 7, 9, 2, 4, 6, 8}},
        {"ZeroDrawnMostIsHot", {{0, 0, 1}, {0, 2, 0}}, {1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"ZeroNeverDrawnRanksAmongTheUnseen", {{4, 4}, {9, 4}}, {1, 2}, {4, 9, 0, 1, 2, 3, 5, 6, 7, 8}},
        {"NoDrawings", {}, {1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"NoPositions", {{9, 9, 9}}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"PositionTwiceCountsTwice", {{7, 8}, {8, 7}}, {1, 1, 2}, {7, 8, 0, 1, 2, 3, 4, 5, 6, 9}},
        {"PositionsOutsideTheDrawingCountNothing", {{5, 6}}, {0, 2, 3, -1}, {6, 0, 1, 2, 3, 4, 5, 7, 8, 9}},
        {"NumbersOutsideTheGameCountNothing", {{12}, {12}, {-1}, {3}}, {1}, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RankHotCold(c.drawings, c.positions, 9), c.expected);
    }
}

TEST(RankHotColdTest, HoldsFromPlusOneNumbers) {
    // The highest number is 3, so the ranking holds four numbers: 2, counted twice, then 0, 1 and
    // 3. A highest number of -1 leaves none.
    EXPECT_EQ(RankHotCold(Drawings{{2, 2}}, {1, 2}, 3), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(RankHotCold(Drawings{}, {1}, 0), (std::vector<int>{0}));
    EXPECT_TRUE(RankHotCold(Drawings{{1}}, {1}, -1).empty());
}

// One drawing per occurrence, all at position 1.
std::vector<std::string> DrawingsWithCounts(const std::vector<int>& countOfDigit) {
    std::vector<std::string> lines;
    for (std::size_t digit = 0; digit < countOfDigit.size(); ++digit)
        lines.insert(lines.end(), static_cast<std::size_t>(countOfDigit[digit]),
                     std::to_string(digit) + " 0 0");
    return lines;
}

TEST(ComputeHotColdNumbersTest, HotIsTheHeadColdTheTailFromTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::string> drawings;
        HotColdNumbers expected;
    };
    // Hot is the ranking's first three; cold is its last three read backwards. So with 0 and 4
    // tied at zero and 0 ranked before 4, cold starts with 4 and then 0.
    const std::vector<Case> cases{
        // Counts 0:4, 1:5, 2:3, 3:5, 4:0, 5:2, 6:7, 7:1, 8:3, 9:2: ranking 6 1 3 0 2 8 5 9 7 4.
        {"ZeroInTheMiddle", DrawingsWithCounts({4, 5, 3, 5, 0, 2, 7, 1, 3, 2}), {"06 01 03", "04 07 09"}},
        {"ZeroColdest", DrawingsWithCounts({0, 5, 3, 5, 0, 2, 7, 1, 3, 2}), {"06 01 03", "04 00 07"}},
        {"ZeroHottest", DrawingsWithCounts({9, 5, 3, 5, 0, 2, 7, 1, 3, 2}), {"00 06 01", "04 07 09"}},
        {"EmptyList", {}, {"00 01 02", "09 08 07"}},
        {"LinesTrimmed", {" 5 1 1 ", "5 2 2"}, {"05 00 01", "09 08 07"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeHotColdNumbers(c.drawings, {1}, 9), c.expected);
    }
    // A line with two spaces in a row is refused with an Exception rather than read.
    EXPECT_THROW(ComputeHotColdNumbers({"1  2 3"}, {1}, 9), Exception);
}

TEST(ComputeHotColdNumbersTest, EditorMemoIsReadByTheFilteringRun) {
    const auto numbers =
        ComputeHotColdNumbers(DrawingsWithCounts({4, 5, 3, 5, 0, 2, 7, 1, 3, 2}), {1, 2, 3}, 9);
    // Each group text is paired with the range text after it; PartValues reads "0-1" and "1-2"
    // back as {0, 1} and {1, 2}.
    const auto memo = BuildHotColdMemo({numbers.hot, "0-1", numbers.cold, "1-2"}, {1, 2, 3});
    std::vector<std::vector<int>> PartNumbers, PartPositions, PartValues;
    std::vector<int> MatchList;
    ASSERT_NO_THROW(ParseNumberGroupMemo(memo, PartNumbers, PartPositions, PartValues, MatchList));
    // Position 2 and 3 hold only zeros here, so 0 becomes the hottest number.
    EXPECT_EQ(PartNumbers, (std::vector<std::vector<int>>{{0, 6, 1}, {4, 7, 9}}));
    EXPECT_EQ(PartValues, (std::vector<std::vector<int>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(MatchList, (std::vector<int>{1000001}));
}

}  // namespace
