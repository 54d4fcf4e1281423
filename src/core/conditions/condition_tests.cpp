/*
 * Computes the statistics that the single-condition tests compare with their allowed values. Each
 * public function reduces a list of picked numbers to one int, mostly through the shared helpers
 * SumIf, CountIf, CountDistinctOf, NeighbourDistances and ScanRuns. Several helpers reuse
 * per-thread scratch lists, so calls on one thread reuse those lists one after another. A
 * reference returned by NeighbourDistances holds only until the next call.
 */
#include "core/conditions/condition_tests.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/common/text_routines.h"

namespace {

using Numbers = std::vector<int>;

// % keeps the sign, so -3 % 2 is -1; testing != 0 still counts a negative odd number as odd.
bool IsOdd(int a) { return a % 2 != 0; }
bool IsEven(int a) { return a % 2 == 0; }

// Sums wrap like 32-bit integers instead of overflowing, whatever a drawing text holds.
template <class Keep>
int SumIf(const std::vector<int>& numbers, Keep keep) {
    // The sum is kept as unsigned, where wrapping is defined, and is converted back only at the
    // end.
    unsigned total = 0;
    for (int a : numbers)
        if (keep(a)) total += static_cast<unsigned>(a);
    return static_cast<int>(total);
}

template <class Keep>
int CountIf(const std::vector<int>& numbers, Keep keep) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), keep));
}

// Sorts the caller's list in place; callers hand in per-thread scratch lists, so that the
// statistics run for every record and ticket of a filtering run without allocating.
int CountDistinctSorting(std::vector<int>& values) {
    // std::unique leaves the distinct values at the front; the caller may cut the list to the
    // returned count, as ACValue does.
    std::sort(values.begin(), values.end());
    return static_cast<int>(std::unique(values.begin(), values.end()) - values.begin());
}

// Values 0-63, every digit and every distance of two digits, fit one bit each of a mask.
constexpr int kMaskValues = 64;

// The values of `numbers` as the bits of a mask, or nothing when one of them does not fit.
std::optional<std::uint64_t> MaskOf(const std::vector<int>& numbers) {
    std::uint64_t mask = 0;
    for (const int n : numbers) {
        // A single value outside 0..63 drops the whole mask, and the caller falls back to sorting.
        if (n < 0 || n >= kMaskValues) return std::nullopt;
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

int CountDistinctOf(const std::vector<int>& numbers) {
    // The fast path counts distinct values by counting set bits: {2, 2, 5} sets bits 2 and 5 and
    // gives 2.
    if (const auto mask = MaskOf(numbers)) return std::popcount(*mask);
    // The fallback copies into a scratch list, because the sort would reorder the caller's
    // numbers.
    thread_local std::vector<int> values;
    values.assign(numbers.begin(), numbers.end());
    return CountDistinctSorting(values);
}

// The difference is taken in long long, so -2000000000 against 2000000000 gives its true size
// instead of overflowing.
int Distance(int a, int b) { return static_cast<int>(std::llabs(static_cast<long long>(a) - b)); }

// The distances of neighbouring numbers, in a per-thread list reused by the next call.
std::vector<int>& NeighbourDistances(const std::vector<int>& numbers) {
    // With fewer than two numbers the list comes back empty, and the extreme functions then give
    // 0.
    thread_local std::vector<int> distances;
    distances.clear();
    for (std::size_t i = 1; i < numbers.size(); ++i)
        distances.push_back(Distance(numbers[i - 1], numbers[i]));
    return distances;
}

bool Linked(int x, int y, RunLink link) {
    switch (link) {
        case RunLink::Step:
            // The widening keeps x = INT_MAX from overflowing when 1 is added.
            return static_cast<long long>(x) + 1 == y;
        case RunLink::Odd:
            return IsOdd(x) && IsOdd(y);
        case RunLink::Even:
            return IsEven(x) && IsEven(y);
    }
    return false;
}

// Calls onRun(length) for every maximal run; the scan resumes after a run, so runs share no number.
template <class OnRun>
void ScanRuns(const std::vector<int>& numbers, RunLink link, OnRun onRun) {
    const std::size_t n = numbers.size();
    std::size_t start = 0;
    while (start < n) {
        std::size_t length = 1;
        // The run grows while each neighbour pair is linked. For {1,2,3,5,6} under Step the runs
        // are length 3, then length 2.
        while (start + length < n && Linked(numbers[start + length - 1], numbers[start + length], link))
            ++length;
        // A lone number is no run, so only lengths of 2 or more are reported.
        if (length >= 2) {
            onRun(static_cast<int>(length));
            start += length;
        } else {
            ++start;
        }
    }
}

}  // namespace

// From 9 gives 5 and from 10 gives 6, by integer division.
int HighBound(int from) { return from / 2 + 1; }

int OddCount(const std::vector<int>& numbers) { return CountIf(numbers, IsOdd); }
int EvenCount(const std::vector<int>& numbers) { return CountIf(numbers, IsEven); }
int CountAtLeast(const std::vector<int>& numbers, int bound) {
    return CountIf(numbers, [bound](int a) { return a >= bound; });
}
int CountAtMost(const std::vector<int>& numbers, int bound) {
    return CountIf(numbers, [bound](int a) { return a <= bound; });
}
int HighCount(const std::vector<int>& numbers, int from) { return CountAtLeast(numbers, HighBound(from)); }
int LowCount(const std::vector<int>& numbers) { return CountAtMost(numbers, kFixedLowBound); }
int PrimeCount(const std::vector<int>& numbers) { return CountIf(numbers, IsPrime); }

int NumberSum(const std::vector<int>& numbers) {
    return SumIf(numbers, [](int) { return true; });
}
int SumAtLeast(const std::vector<int>& numbers, int bound) {
    return SumIf(numbers, [bound](int a) { return a >= bound; });
}
int SumBelow(const std::vector<int>& numbers, int bound) {
    return SumIf(numbers, [bound](int a) { return a < bound; });
}
int HighNumbersSum(const std::vector<int>& numbers) { return SumAtLeast(numbers, kFixedHighBound); }
int LowNumbersSum(const std::vector<int>& numbers, int from) { return SumBelow(numbers, HighBound(from)); }
int OddNumbersSum(const std::vector<int>& numbers) { return SumIf(numbers, IsOdd); }
int EvenNumbersSum(const std::vector<int>& numbers) { return SumIf(numbers, IsEven); }
int PrimeSum(const std::vector<int>& numbers) { return SumIf(numbers, IsPrime); }

int AverageValue(const std::vector<int>& numbers) {
    // No numbers gives 0 rather than a division by zero.
    if (numbers.empty()) return 0;
    // The sum is divided as an unsigned 32-bit figure.
    return static_cast<int>(static_cast<unsigned>(NumberSum(numbers)) /
                            static_cast<unsigned>(numbers.size()));
}

int UnitDigit(int a) {
    // Single digits and every negative number come back unchanged; for 10 and up the second
    // character of the text is read, so 12 gives 2.
    if (a <= 9) return a;
    return IntToStr(a)[1] - '0';
}

int UnitNumberSum(const std::vector<int>& numbers) {
    unsigned total = 0;
    for (int a : numbers) total += static_cast<unsigned>(UnitDigit(a));
    return static_cast<int>(total);
}

int UnitNumberDifferent(const std::vector<int>& numbers) {
    thread_local std::vector<int> units;
    units.clear();
    for (int a : numbers) units.push_back(UnitDigit(a));
    // The unit digits of 3, 13 and 23 are all 3, so they count as one.
    return CountDistinctOf(units);
}

int DifferentNumberCount(const std::vector<int>& numbers) { return CountDistinctOf(numbers); }

int UnitsNumberCount(const std::vector<int>& numbers, int n) {
    return CountIf(numbers, [n](int a) { return a == n; });
}

int RootSum(const std::vector<int>& numbers) {
    // The fold works on long long, so taking the absolute value of a negative sum cannot overflow.
    long long s = NumberSum(numbers);
    // A negative sum's text is longer than one character too; its digits fold the same way.
    while (s < 0 || s > 9) {
        // Digits are summed until one remains: 38 gives 11, then 2; -38 folds the same way to 2.
        long long rest = std::llabs(s), digits = 0;
        for (; rest > 0; rest /= 10) digits += rest % 10;
        s = digits;
    }
    return static_cast<int>(s);
}

std::optional<int> PlaceIndex(Place place, int match) {
    // The thousands place is index 0 whatever the match count, so it is valid even outside match 3
    // and 4.
    if (place == Place::Thousand) return 0;
    if (match != 3 && match != 4) return std::nullopt;
    // For match 4, units, tens and hundreds are indexes 3, 2 and 1; for match 3 they are 2, 1 and
    // 0.
    const int unitsIndex = match - 1;
    switch (place) {
        case Place::Hundred:
            return unitsIndex - 2;
        case Place::Ten:
            return unitsIndex - 1;
        default:
            return unitsIndex;
    }
}

std::optional<int> NumberAt(const std::vector<int>& line, int index) {
    // A negative index is refused like one past the end, so nothing is read outside the line.
    if (index < 0 || index >= static_cast<int>(line.size())) return std::nullopt;
    return line[static_cast<std::size_t>(index)];
}

int LongestRun(const std::vector<int>& numbers, RunLink link) {
    int longest = 0;
    ScanRuns(numbers, link, [&longest](int length) { longest = std::max(longest, length); });
    return longest;
}

int RunCount(const std::vector<int>& numbers, RunLink link) {
    int count = 0;
    ScanRuns(numbers, link, [&count](int) { ++count; });
    return count;
}

int RunCountOfLength(const std::vector<int>& numbers, RunLink link, int length) {
    int count = 0;
    // Each run adds the value of its comparison, 1 or 0; for {1,2,3,5,6} with length 2 the count
    // is 1.
    ScanRuns(numbers, link, [&count, length](int runLength) { count += runLength == length; });
    return count;
}

int Successive(const std::vector<int>& numbers) { return LongestRun(numbers, RunLink::Step); }
int SuccessiveGroups(const std::vector<int>& numbers) { return RunCount(numbers, RunLink::Step); }
int OddSuccessive(const std::vector<int>& numbers) { return LongestRun(numbers, RunLink::Odd); }
int EvenSuccessive(const std::vector<int>& numbers) { return LongestRun(numbers, RunLink::Even); }
int SuccessiveOfLength(const std::vector<int>& numbers, int length) {
    return RunCountOfLength(numbers, RunLink::Step, length);
}

int MinimumNumber(const std::vector<int>& numbers) {
    // An empty list gives 0, so tests on an empty pick compare with 0.
    return numbers.empty() ? 0 : *std::min_element(numbers.begin(), numbers.end());
}
int MaximumNumber(const std::vector<int>& numbers) {
    return numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}
int FirstLastDistance(const std::vector<int>& numbers) {
    // Distance gives a size that is never negative; {4, 9, 1} gives 8.
    return Distance(MaximumNumber(numbers), MinimumNumber(numbers));
}
// The distances are read at once, before any later call can reuse the per-thread list.
int MaxDistance(const std::vector<int>& numbers) { return MaximumNumber(NeighbourDistances(numbers)); }
int SmallestDistance(const std::vector<int>& numbers) { return MinimumNumber(NeighbourDistances(numbers)); }
int DifferentDistance(const std::vector<int>& numbers) {
    return CountDistinctOf(NeighbourDistances(numbers));
}

int ACValue(const std::vector<int>& numbers) {
    // Numbers that all fit the mask take the bit path; the others take the sorted pair path below.
    if (const auto mask = MaskOf(numbers)) {
        // Shifted down by each value a, the mask holds a bit d for every value a + d.
        std::uint64_t distances = 0;
        // For {1, 3, 4} the shifts by 1, 3 and 4 set bits {0,2,3}, {0,1} and {0}; together these
        // are {0,1,2,3}.
        for (std::uint64_t rest = *mask; rest != 0; rest &= rest - 1)
            distances |= *mask >> std::countr_zero(rest);
        // Bit 0 comes from each value's own shift, so it is cleared and then set again only when
        // some value is repeated.
        distances &= ~std::uint64_t{1};
        if (static_cast<std::size_t>(std::popcount(*mask)) < numbers.size()) distances |= 1;
        // {1, 3, 4} keeps the distances 1, 2 and 3 and gives 3, the same as the pairs 2, 3 and 1.
        return std::popcount(distances);
    }
    // Pair distances of the distinct values, plus 0 when some value repeats: the same set as over
    // every pair, without the quadratic cost of long position lists full of repeats.
    thread_local std::vector<int> values;
    thread_local std::vector<int> distances;
    values.assign(numbers.begin(), numbers.end());
    // Cutting to the distinct count leaves only the sorted, unique values.
    values.resize(static_cast<std::size_t>(CountDistinctSorting(values)));
    distances.clear();
    // A repeated value makes a pair at distance 0, which the distinct pairs alone would miss.
    if (values.size() < numbers.size()) distances.push_back(0);
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            distances.push_back(Distance(values[i], values[j]));
    return CountDistinctSorting(distances);
}

int CountFoundIn(const std::vector<int>& entries, const std::vector<int>& pool) {
    // Each entry is looked up in the pool, so repeats count separately: entries {3, 3, 7} in pool
    // {3} give 2.
    return CountIf(entries, [&pool](int e) { return std::find(pool.begin(), pool.end(), e) != pool.end(); });
}

int SameLastDrawn(const std::vector<int>& numbers, const std::vector<int>& lastDrawnNumbers) {
    return CountFoundIn(lastDrawnNumbers, numbers);
}

int GroupHitCount(const std::vector<int>& numbers, const std::vector<int>& groupNumbers) {
    // The group plays the entries role, so a group number given twice is counted twice when it is
    // among the picked numbers.
    return CountFoundIn(groupNumbers, numbers);
}
