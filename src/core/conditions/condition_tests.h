#pragma once
// The statistics of the condition tests. A single condition reduces its numbers to one statistic
// and holds when the statistic is an allowed value (AllowedValueMet); the catalogue builds each
// kind's test and its value series from the same statistic, so both compute the same figures.
//
// A statistic with nothing to measure (no numbers picked, a place beyond the line, fewer than
// two numbers for a neighbour distance) is 0, so no test divides by zero or reads past an end.
#include <optional>
#include <vector>

#include "core/conditions/condition_primitives.h"

// ---- Bounds -----------------------------------------------------------------------------
// The high/low split that follows the game's largest number: From / 2 + 1 (5 for From 8 or 9).
int HighBound(int from);
// Fixed bounds of the low count and of the high numbers sum, whatever the game.
inline constexpr int kFixedHighBound = 5;
inline constexpr int kFixedLowBound = 4;

// ---- Count and sum statistics ------------------------------------------------------------
int OddCount(const std::vector<int>& numbers);
int EvenCount(const std::vector<int>& numbers);
int CountAtLeast(const std::vector<int>& numbers, int bound);
int CountAtMost(const std::vector<int>& numbers, int bound);
int HighCount(const std::vector<int>& numbers, int from);  // entries >= HighBound(from)
int LowCount(const std::vector<int>& numbers);             // entries <= 4
int PrimeCount(const std::vector<int>& numbers);
int NumberSum(const std::vector<int>& numbers);
int SumAtLeast(const std::vector<int>& numbers, int bound);
int SumBelow(const std::vector<int>& numbers, int bound);
int HighNumbersSum(const std::vector<int>& numbers);           // entries >= 5
int LowNumbersSum(const std::vector<int>& numbers, int from);  // entries < HighBound(from)
int OddNumbersSum(const std::vector<int>& numbers);
int EvenNumbersSum(const std::vector<int>& numbers);
int PrimeSum(const std::vector<int>& numbers);
int AverageValue(const std::vector<int>& numbers);  // truncated; 0 for no numbers
// a itself up to 9, otherwise the digit that is the second character of its decimal text.
int UnitDigit(int a);
int UnitNumberSum(const std::vector<int>& numbers);
int UnitNumberDifferent(const std::vector<int>& numbers);
int DifferentNumberCount(const std::vector<int>& numbers);
int UnitsNumberCount(const std::vector<int>& numbers, int n);  // entries equal to n
int RootSum(const std::vector<int>& numbers);                  // sum folded to one digit

// ---- Places ------------------------------------------------------------------------------
enum class Place { Thousand, Hundred, Ten, Units };
// 0-based index of the place in a line of a `match`-position game; the thousands place is the
// first number in every game; the others exist only for match 3 or 4 (nullopt otherwise).
std::optional<int> PlaceIndex(Place place, int match);
// The line's number at the index, or nullopt when the line is too short.
std::optional<int> NumberAt(const std::vector<int>& line, int index);

// ---- Runs --------------------------------------------------------------------------------
// Step: each next number is one more; Odd / Even: both neighbours odd / even.
enum class RunLink { Step, Odd, Even };
int LongestRun(const std::vector<int>& numbers, RunLink link);  // 0 when there is no run
int RunCount(const std::vector<int>& numbers, RunLink link);
int RunCountOfLength(const std::vector<int>& numbers, RunLink link, int length);
int Successive(const std::vector<int>& numbers);
int SuccessiveGroups(const std::vector<int>& numbers);
int OddSuccessive(const std::vector<int>& numbers);
int EvenSuccessive(const std::vector<int>& numbers);
int SuccessiveOfLength(const std::vector<int>& numbers, int length);

// ---- Extremes, distances, AC -------------------------------------------------------------
int MinimumNumber(const std::vector<int>& numbers);
int MaximumNumber(const std::vector<int>& numbers);
int FirstLastDistance(const std::vector<int>& numbers);  // largest minus smallest
int MaxDistance(const std::vector<int>& numbers);        // of neighbour distances
int SmallestDistance(const std::vector<int>& numbers);
int DifferentDistance(const std::vector<int>& numbers);
int ACValue(const std::vector<int>& numbers);  // distinct pair distances

// ---- Occurrence counts -------------------------------------------------------------------
// How many entries of `entries` (repeats counted one by one) occur at least once in `pool`.
int CountFoundIn(const std::vector<int>& entries, const std::vector<int>& pool);
// Entries of the last drawing that the numbers hold.
int SameLastDrawn(const std::vector<int>& numbers, const std::vector<int>& lastDrawnNumbers);
// Entries of a number group that the numbers hold (group and range conditions).
int GroupHitCount(const std::vector<int>& numbers, const std::vector<int>& groupNumbers);
