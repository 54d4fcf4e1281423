#pragma once
#include <string>
#include <vector>

// How many lines the per-position product of the picked lists has (list4 counts only
// for 4 digits; any other digit count gives 0). Wide enough for long number-list picks.
long long CountPositionProduct(int digitCount, const std::vector<std::string>& list1,
                               const std::vector<std::string>& list2, const std::vector<std::string>& list3,
                               const std::vector<std::string>& list4);
