/*
 * Starts every count at zero with value v keyed n-1-v, so value 0 ranks first.
 */
#include "core/common/count_ranking.h"

CountRanking::CountRanking(std::size_t values) : keys_(values), order_(values), place_(values) {
    for (std::size_t value = 0; value < values; ++value) {
        keys_[value] = static_cast<std::int64_t>(values - 1 - value);
        order_[value] = static_cast<int>(value);
        place_[value] = value;
    }
}
