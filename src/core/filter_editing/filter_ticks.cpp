#include "core/filter_editing/filter_ticks.h"

#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"

namespace {
constexpr int kThreeDigits = 3;

bool IsThousandsPlace(const std::string& conditionTag) {
    // A row without a kind code (-1 finds no kind) is no place row.
    const ConditionKind* kind = FindConditionKind(StrToIntDef(conditionTag, -1));
    return kind && kind->reach == Reach::Place && kind->place == Place::Thousand;
}
}  // namespace

std::string CheckedKeyFor(const std::string& conditionTag, int match, const std::string& key) {
    if (match == kThreeDigits && IsThousandsPlace(conditionTag)) return kUnticked;
    return key;
}
