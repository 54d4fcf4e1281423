#include "core/conditions/value_series.h"

#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"

std::vector<std::vector<int>> ParseDrawingNumbers(const DrawingTexts& drawings) {
    std::vector<std::vector<int>> lists;
    lists.reserve(drawings.size());
    for (const std::string& drawing : drawings) lists.push_back(ParseNumberList(Trim(drawing)));
    return lists;
}

ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions) {
    constexpr int kNumberSumTag = 6;
    return *ConditionKindSeries(*FindConditionKind(kNumberSumTag), drawings, {.positions = positions});
}
