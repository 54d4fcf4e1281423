#pragma once
#include <compare>
#include <cstdint>
#include <limits>
#include <string>

// A count of tickets, combinations or bytes that never wraps: exact up to the largest 64-bit
// value; a count beyond it is only known to be larger, and stays so through sums and products.
class SaturatingCount {
public:
    static constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

    constexpr SaturatingCount() = default;
    constexpr SaturatingCount(std::uint64_t exact) : value_(exact) {}  // NOLINT: a plain count
    static constexpr SaturatingCount Beyond64Bits() {
        SaturatingCount count(kLargest);
        count.beyond_ = true;
        return count;
    }

    constexpr bool beyond64Bits() const { return beyond_; }
    // The exact count; kLargest for a count beyond it.
    constexpr std::uint64_t value() const { return value_; }

    // A count beyond the range compares above every exact one.
    friend constexpr auto operator<=>(const SaturatingCount&, const SaturatingCount&) = default;
    friend SaturatingCount operator+(SaturatingCount a, SaturatingCount b);
    friend SaturatingCount operator*(SaturatingCount a, SaturatingCount b);
    // Whole groups of `size` and a last partial one (the pages of a ticket count, for example).
    SaturatingCount GroupsOf(std::uint64_t size) const;

private:
    std::uint64_t value_ = 0;
    bool beyond_ = false;
};

// The decimal text of the count, or "more than 18446744073709551615" beyond the 64-bit range.
std::string CountText(SaturatingCount count);
