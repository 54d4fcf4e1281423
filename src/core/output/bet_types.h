#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The bet types of the 3- and 4-position games and when a ticket wins under one of them.
// Only the game's positions of the drawing take part. The box rules count every number of
// the ticket, its bonus numbers included.

enum class BetRule {
    Positions,   // the positions of `positionMask` agree
    SameCounts,  // same values, each as often in the ticket as in the drawing
    EqualPairs,  // the pairs (drawn number, ticket number) that are equal number `match`
};

// Whether a box type needs both lists to be a double pair (two values twice each).
enum class DoublePairTest { None, NeitherIs, BothAre };

struct BetType {
    int match;  // the game's positions, 3 or 4
    std::string_view name;
    BetRule rule;
    unsigned positionMask;  // Positions: bit i for position i + 1
    int valueSetSize;       // box rules: distinct values among the first `match` numbers of each list
    DoublePairTest doublePair;
    std::array<std::string_view, 3> info;  // meaning with odds, example, winning combinations
};

// The bet type `name` (compared exactly) of the game with `match` positions, or nullptr.
const BetType* FindBetType(int match, std::string_view name);
// The names of the game's bet types in list order; none for a game other than 3 or 4 positions.
std::vector<std::string> BetTypeNames(int match);
// The three information lines of the bet type; none for a name outside the game's list.
std::vector<std::string> BetTypeInfo(int match, std::string_view name);

// True when the first four numbers hold two values, twice each.
bool IsDoublePair(std::span<const int> numbers);

// Whether the ticket wins against the drawing. Lists shorter than the game never win.
bool Wins(const BetType& betType, std::span<const int> drawn, std::span<const int> ticket);
