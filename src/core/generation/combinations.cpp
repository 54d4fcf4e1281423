#include "core/generation/combinations.h"

#include <algorithm>
#include <numeric>

bool FirstCombination(std::vector<std::size_t>& at, std::size_t k, std::size_t n) {
    if (k == 0 || k > n) return false;
    at.resize(k);
    for (std::size_t i = 0; i < k; ++i) at[i] = i;
    return true;
}

bool NextCombination(std::vector<std::size_t>& at, std::size_t n) {
    const std::size_t k = at.size();
    std::size_t i = k;
    while (i > 0 && at[i - 1] == n - k + i - 1) --i;
    if (i == 0) return false;
    ++at[i - 1];
    for (std::size_t j = i; j < k; ++j) at[j] = at[j - 1] + 1;
    return true;
}

SaturatingCount CountCombinations(std::uint64_t n, std::uint64_t k) {
    if (k > n) return 0;
    k = std::min(k, n - k);
    // C(n, i + 1) = C(n, i) * (n - i) / (i + 1). The division is whole, so after taking the common
    // factor of C(n, i) and i + 1 out, the rest of i + 1 divides n - i: no step overflows before
    // the count itself leaves the range, and C(n, i) only grows up to i = k.
    SaturatingCount count = 1;
    for (std::uint64_t i = 0; i < k; ++i) {
        const std::uint64_t common = std::gcd(count.value(), i + 1);
        count = SaturatingCount(count.value() / common) * ((n - i) / ((i + 1) / common));
        if (count.beyond64Bits()) return count;
    }
    return count;
}
