/*
 * Holds the bet types of the 3- and 4-digit games with their help text, and decides whether a
 * ticket wins a drawing under one of them. Positions bets compare only the positions set in a bit
 * mask. Every other bet first needs the drawing's game positions and the ticket's to hold exactly
 * `valueSetSize` different values, then passes the double-pair condition. Last comes either equal
 * counts per value (SameCounts) or a pair count equal to the game size (EqualPairs).
 */
#include "core/output/bet_types.h"

namespace {

// Bit i of a mask checks position i + 1, so Front Pair's 0b011 compares positions 1 and 2, and
// Split Pair's 0b101 positions 1 and 3. The value-set size is the number of different digits both
// sides need, e.g. 2 for 3-Way Box's 223.
constexpr std::array<BetType, 11> kBetTypes{{
    {3,
     "Straight",
     BetRule::Positions,
     0b111,
     0,
     DoublePairTest::None,
     {"Straight: 3 digits in exact order,1 way to win Odds: 1 in 1,000", "Example: If you play: 123",
      "You Win if any of these combinations are drawn: 123 only exact match wins"}},
    {3,
     "3-Way Box",
     BetRule::SameCounts,
     0,
     2,
     DoublePairTest::None,
     {"3-Way Box: all 3 digits with 2 digits the same, in any order, 3 ways to win. Odds: 1 in 333",
      "Example: If you play: 223", "You Win if any of these combinations are drawn: 223, 232, 322"}},
    {3,
     "6-Way Box",
     BetRule::EqualPairs,
     0,
     3,
     DoublePairTest::None,
     {"6-Way Box: all 3 digits, in any order, 6 ways to win. Odds: 1 in 167", "Example: If you play: 123",
      "You Win if any of these combinations are drawn: 123, 213, 312, 132, 231, 321"}},
    {3,
     "Front Pair",
     BetRule::Positions,
     0b011,
     0,
     DoublePairTest::None,
     {"Front Pair: Front Pair with any 2 digits in exact order, 10 ways to win. Odds: 1 in 100",
      "Example: If you play: 12X", "You Win if any of these combinations are drawn: 12X, X is any digit"}},
    {3,
     "Back Pair",
     BetRule::Positions,
     0b110,
     0,
     DoublePairTest::None,
     {"Back Pair: Back Pair with any 2 digits in exact order, 10 ways to win. Odds: 1 in 100",
      "Example: If you play: X12 ", "You Win if any of these combinations are drawn: X12, X is any digit"}},
    {3,
     "Split Pair",
     BetRule::Positions,
     0b101,
     0,
     DoublePairTest::None,
     {"Split Pair: Split Pair with any 2 digits in exact order, 10 ways to win. Odds: 1 in 100",
      "Example: If you play: 1X2 ", "You Win if any of these combinations are drawn: 1X2, X is any digit"}},
    {4,
     "Straight",
     BetRule::Positions,
     0b1111,
     0,
     DoublePairTest::None,
     {"Straight: all 4 digits in exact order, 1 way to win. Odds: 1 in 10,000", "Example: If you play: 1234",
      "You Win if any of these combinations are drawn: 1234 only exact match wins"}},
    {4,
     "4-Way Box",
     BetRule::SameCounts,
     0,
     2,
     DoublePairTest::NeitherIs,
     {"4-Way Box: all 4 digits with 3 digits the same, in any order, 4 ways to win. Odds: 1 in 2,500",
      "Example: If you play: 1222",
      "You Win if any of these combinations are drawn: 1222, 2212, 2122, 2221"}},
    {4,
     "6-Way Box",
     BetRule::SameCounts,
     0,
     2,
     DoublePairTest::BothAre,
     {"6-Way Box: all 4 digits with 2 pair in any order, 6 ways to win. Odds: 1 in 1,667",
      "Example: If you play: 1122",
      "You Win if any of these combinations are drawn: 1122, 1221, 2121, 1212, 2112, 2211"}},
    {4,
     "12-Way Box",
     BetRule::SameCounts,
     0,
     3,
     DoublePairTest::None,
     {"12-Way Box: all 4 digits with 2 digits the same, in any order, 12 ways to win. Odds: 1 in 833",
      "Example: If you play: 1233",
      "You Win if any of these combinations are drawn: 1233, 1323, 1332, 2133, 2313, 2331, 3123, 3132, 3213, "
      "3231, 3312, 3321"}},
    {4,
     "24-Way Box",
     BetRule::EqualPairs,
     0,
     4,
     DoublePairTest::None,
     {"24-Way Box: all 4 digits, in any order, 24 ways to win. Odds: 1 in 417", "Example: If you play: 1234",
      "You Win if any of these combinations are drawn: 1234, 1243, 1324, 1342, 1423, 1432, 2134, 2143, 2314, "
      "2341, 2413, 2431, 3124, 3142, 3214, 3241, 3412, 3421, 4123, 4132, 4213, 4231, 4312, 4321"}},
}};

bool Contains(std::span<const int> numbers, int value) {
    bool found = false;
    for (const int number : numbers) found |= number == value;
    return found;
}

// Branch-free counting: the lists are a handful of numbers and the checks run once per ticket.
int DistinctCount(std::span<const int> numbers) {
    int distinct = 0;
    // Each value counts only if it is absent from the entries before it: {1, 2, 2, 3} gives 3.
    for (std::size_t i = 0; i < numbers.size(); ++i) distinct += !Contains(numbers.first(i), numbers[i]);
    return distinct;
}

int Occurrences(std::span<const int> numbers, int value) {
    int count = 0;
    for (const int number : numbers) count += number == value;
    return count;
}

bool PositionsAgree(unsigned mask, std::span<const int> drawn, std::span<const int> ticket) {
    // Mask bits are read from the lowest; the loop ends once no set bit remains, so later
    // positions are never read. E.g. 0b101 with drawn 1 5 2 and ticket 1 9 2 agrees.
    for (std::size_t i = 0; mask != 0; ++i, mask >>= 1)
        if ((mask & 1u) != 0 && drawn[i] != ticket[i]) return false;
    return true;
}

// Every value among the ticket's game positions is among the drawing's and occurs as often
// in each whole list; with value sets of equal size that makes the sets equal too.
bool SameValuesSameCounts(std::span<const int> drawn, std::span<const int> ticket, int match) {
    // Membership uses only the game positions, while the ticket's counts take in all its entries.
    // E.g. ticket 223 against drawn 232: 2 occurs twice in both and 3 once, a win; against drawn
    // 233 the counts of 2 differ.
    const auto ticketGame = ticket.first(static_cast<std::size_t>(match));
    const auto drawnGame = drawn.first(static_cast<std::size_t>(match));
    for (const int value : ticketGame)
        if (!Contains(drawnGame, value) || Occurrences(ticket, value) != Occurrences(drawn, value))
            return false;
    return true;
}

int EqualPairs(std::span<const int> drawn, std::span<const int> ticket) {
    int pairs = 0;
    // For each drawn value, its occurrences in the ticket: drawn 123 with ticket 321 gives 3, with
    // ticket 124 gives 2.
    for (const int value : drawn) pairs += Occurrences(ticket, value);
    return pairs;
}

bool DoublePairsAllowed(DoublePairTest test, std::span<const int> drawn, std::span<const int> ticket) {
    // 4-Way Box needs two different values, as does a double pair like 1122, so double pairs are
    // excluded there; 6-Way Box keeps only them.
    switch (test) {
        case DoublePairTest::None:
            return true;
        case DoublePairTest::NeitherIs:
            return !IsDoublePair(ticket) && !IsDoublePair(drawn);
        case DoublePairTest::BothAre:
            return IsDoublePair(ticket) && IsDoublePair(drawn);
    }
    return false;
}

}  // namespace

// The pointer refers to the static table, so it stays valid; nullptr when no entry matches both
// match and name.
const BetType* FindBetType(int match, std::string_view name) {
    for (const auto& betType : kBetTypes)
        if (betType.match == match && betType.name == name) return &betType;
    return nullptr;
}

// Names come in table order, e.g. six for 3 digits.
std::vector<std::string> BetTypeNames(int match) {
    std::vector<std::string> names;
    for (const auto& betType : kBetTypes)
        if (betType.match == match) names.emplace_back(betType.name);
    return names;
}

std::vector<std::string> BetTypeInfo(int match, std::string_view name) {
    const BetType* betType = FindBetType(match, name);
    if (betType == nullptr) return {};
    return {betType->info.begin(), betType->info.end()};
}

// Only the first four count: 1212 and 1122 are double pairs, 1112 is not (two values, but 1 occurs
// three times), and fewer than four entries never are.
bool IsDoublePair(std::span<const int> numbers) {
    if (numbers.size() < 4) return false;
    const auto four = numbers.first(4);
    return DistinctCount(four) == 2 && Occurrences(four, four[0]) == 2;
}

bool Wins(const BetType& betType, std::span<const int> drawn, std::span<const int> ticket) {
    const auto match = static_cast<std::size_t>(betType.match);
    // Shorter lists never win, which also keeps the spans below in range.
    if (drawn.size() < match || ticket.size() < match) return false;
    // Numbers drawn after the game's positions (bonus numbers) belong to no bet type.
    drawn = drawn.first(match);
    if (betType.rule == BetRule::Positions) return PositionsAgree(betType.positionMask, drawn, ticket);

    // The drawing first: it is the same for every ticket of a check.
    if (DistinctCount(drawn) != betType.valueSetSize ||
        DistinctCount(ticket.first(match)) != betType.valueSetSize)
        return false;
    if (!DoublePairsAllowed(betType.doublePair, drawn, ticket)) return false;
    // Here both sides already hold `valueSetSize` different values.
    if (betType.rule == BetRule::SameCounts) return SameValuesSameCounts(drawn, ticket, betType.match);
    return EqualPairs(drawn, ticket) == betType.match;
}
