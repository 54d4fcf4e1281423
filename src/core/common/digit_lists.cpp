/*
 * Packs short digit lists into one index and unpacks them.
 */
#include "core/common/digit_lists.h"

#include <algorithm>

std::uint32_t DigitListIndex(std::span<const int> numbers) {
    if (numbers.size() > kMaxIndexedDigits) return kNoDigitListIndex;
    std::uint32_t index = 0;
    for (const int number : numbers) {
        // The unsigned cast turns a negative number huge, so one test refuses both.
        if (static_cast<unsigned>(number) > 9) return kNoDigitListIndex;
        // {0, 9} gives 1, then 20.
        index = index * 10 + static_cast<std::uint32_t>(number) + 1;
    }
    return index;
}

void DigitListNumbers(std::uint32_t index, std::vector<int>& numbers) {
    numbers.clear();
    // The last digit first: each step takes off one digit written as d + 1.
    for (; index != 0; index = (index - 1) / 10) numbers.push_back(static_cast<int>((index - 1) % 10));
    // 20 yields 9, then 0; reversed, {0, 9}.
    std::reverse(numbers.begin(), numbers.end());
}
