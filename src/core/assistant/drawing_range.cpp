/*
 * Turns From and To drawing indexes into a first drawing and a count, and picks the opening range.
 */
#include "core/assistant/drawing_range.h"

DrawingRange RangeOfDrawings(int drawingCount, int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= drawingCount) return {};
    // From 25, To 10 of 30: last 29, count 5.
    const int last = toIndex >= fromIndex && toIndex < drawingCount ? toIndex : drawingCount - 1;
    return {static_cast<std::size_t>(fromIndex), static_cast<std::size_t>(last - fromIndex + 1)};
}

RangeChoice OpeningRange(int drawingCount) {
    const int from = drawingCount - kOpeningRangeSize;
    return {from >= 0 ? from : -1, drawingCount - 1};
}
