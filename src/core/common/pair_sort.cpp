#include "core/common/pair_sort.h"

#include <algorithm>

int SortPairsByCount(std::span<CountPair> pairs) {
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const CountPair& a, const CountPair& b) { return a.count > b.count; });
    return static_cast<int>(pairs.size()) - 1;
}
