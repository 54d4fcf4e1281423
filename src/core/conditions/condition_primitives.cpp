#include "core/conditions/condition_primitives.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/common/text_routines.h"

namespace {

constexpr std::array<std::string_view, 5> kAdvNumberCountKinds = {"Odd", "Even", "High", "Low", "Prime"};
constexpr std::array<std::string_view, 7> kAdvNumberSumKinds = {
    "Number Sum",       "High Numbers Sum", "Low Numbers Sum",    "Odd Numbers Sum",
    "Even Numbers Sum", "Prime Sum",        "The Unit Number Sum"};
constexpr std::array<std::string_view, 8> kSuccessiveKinds = {
    "Successive",   "Successive Groups", "Odd Successive", "Even Successive",
    "Successive 2", "Successive 3",      "Successive 4",   "Successive 5"};

std::span<const std::string_view> PartKindNames(int tag) {
    switch (tag) {
        case kTagAdvNumberCount:
            return kAdvNumberCountKinds;
        case kTagAdvNumberSum:
            return kAdvNumberSumKinds;
        case kTagSuccessiveNumberFilter:
            return kSuccessiveKinds;
        default:
            return {};
    }
}

}  // namespace

void PickPositionsInto(const std::vector<int>& line, const std::vector<int>& positions,
                       std::vector<int>& out) {
    out.clear();
    const auto size = static_cast<long long>(line.size());
    for (int p : positions)
        if (p >= 1 && p <= size) out.push_back(line[static_cast<std::size_t>(p - 1)]);
}

std::vector<int> PickPositions(const std::vector<int>& line, const std::vector<int>& positions) {
    std::vector<int> picked;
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
    if (matchList.size() == 1 && matchList.front() == MatchAll) return passCount == partCount;
    if (matchList.size() == 1 && matchList.front() == MatchAny) return passCount > 0;
    return AllowedValueMet(passCount, matchList);
}

int PartKindCode(int tag, std::string_view name) {
    const auto names = PartKindNames(tag);
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

std::string_view PartKindName(int tag, int code) {
    const auto names = PartKindNames(tag);
    if (code < 1 || code > static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(code - 1)];
}

int PartKindCount(int tag) { return static_cast<int>(PartKindNames(tag).size()); }
