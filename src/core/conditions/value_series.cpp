/*
 * Trims and parses every drawing text into its number list, keeping the drawings' order and count.
 */
#include "core/conditions/value_series.h"

#include "core/common/text_routines.h"

DrawingNumberLists ParseDrawingNumbers(const DrawingTexts& drawings) {
    std::vector<std::vector<int>> lists;
    lists.reserve(drawings.size());
    for (const std::string& drawing : drawings) lists.push_back(ParseNumberList(Trim(drawing)));
    return lists;
}
