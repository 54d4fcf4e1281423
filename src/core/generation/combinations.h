#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/common/saturating_count.h"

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

// n choose k, exact within the 64-bit range.
SaturatingCount CountCombinations(std::uint64_t n, std::uint64_t k);
