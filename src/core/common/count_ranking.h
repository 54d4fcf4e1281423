#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The values 0..n-1 ranked by count, most frequent first, a tie ranking the lower value first
// (the order a stable sort of the counts gives). The order is kept while counts change, so a
// window that slides by one drawing moves a value a place or two instead of ranking them all
// again: the back-test and the Hot-Cold page rank tens of thousands of windows.
class CountRanking {
public:
    explicit CountRanking(std::size_t values);
    // Adds `step` (negative to take away) to the count of `value`, one of 0..n-1.
    void Count(int value, int step) {
        const auto v = static_cast<std::size_t>(value);
        std::size_t place = place_[v];
        const std::int64_t key =
            keys_[place] + static_cast<std::int64_t>(step) * static_cast<std::int64_t>(keys_.size());
        // Values with a smaller key move down a place each, as in an insertion sort.
        for (; place > 0 && keys_[place - 1] < key; --place) MoveTo(place, place - 1);
        for (; place + 1 < keys_.size() && keys_[place + 1] > key; ++place) MoveTo(place, place + 1);
        keys_[place] = key;
        order_[place] = value;
        place_[v] = place;
    }
    // The place of `value` in the ranking, 0 for the first.
    std::size_t PlaceOf(int value) const { return place_[static_cast<std::size_t>(value)]; }
    // The first `size` values of the ranking, at most n.
    std::span<const int> First(std::size_t size) const {
        return std::span<const int>(order_).first(std::min(size, order_.size()));
    }

private:
    // Moves the value at `from` to `to`.
    void MoveTo(std::size_t to, std::size_t from) {
        keys_[to] = keys_[from];
        order_[to] = order_[from];
        place_[static_cast<std::size_t>(order_[to])] = to;
    }

    // In ranking order, each value's key: its count and then the lower value first in one
    // number, so that a larger key ranks first.
    std::vector<std::int64_t> keys_;
    std::vector<int> order_;          // the values, best first
    std::vector<std::size_t> place_;  // each value's place in order_
};
