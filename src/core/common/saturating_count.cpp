/*
 * Implements the SaturatingCount operators: each sum or product is checked against kLargest before
 * it is computed, and any result that would not fit, or any beyond operand, gives Beyond64Bits.
 */
#include "core/common/saturating_count.h"

SaturatingCount operator+(SaturatingCount a, SaturatingCount b) {
    // Comparing b with the room left above a keeps the check from wrapping; for example, a =
    // kLargest - 1 and b = 2 gives 2 > 1, so the result is beyond.
    if (a.beyond_ || b.beyond_ || b.value_ > SaturatingCount::kLargest - a.value_)
        return SaturatingCount::Beyond64Bits();
    return a.value_ + b.value_;
}

SaturatingCount operator*(SaturatingCount a, SaturatingCount b) {
    // Nothing times any count is still nothing.
    if ((a.value_ == 0 && !a.beyond_) || (b.value_ == 0 && !b.beyond_)) return 0;
    // The zero case is handled first because it also keeps the division here from dividing by
    // zero.
    if (a.beyond_ || b.beyond_ || a.value_ > SaturatingCount::kLargest / b.value_)
        return SaturatingCount::Beyond64Bits();
    return a.value_ * b.value_;
}

SaturatingCount SaturatingCount::GroupsOf(std::uint64_t size) const {
    if (beyond_ || size == 0) return *this;
    // This rounds up: 10 in groups of 4 gives 2 + 1 = 3. A beyond count or a size of 0 returns the
    // count unchanged.
    return value_ / size + (value_ % size != 0 ? 1 : 0);
}

std::string CountText(SaturatingCount count) {
    const std::string digits = std::to_string(count.value());
    return count.beyond64Bits() ? "more than " + digits : digits;
}
