#pragma once
#include <cstddef>
#include <span>
#include <vector>

// Choices of k of n positions, i1 < i2 < ... < ik (0-based), in lexicographic order: the last
// position moves fastest. They are stepped one at a time, never listed.

// Sets `at` to the first choice; false when there is none (k is 0 or larger than n).
bool FirstCombination(std::vector<std::size_t>& at, std::size_t k, std::size_t n);
// Moves `at` to the next choice; false after the last one.
bool NextCombination(std::vector<std::size_t>& at, std::size_t n);

// visit(std::span<const std::size_t> at) for every choice of k of n positions, in order.
template <class Visit>
void ForEachCombination(std::size_t n, std::size_t k, Visit&& visit) {
    std::vector<std::size_t> at;
    for (bool more = FirstCombination(at, k, n); more; more = NextCombination(at, n))
        visit(std::span<const std::size_t>(at));
}

// n choose k; a count too large to work out reads as kCountCeiling (counts are only
// compared with a limit).
constexpr long long kCountCeiling = 1LL << 62;
long long CountCombinations(long long n, long long k);
// a * b, held at kCountCeiling.
long long MultiplyCounts(long long a, long long b);
