/*
 * Holds the shared routines that every condition test uses: picking the numbers at 1-based
 * positions, a prime test, decimal text, and the checks against allowed values and match lists.
 */
#include "core/conditions/condition_primitives.h"

#include <algorithm>

#include "core/common/text_routines.h"

void PickPositionsInto(std::span<const int> line, const std::vector<int>& positions, std::vector<int>& out) {
    out.clear();
    // The comparison is done in long long, so an int position is never compared with an unsigned
    // size.
    const auto size = static_cast<long long>(line.size());
    for (int p : positions)
        if (p >= 1 && p <= size) out.push_back(line[static_cast<std::size_t>(p - 1)]);
}

std::vector<int> PickPositions(const std::vector<int>& line, const std::vector<int>& positions) {
    std::vector<int> picked;
    // Reserving once keeps the buffer from growing on every pick.
    picked.reserve(positions.size());
    PickPositionsInto(line, positions, picked);
    return picked;
}

bool IsPrime(int n) {
    if (n < 2) return false;
    if (n == 2) return true;
    if (n % 2 == 0) return false;
    // Trial division up to the square root finds every composite that division by all d < n finds.
    for (int d = 3; d <= n / d; d += 2)
        if (n % d == 0) return false;
    return true;
}

std::string IntToText(int n) { return IntToStr(n); }

bool AllowedValueMet(int statistic, const std::vector<int>& allowed) {
    return std::find(allowed.begin(), allowed.end(), statistic) != allowed.end();
}

bool MatchListMet(const std::vector<int>& matchList, int passCount, int partCount) {
    // A sentinel has its meaning only as the sole entry: {MatchAll, 2} accepts a pass count of 2,
    // or one equal to the sentinel's number.
    if (matchList.size() == 1 && matchList.front() == MatchAll) return passCount == partCount;
    if (matchList.size() == 1 && matchList.front() == MatchAny) return passCount > 0;
    return AllowedValueMet(passCount, matchList);
}
