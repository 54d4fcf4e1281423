/*
 * Checks how default condition texts for filter rows are worked out from a window of
 * drawing-history lines. BuildDefaultFilterConditions takes the lines, the selected drawing, the
 * window size n, the count of numbers per drawing, the rows, and an optional progress callback.
 * For each row it returns a change found by the row's ID, which carries an optional condition and
 * the include positions. The tests cover a fixture worked out by hand, three-digit games and
 * windows with no values, how the window is chosen, empty input, progress and bad tags, and two
 * real history files.
 */
#include "core/filter_editing/default_conditions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "test_folder.h"

namespace {

// Each ID is "id" followed by the tag, so ConditionOf can find the change for a tag. The old
// condition text only marks what the row held before.
std::vector<FilterRow> RowsWithTags(const std::vector<int>& tags) {
    std::vector<FilterRow> rows;
    for (const int tag : tags) {
        FilterRow row;
        row.ID = "id" + std::to_string(tag);
        row.Condition_Tag = std::to_string(tag);
        row.Condition = "old";
        rows.push_back(row);
    }
    return rows;
}

// Returns the first change whose ID matches. When none matches it adds a non-fatal failure, so a
// missing row cannot quietly equal an expected nullopt.
std::optional<std::string> ConditionOf(const std::vector<DefaultConditionChange>& changes, int tag) {
    for (const auto& change : changes)
        if (change.ID == "id" + std::to_string(tag)) return change.Condition;
    ADD_FAILURE() << "no change for tag " << tag;
    return std::nullopt;
}

// With the third line selected and a window of three, the window is A, B, C.
const std::vector<std::string> kFourDigitLines{
    "1/1/2020 9 9 9 9",
    "1/2/2020 1 2 3 4",  // A
    "1/3/2020 3 0 7 3",  // B
    "1/4/2020 5 5 8 2",  // C
    "1/5/2020 0 0 0 0",
};

// A nullopt condition means the change carries no text at all. This is a different outcome from an
// empty string, and the cases below expect each one for different tags.
struct Expected {
    int tag;
    std::optional<std::string> condition;
};

// Worked out by hand from the values of A, B and C at positions 1 2 3 4.
const std::vector<Expected> kWindowOfThree{
    {1, "2-3"},    // odd: 2 3 2
    {2, "1-2"},    // even: 2 1 2
    {3, "0-3"},    // at least 5: 0 1 3
    {4, "1-4"},    // at most 4: 4 3 1
    {5, "2-3"},    // prime: 2 3 3
    {6, "10-20"},  // sum: 10 13 20, compared as numbers
    {7, "2-5"},    // average: 2 3 5
    {8, "10-20"},  // unit sum equals the sum for digits
    {9, "3-4"},    // distinct units: 4 3 3
    {10, "0-4"},   // longest run: 4 0 0
    {11, "0-1"},   // runs: 1 0 0
    {12, "0-2"},   // odd neighbours: 0 2 (7 3) 2 (5 5)
    {13, "0-2"},   // even neighbours: 0 0 2 (8 2)
    {14, "0-2"},   // smallest: 1 0 2
    {15, "4-8"},   // largest: 4 7 8
    {16, "3-7"},   // largest - smallest: 3 7 6
    {17, "1-7"},   // largest neighbour distance: 1 7 6
    {18, "0-3"},   // smallest neighbour distance: 1 3 0
    {19, "1-3"},   // distinct neighbour distances: 1 3 3
    {20, "3-4"},   // AC: 3 4 3
    {21, "0-2"},   // shared with the drawing before: B in A 2, C in B 0
    {41, "1 3 5"},      {42, "0 2 5"},      {43, "3 7 8"},
    {44, "2 3 4"},      {46, "0-1"},                      // count of 0: 0 1 0
    {47, "0-1"},        {48, "0-1"},        {49, "0-2"},  // count of 3: 1 2 0
    {50, "0-1"},        {51, "0-2"},                      // count of 5: 0 0 2
    {52, "0"},          {53, "0-1"},        {54, "0-1"},
    {55, "0"},          {56, "1-4"},  // root sum: 1 4 2
    {22, std::nullopt}, {38, std::nullopt}, {39, std::nullopt},
    {40, std::nullopt}, {45, std::nullopt},
};

TEST(DefaultConditionsTest, SmallFixtureGivesEveryKindItsText) {
    std::vector<int> tags;
    for (const auto& e : kWindowOfThree) tags.push_back(e.tag);
    const auto changes = BuildDefaultFilterConditions(kFourDigitLines, 3, 3, 4, RowsWithTags(tags));
    ASSERT_EQ(changes.size(), tags.size());
    for (const auto& e : kWindowOfThree) {
        SCOPED_TRACE("tag " + std::to_string(e.tag));
        EXPECT_EQ(ConditionOf(changes, e.tag), e.condition);
    }
    // Every change, including those with no condition, gets the four positions of this four-number
    // game.
    for (const auto& change : changes) EXPECT_EQ(change.IncludePos, "1 2 3 4");
}

// Each case lists only the tags it checks and sends only those rows.
TEST(DefaultConditionsTest, ThreeDigitGameAndWindowsWithoutValues) {
    const std::vector<std::string> threeDigit{"k 1 3 1", "k 1 1 2", "k 4 0 9", "k 5 9 9"};
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int selected;
        int n;
        int match;
        std::vector<Expected> expected;
    };
    // ThreeDigitPlaces: the window is all four lines. The hundreds are the first digits 1, 1, 4,
    // 5, giving "1 4 5". The tens are 3, 1, 0, 9, giving "0 1 3 9". The units give "1 2 9", and
    // there are no thousands. PairsCountEveryMatch: selected "1 1 2" against the earlier "1 3 1"
    // pairs each 1 with each 1, 2×2 = 4. ShortDrawing: "1 1 1" against "1 1" gives 3×2 = 6. Sums 9
    // and 10 give "9-10", not a text order that would put "10" first.
    const std::vector<Case> cases{
        {"ThreeDigitPlaces", threeDigit, 3, 4, 3, {{41, ""}, {42, "1 4 5"}, {43, "0 1 3 9"}, {44, "1 2 9"}}},
        {"SumsComparedAsNumbers", {"k 2 3 4", "k 1 4 5"}, 1, 2, 3, {{6, "9-10"}}},
        {"PairsCountEveryMatch", threeDigit, 1, 1, 3, {{21, "4"}, {1, "2"}, {6, "4"}}},
        {"PairsOfTheSelectedDrawing", threeDigit, 3, 1, 3, {{21, "2"}}},
        {"NoDrawingBeforeTheFirst", threeDigit, 0, 1, 3, {{21, ""}, {1, "3"}}},
        {"SelectionPastTheFile", threeDigit, 30, 20, 3, {{1, ""}, {21, ""}, {42, ""}, {41, ""}}},
        {"OneDrawingHasNoNeighbourPair", {"k 1 2 3"}, 0, 20, 3, {{21, ""}, {6, "6"}}},
        {"ShortDrawingPairsOnlyWhatItHolds", {"k 1 1", "k 1 1 1"}, 1, 1, 3, {{21, "6"}}},
        {"OtherGameSizeKeepsTheThousands", {"k 1 2"}, 0, 20, 2, {{41, std::nullopt}, {42, ""}}},
    };
    // Cases whose selection is out of range or that have no earlier drawing expect "" rather than
    // nullopt for the kinds checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> tags;
        for (const auto& e : c.expected) tags.push_back(e.tag);
        const auto changes =
            BuildDefaultFilterConditions(c.lines, c.selected, c.n, c.match, RowsWithTags(tags));
        for (const auto& e : c.expected) {
            SCOPED_TRACE("tag " + std::to_string(e.tag));
            EXPECT_EQ(ConditionOf(changes, e.tag), e.condition);
        }
    }
}

// The window holds n lines and ends at the selected line when n lines are available. Otherwise it
// is the first n lines, or all lines in a short file. A selection past the end gives no window.
TEST(DefaultConditionsTest, WindowEndsAtTheSelectedDrawing) {
    std::vector<std::string> hundred;
    for (int i = 0; i < 100; ++i) hundred.push_back("k " + std::to_string(i));
    struct Case {
        const char* name;
        int lineCount;
        int selected;
        int n;
        std::vector<std::string> expected;  // first and last drawing, or none
    };
    const std::vector<Case> cases{
        {"Newest", 100, 99, 20, {"80", "99"}},           {"TwentyPreceding", 100, 20, 20, {"1", "20"}},
        {"NineteenPreceding", 100, 19, 20, {"0", "19"}}, {"FewPreceding", 100, 10, 20, {"0", "19"}},
        {"NothingSelected", 100, -1, 20, {"0", "19"}},   {"ShortFile", 5, 4, 20, {"0", "4"}},
        {"OneDrawing", 100, 7, 1, {"7", "7"}},           {"PastTheFile", 100, 200, 20, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines(hundred.begin(), hundred.begin() + c.lineCount);
        const auto window = SelectDefaultConditionWindow(lines, c.selected, c.n);
        if (c.expected.empty()) {
            EXPECT_TRUE(window.drawings.empty());
            continue;
        }
        ASSERT_FALSE(window.drawings.empty());
        EXPECT_EQ(window.drawings.front(), c.expected[0]);
        EXPECT_EQ(window.drawings.back(), c.expected[1]);
        // Checking the size against the first and last labels shows the window is one contiguous
        // run of lines.
        EXPECT_EQ(static_cast<int>(window.drawings.size()),
                  StrToInt(c.expected[1]) - StrToInt(c.expected[0]) + 1);
    }
}

// Without drawings no row changes, and progress is never reported.
TEST(DefaultConditionsTest, NoDrawingsChangeNoRow) {
    int calls = 0;
    const auto changes =
        BuildDefaultFilterConditions({}, 0, 20, 4, RowsWithTags({1, 6, 42}), [&](int, int) { ++calls; });
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(calls, 0);
}

// Progress comes once per row as (done, total), including for tag 22, which gets no default text.
TEST(DefaultConditionsTest, ReportsProgressPerRowAndRefusesABadTag) {
    std::vector<std::pair<int, int>> progress;
    BuildDefaultFilterConditions(kFourDigitLines, 4, 20, 4, RowsWithTags({1, 22, 42}),
                                 [&](int done, int total) { progress.emplace_back(done, total); });
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

    // A tag that is not a number makes the whole build throw, not just skip that row.
    auto rows = RowsWithTags({1, 2});
    rows[1].Condition_Tag = "x";
    EXPECT_THROW(BuildDefaultFilterConditions(kFourDigitLines, 4, 20, 4, rows), Exception);
}

// Selects the newest drawing with a window of 20. Kinds with defaults must get a non-empty number
// list, and the others must get none or empty.
TEST(DefaultConditionsTest, RealHistoryGivesEveryKindWithValuesACondition) {
    struct Case {
        const char* file;
        int match;
    };
    for (const auto& c : {Case{"NY_Win4_Midday.txt", 4}, Case{"NY_Numbers_Midday.txt", 3}}) {
        SCOPED_TRACE(c.file);
        const auto lines = LoadLines(TestDataFile(c.file));
        std::vector<int> tags;
        for (int tag = 1; tag <= 56; ++tag) tags.push_back(tag);
        const int newest = static_cast<int>(lines.size()) - 1;
        const auto changes = BuildDefaultFilterConditions(lines, newest, 20, c.match, RowsWithTags(tags));
        ASSERT_EQ(changes.size(), tags.size());
        // The numbers start after the first blank of the line, past the date.
        const auto newestNumbers = ParseNumberList(lines.back().substr(lines.back().find(' ') + 1));
        for (const auto& change : changes) {
            const int tag = StrToInt(change.ID.substr(2));
            SCOPED_TRACE("tag " + std::to_string(tag));
            // Tags 1-21 and 41-56 have defaults, except 45, and except 41 in a three-number game,
            // which has no thousands place.
            const bool hasDefault = (tag <= 21 || tag >= 41) && tag != 45 && !(tag == 41 && c.match == 3);
            if (!hasDefault) {
                EXPECT_TRUE(change.Condition.value_or("").empty());
                continue;
            }
            ASSERT_TRUE(change.Condition.has_value());
            EXPECT_FALSE(ParseNumberList(*change.Condition).empty()) << *change.Condition;
        }
        // The units digit of the newest drawing is among those of its window.
        const auto units = ParseNumberList(*ConditionOf(changes, 44));
        // The window ends at the newest drawing, so its last number must be among the unit digits
        // of tag 44.
        EXPECT_NE(std::find(units.begin(), units.end(), newestNumbers.back()), units.end());
    }
}

}  // namespace
