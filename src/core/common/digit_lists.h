#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Lists of at most kMaxIndexedDigits single digits (Pick 3 and Pick 4 tickets and drawings) as
// one index below kDigitListIndexes: the digits read as a decimal numeral with each digit d
// written as d + 1, so that lists of different lengths never meet and a table by index holds
// every such list once.
constexpr std::size_t kMaxIndexedDigits = 6;

// The first index of the lists of `length` digits, which is also how many shorter lists there
// are: 0, 1, 11, 111 and so on.
constexpr std::uint32_t FirstDigitListIndex(std::size_t length) {
    std::uint32_t index = 0;
    for (std::size_t i = 0; i < length; ++i) index = index * 10 + 1;
    return index;
}

constexpr std::uint32_t kDigitListIndexes = FirstDigitListIndex(kMaxIndexedDigits + 1);
constexpr std::uint32_t kNoDigitListIndex = kDigitListIndexes;

// The index of `numbers`, or kNoDigitListIndex when they are no such list.
std::uint32_t DigitListIndex(std::span<const int> numbers);
// The numbers of the list of index `index` (below kDigitListIndexes), into `numbers`.
void DigitListNumbers(std::uint32_t index, std::vector<int>& numbers);
