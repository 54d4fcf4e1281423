#include "core/generation/generators.h"

long long CountPositionProduct(int digitCount, const std::vector<std::string>& list1,
                               const std::vector<std::string>& list2, const std::vector<std::string>& list3,
                               const std::vector<std::string>& list4) {
    if (digitCount != 3 && digitCount != 4) return 0;
    long long count = static_cast<long long>(list1.size()) * static_cast<long long>(list2.size()) *
                      static_cast<long long>(list3.size());
    if (digitCount == 4) count *= static_cast<long long>(list4.size());
    return count;
}
