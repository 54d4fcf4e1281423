#pragma once
// The assistant's range of drawings, chosen by a From and a To drawing in file order.
#include <cstddef>

struct DrawingRange {
    std::size_t first = 0;
    std::size_t count = 0;
};

// The drawings from `fromIndex` to `toIndex` of `drawingCount`, both included. A To before the
// From runs to the last drawing; a From outside the drawings (-1: none chosen) gives no range.
DrawingRange RangeOfDrawings(int drawingCount, int fromIndex, int toIndex);

// The range the window opens on: the last `size` drawings. The From index is -1 (none) when
// there are fewer drawings than that.
inline constexpr int kOpeningRangeSize = 20;
struct RangeChoice {
    int fromIndex = -1;
    int toIndex = -1;
};
RangeChoice OpeningRange(int drawingCount);
