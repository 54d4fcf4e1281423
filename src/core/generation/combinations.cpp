#include "core/generation/combinations.h"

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

long long MultiplyCounts(long long a, long long b) {
    if (a == 0 || b == 0) return 0;
    if (a > kCountCeiling / b) return kCountCeiling;
    return a * b > kCountCeiling ? kCountCeiling : a * b;
}

long long CountCombinations(long long n, long long k) {
    if (k < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    // C(n, i + 1) = C(n, i) * (n - i) / (i + 1); every step stays a whole number.
    long long count = 1;
    for (long long i = 0; i < k; ++i) {
        const long long factor = n - i;
        if (count > kCountCeiling / factor) return kCountCeiling;
        count = count * factor / (i + 1);
    }
    return count;
}
