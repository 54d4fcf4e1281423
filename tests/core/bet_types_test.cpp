/*
 * Checks when each Pick 3 and Pick 4 bet type wins, how bet types are looked up by name, their
 * information lines, and the double-pair test. Each case lists the exact set of winning types, and
 * every bet type of the game is tried against it, so a case pins both the wins and the losses.
 * Numbers past the game's match count act as bonus numbers.
 */
#include "core/output/bet_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct BetCase {
    const char* what;
    int match;
    std::vector<int> ticket;
    std::vector<int> drawn;
    std::set<std::string> winningTypes;  // every other bet type of the game must lose
};

// A ticket's numbers past the match count are bonus numbers. They take no place for Straight or
// the pairs, but they join the box counts: a bonus 1 on 1 1 2 makes three 1s and loses the 3-Way
// Box, while a bonus 7 leaves the counts as they are. A drawing's bonus number plays no part.
const BetCase kBetCases[] = {
    {"3-Way Box reorders a pair and a single", 3, {2, 2, 3}, {3, 2, 2}, {"3-Way Box"}},
    {"6-Way Box reorders three values", 3, {1, 2, 3}, {3, 1, 2}, {"6-Way Box"}},
    {"exact Pick 3",
     3,
     {1, 2, 3},
     {1, 2, 3},
     {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    {"a triple wins no box", 3, {5, 5, 5}, {5, 5, 5}, {"Straight", "Front Pair", "Back Pair", "Split Pair"}},
    {"front pair", 3, {1, 2, 9}, {1, 2, 0}, {"Front Pair"}},
    {"back pair", 3, {9, 1, 2}, {0, 1, 2}, {"Back Pair"}},
    {"split pair", 3, {1, 9, 2}, {1, 0, 2}, {"Split Pair"}},
    {"nothing in common", 3, {1, 2, 3}, {4, 5, 6}, {}},
    {"a bonus number is no position",
     3,
     {1, 2, 3, 7},
     {1, 2, 3},
     {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    {"a bonus number counts in the box counts", 3, {1, 1, 2, 1}, {1, 2, 1}, {}},
    {"a foreign bonus number leaves the box counts", 3, {1, 1, 2, 7}, {1, 2, 1}, {"3-Way Box"}},
    {"a bonus number makes the third equal pair", 3, {1, 2, 4, 3}, {3, 2, 1}, {"6-Way Box"}},
    {"a bonus equal to a ticket value makes a fourth equal pair", 3, {1, 2, 3, 1}, {3, 2, 1}, {}},
    {"a drawing's bonus number belongs to no bet type",
     3,
     {1, 2, 3, 7},
     {1, 2, 3, 7},
     {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    {"a bonus matching the drawing's makes no straight", 3, {1, 2, 9, 7}, {1, 2, 3, 7}, {"Front Pair"}},
    {"a short ticket never wins", 3, {1, 2}, {1, 2, 3}, {}},
    {"an empty ticket never wins", 3, {}, {1, 2, 3}, {}},
    {"a short drawing never wins", 3, {1, 2, 3}, {1, 2}, {}},
    {"4-Way Box", 4, {1, 2, 2, 2}, {2, 2, 1, 2}, {"4-Way Box"}},
    {"6-Way Box of two pairs", 4, {1, 1, 2, 2}, {2, 1, 2, 1}, {"6-Way Box"}},
    {"a double pair against three and one", 4, {1, 1, 2, 2}, {1, 2, 2, 2}, {}},
    {"12-Way Box", 4, {1, 2, 3, 3}, {3, 1, 3, 2}, {"12-Way Box"}},
    {"24-Way Box", 4, {1, 2, 3, 4}, {4, 3, 2, 1}, {"24-Way Box"}},
    {"exact Pick 4", 4, {1, 2, 3, 4}, {1, 2, 3, 4}, {"Straight", "24-Way Box"}},
    {"a quadruple wins no box", 4, {1, 1, 1, 1}, {1, 1, 1, 1}, {"Straight"}},
    {"a double pair with a bonus number", 4, {1, 1, 2, 2, 5}, {1, 2, 1, 2}, {"6-Way Box"}},
    {"a bonus equal to a ticket value makes a fifth equal pair", 4, {1, 2, 3, 4, 1}, {4, 3, 2, 1}, {}},
    {"a Pick 3 ticket in a Pick 4 game", 4, {1, 2, 3}, {1, 2, 3, 4}, {}},
};

// Wins takes the drawn numbers first and the ticket second.
TEST(BetTypes, EveryBetTypeOfTheGameWinsExactlyWhereItShould) {
    for (const auto& c : kBetCases) {
        SCOPED_TRACE(c.what);
        for (const auto& name : BetTypeNames(c.match)) {
            const BetType* betType = FindBetType(c.match, name);
            ASSERT_NE(betType, nullptr) << name;
            // A type is expected to win exactly when the case names it.
            EXPECT_EQ(Wins(*betType, c.drawn, c.ticket), c.winningTypes.count(name) == 1) << name;
        }
    }
}

TEST(BetTypes, NamesOutsideTheGameAreNotFound) {
    // Lookup is by exact name within a game: a lowercase name fails, a Pick 4 box is absent from
    // Pick 3, and a 5-number game has no bet types.
    EXPECT_EQ(FindBetType(3, "straight"), nullptr);
    EXPECT_EQ(FindBetType(3, "12-Way Box"), nullptr);
    EXPECT_EQ(FindBetType(5, "Straight"), nullptr);
    EXPECT_TRUE(BetTypeNames(5).empty());
}

TEST(BetTypes, ListsAndInformationLinesPerGame) {
    EXPECT_EQ(BetTypeNames(3), (std::vector<std::string>{"Straight", "3-Way Box", "6-Way Box", "Front Pair",
                                                         "Back Pair", "Split Pair"}));
    EXPECT_EQ(BetTypeNames(4),
              (std::vector<std::string>{"Straight", "4-Way Box", "6-Way Box", "12-Way Box", "24-Way Box"}));
    // Every bet type of both games has three information lines, beginning with its rule and odds;
    // a name outside the game gives none.
    EXPECT_EQ(BetTypeInfo(4, "Straight").front(),
              "Straight: all 4 digits in exact order, 1 way to win. Odds: 1 in 10,000");
    EXPECT_EQ(BetTypeInfo(3, "Back Pair").at(1), "Example: If you play: X12 ");
    for (const int match : {3, 4})
        for (const auto& name : BetTypeNames(match)) EXPECT_EQ(BetTypeInfo(match, name).size(), 3u) << name;
    EXPECT_TRUE(BetTypeInfo(3, "24-Way Box").empty());
}

// Only the first four numbers count: 1 1 2 2 2 2 is a double pair, while fewer than four numbers
// never are.
TEST(BetTypes, DoublePairLooksAtTheFirstFourNumbers) {
    struct Case {
        std::vector<int> numbers;
        bool doublePair;
    };
    const Case cases[] = {
        {{1, 1, 2, 2}, true},  {{1, 2, 1, 2}, true},       {{1, 1, 1, 2}, false}, {{1, 1, 2, 3}, false},
        {{1, 2, 3, 4}, false}, {{1, 1, 2, 2, 2, 2}, true}, {{1, 1, 2}, false},    {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDoublePair(c.numbers), c.doublePair) << ::testing::PrintToString(c.numbers);
}

}  // namespace
