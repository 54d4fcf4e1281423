#pragma once
// The statistics pages' figures over a range of the history. Every routine returns its page
// table, one row per drawing, oldest first: field 0 the key, field 1 the numbers text, then the
// page's values. Values are computed on each drawing's ticked numbers. An empty range gives no
// rows.
#include <span>
#include <vector>

#include "core/statistics/statistics_range.h"
#include "core/statistics/statistics_table.h"

// Field counts of the page tables.
inline constexpr int kBaseFields = 33;
inline constexpr int kBeforeDrawingsFields = 10;
inline constexpr int kAppearCountFields = 9;
inline constexpr int kMultipleFields = 8;
inline constexpr int kResidueFields = 13;
inline constexpr int kACFields = 3;
inline constexpr int kHotColdFields = 8;
inline constexpr int kIntervalFields = 6;
inline constexpr int kApartFields = 6;
inline constexpr int kSumFields = 9;
inline constexpr int kBeJoinedFields = 6;
inline constexpr int kBigSmallFields = 9;
inline constexpr int kOddEvenFields = 9;
inline constexpr int kDrawingsNumberFields = 17;
inline constexpr int kDrawingsDistributingFields = 82;

// Digit counts 0 to 9, then the catalogue statistics of tags 1 to 20, then how many numbers
// repeat from the drawing before ("0" on the first row: drawings before the range are not read).
StatisticsTable BaseTable(const StatisticsRange& range);

// Hits in each of the 4 drawings before, then in the union of the 2, 3, 4 and 5 drawings before.
StatisticsTable BeforeDrawingsTable(const StatisticsRange& range);

// Together count of each number k with j: over the drawings that hold j, the entries equal to k.
// Indexed by k (0..from); entries 0 and j stay 0.
std::vector<int> CountTogetherAppearances(int j, const NumberLists& drawings, int from);
// One row per number 1..from (replacing the drawing rows): the other numbers grouped by their
// together count 0, 1, 2, 3, 4 or more.
StatisticsTable AppearCountTable(const StatisticsRange& range, int from);

// Counts in the groups multiples of 7, of 5, of 3, even, others (numbers 1..from), with the pattern.
StatisticsTable MultipleTable(const StatisticsRange& range, int from);
// Remainder counts on division by `divisor` (3 to 10; any other value counts as 3), with the pattern.
StatisticsTable ResidueTable(const StatisticsRange& range, int divisor);
StatisticsTable ACTable(const StatisticsRange& range);

// Hot, cold and warm classes (from the one hot-cold ranking) over the 20 drawings before each row, their
// hits, and a last row "Next Drawing" over the last 20 drawings when the range holds two or more.
StatisticsTable HotColdTable(const StatisticsRange& range, int from);

// Counts of the digits in `rangeCount` consecutive digit ranges (2 to 4; any other value counts
// as 3); the range columns are retitled "0-4" etc.
StatisticsTable IntervalTable(const StatisticsRange& range, int rangeCount);
StatisticsTable ApartTable(const StatisticsRange& range);
// Sum, high, low, odd, even and prime sums and the digital root; high is from / 2 + 1 or more.
StatisticsTable SumTable(const StatisticsRange& range, int from);
StatisticsTable BeJoinedTable(const StatisticsRange& range);
// Low and high digits (split at from / 2 + 1), their counts, sums and the pattern.
StatisticsTable BigSmallTable(const StatisticsRange& range, int from);
StatisticsTable OddEvenTable(const StatisticsRange& range);

// The k-th ticked number in column 2 + k; columns past the listed positions are hidden.
StatisticsTable DrawingsNumberTable(const StatisticsRange& range, int positionCount);
// For the first four ticked numbers, digit d of block b in column 2 + 10b + d; numbers outside
// 0-9 are left out. 40 value columns are shown for a 4-position game, 30 otherwise.
StatisticsTable DrawingsDistributingTable(const StatisticsRange& range, int match);
