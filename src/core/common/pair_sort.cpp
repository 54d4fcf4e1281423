#include "core/common/pair_sort.h"

#include <algorithm>

namespace {

constexpr std::size_t kInsertionSortLimit = 32;

bool CountsMore(const CountPair& a, const CountPair& b) { return a.count > b.count; }

}  // namespace

int SortPairsByCount(std::span<CountPair> pairs) {
    // A handful of digits or numbers is ranked many times over: insertion sort is stable too and
    // needs no buffer, which std::stable_sort takes from the heap on every call.
    if (pairs.size() <= kInsertionSortLimit) {
        for (std::size_t i = 1; i < pairs.size(); ++i) {
            const CountPair pair = pairs[i];
            std::size_t j = i;
            for (; j > 0 && CountsMore(pair, pairs[j - 1]); --j) pairs[j] = pairs[j - 1];
            pairs[j] = pair;
        }
    } else {
        std::stable_sort(pairs.begin(), pairs.end(), CountsMore);
    }
    return static_cast<int>(pairs.size()) - 1;
}
