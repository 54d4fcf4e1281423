#pragma once
#include <span>

// A count and the value it belongs to (a digit, a number, a label index).
struct CountPair {
    int count = 0;
    int value = 0;
    bool operator==(const CountPair&) const = default;
};

// Orders the pairs by count, largest first; equal counts keep their given order.
// Returns the number of pairs minus one.
int SortPairsByCount(std::span<CountPair> pairs);
