#include "core/conditions/conditions.h"

#include <array>

#include "core/conditions/condition_groups.h"
#include "core/conditions/condition_primitives.h"
#include "core/conditions/condition_tests.h"

namespace {

constexpr int kLastTag = 56;
constexpr int kTagWithoutEntry = 40;
constexpr int kFirstUnitsCountTag = 46;

constexpr std::array<std::string_view, kLastTag + 1> kDisplayNames = {
    "",
    "Odd",
    "Even",
    "High",
    "Low",
    "Prime",
    "Number Sum",
    "Average Value",
    "The Unit Number Sum",
    "The Unit Number Different",
    "Successive",
    "Successive Groups",
    "Odd Successive",
    "Even Successive",
    "Minimum Number",
    "Maximum Number",
    "First-Last Distance",
    "Max Distance",
    "Smallest Distance",
    "Different Distance",
    "AC",
    "Same Last Drawn",
    "Adv Number Count",
    "Adv Number Sum",
    "Successive Number Filter",
    "Range Filter",
    "Number Groups Filter",
    "Must Contain the Numbers",
    "Locked Numbers",
    "Divided by 3",
    "Divided by 4",
    "Divided by 5",
    "Divided by 6",
    "Divided by 7",
    "Divided by 8",
    "Divided by 9",
    "Divided by 10",
    "Multiple Filter",
    "Delete History Drawings",
    "Hot-Cold Filter",
    "",
    "Position 1 Number",
    "Position 2 Number",
    "Position 3 Number",
    "Position 4 Number",
    "Different Number Count",
    "Units (0) number count",
    "Units (1) number count",
    "Units (2) number count",
    "Units (3) number count",
    "Units (4) number count",
    "Units (5) number count",
    "Units (6) number count",
    "Units (7) number count",
    "Units (8) number count",
    "Units (9) number count",
    "Root Sum",
};

// Single conditions on the numbers picked at the record's positions: tags 1 to 21 and 45 to 56.
std::optional<bool> EvaluatePicked(int tag, const std::vector<int>& picked, const std::vector<int>& allowed,
                                   const ConditionContext& context) {
    switch (tag) {
        case 1:
            return TestOddCount(picked, allowed);
        case 2:
            return TestEvenCount(picked, allowed);
        case 3:
            return TestHighCount(picked, allowed, context.from);
        case 4:
            return TestLowCount(picked, allowed);
        case 5:
            return TestPrimeCount(picked, allowed);
        case 6:
            return TestNumberSum(picked, allowed);
        case 7:
            return TestAverageValue(picked, allowed);
        case 8:
            return TestUnitNumberSum(picked, allowed);
        case 9:
            return TestUnitNumberDifferent(picked, allowed);
        case 10:
            return TestSuccessive(picked, allowed);
        case 11:
            return TestSuccessiveGroups(picked, allowed);
        case 12:
            return TestOddSuccessive(picked, allowed);
        case 13:
            return TestEvenSuccessive(picked, allowed);
        case 14:
            return TestMinimumNumber(picked, allowed);
        case 15:
            return TestMaximumNumber(picked, allowed);
        case 16:
            return TestFirstLastDistance(picked, allowed);
        case 17:
            return TestMaxDistance(picked, allowed);
        case 18:
            return TestSmallestDistance(picked, allowed);
        case 19:
            return TestDifferentDistance(picked, allowed);
        case 20:
            return TestAC(picked, allowed);
        case 21:
            return TestSameLastDrawn(picked, allowed, context.lastDrawnNumbers);
        case 45:
            return TestDifferentNumberCount(picked, allowed);
        case 56:
            return TestRootSum(picked, allowed);
        default:
            break;
    }
    if (tag >= kFirstUnitsCountTag && tag <= kFirstUnitsCountTag + 9)
        return TestUnitsNumberCount(picked, allowed, tag - kFirstUnitsCountTag);
    return std::nullopt;
}

// Place conditions read the whole line, whatever the record's positions.
std::optional<bool> EvaluatePlace(int tag, const std::vector<int>& line, const std::vector<int>& allowed,
                                  const ConditionContext& context) {
    switch (tag) {
        case 41:
            return TestThousandPlace(line, allowed);
        case 42:
            return TestHundredPlace(line, allowed, context.match);
        case 43:
            return TestTenPlace(line, allowed, context.match);
        case 44:
            return TestUnitsPlace(line, allowed, context.match);
        default:
            return std::nullopt;
    }
}

// Compound conditions: tags 22 to 39.
std::optional<bool> EvaluateCompound(const TFilters_Structure& r, const std::vector<int>& line,
                                     const ConditionContext& context) {
    switch (r.ConditionTag) {
        case kTagAdvNumberCount:
            return EvaluateAdvNumberCount(line, r.PartKeys, r.PartPositions, r.PartValues, r.MatchList,
                                          context.from);
        case kTagAdvNumberSum:
            return EvaluateAdvNumberSum(line, r.PartKeys, r.PartPositions, r.PartValues, r.MatchList,
                                        context.from);
        case kTagSuccessiveNumberFilter:
            return EvaluateSuccessiveNumberFilter(line, r.PartKeys, r.PartPositions, r.PartValues,
                                                  r.MatchList);
        case 27:
            return EvaluateMustContain(line, r.PartNumbers, r.PartPositions, r.MatchList);
        case 28:
            return EvaluateLockedNumbers(line, r.PartKeys, r.PartPositions, r.PartNumbers, r.PartValues,
                                         r.MatchList);
        case 38:
            return EvaluateHistoryDrawings(line, r.PartNumbers, r.Positions);
        case 25:
        case 26:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 39:
            return EvaluateNumberGroups(line, r.PartNumbers, r.PartPositions, r.PartValues, r.MatchList);
        default:
            return std::nullopt;
    }
}

bool IsPlaceTag(int tag) { return tag >= 41 && tag <= 44; }
bool IsCompoundTag(int tag) { return tag >= 22 && tag <= 39; }

}  // namespace

bool HasCatalogueEntry(int tag) { return tag >= 1 && tag <= kLastTag && tag != kTagWithoutEntry; }

std::string_view ConditionDisplayName(int tag) {
    return HasCatalogueEntry(tag) ? kDisplayNames[static_cast<std::size_t>(tag)] : std::string_view{};
}

std::optional<bool> EvaluateFilter(const TFilters_Structure& record, const std::vector<int>& line,
                                   const ConditionContext& context) {
    const int tag = record.ConditionTag;
    if (!HasCatalogueEntry(tag)) return std::nullopt;
    if (IsCompoundTag(tag)) return EvaluateCompound(record, line, context);
    if (IsPlaceTag(tag)) return EvaluatePlace(tag, line, record.Values, context);
    return EvaluatePicked(tag, PickPositions(line, record.Positions), record.Values, context);
}

bool IsHit(const std::optional<bool>& result, bool holdRemove) {
    return result.has_value() && *result == holdRemove;
}

bool ApplyHitRule(TFilters_Structure& record, const std::optional<bool>& result) {
    if (!IsHit(result, record.HoldRemove)) return false;
    ++record.HitCount;
    return true;
}
