#pragma once
// The Hits and Skip report: how often each digit 0 to 9 was drawn at the ticked positions over
// the From..To range, and how many drawings have passed since each was last drawn.
#include <string>
#include <string_view>
#include <vector>

#include "core/drawings/drawing_file.h"

struct HitsSkipResult {
    int drawingCount = 0;
    std::vector<std::string> lines;  // the report's 20 lines
};

// Unlike the page tables' range, a drawing that repeats the previous key is taken too.
HitsSkipResult HitsSkipReport(const DrawingRecords& history, std::string_view from, std::string_view to,
                              const std::vector<int>& positions);
