#pragma once
// Default condition values of the filters, taken from a short run of past drawings: the smallest
// to the largest value of each single-measure kind, the digits seen at each place.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/filter_row.h"

struct DefaultConditionWindow {
    std::vector<std::string> drawings;  // the numbers part of each line, trimmed, oldest first
    std::vector<int> current;           // with a window of one: that drawing's numbers
    std::vector<int> previous;  // with a window of one: the drawing before it (none at the file's start)
};

// The `n` drawings that end at line `selectedIndex` of the drawing file. When fewer than n - 1
// drawings precede it, or nothing is selected (-1), the first n lines (all when there are fewer).
// An index past the file's end can leave the window empty.
DefaultConditionWindow SelectDefaultConditionWindow(const std::vector<std::string>& drawingLines,
                                                    int selectedIndex, int n);

// What one row gets: every row its IncludePos (all main positions, "1 2 3 4"); the rows of a
// kind with a default value also a new Condition. A kind without values in the window gets the
// empty Condition, never a range of no values.
struct DefaultConditionChange {
    std::string ID;
    std::string IncludePos;
    std::optional<std::string> Condition;  // nullopt: Condition stays as it is
    bool operator==(const DefaultConditionChange&) const = default;
};

// Called after each row with the rows done and the rows in all.
using DefaultConditionProgress = std::function<void(int done, int total)>;

// One change per row, in row order; none at all when there are no drawing lines. `match` is the
// game's number of positions. A Condition_Tag that is no whole number or a drawing in the window
// that is no number list throws the conversion error, and nothing is returned.
std::vector<DefaultConditionChange> BuildDefaultFilterConditions(
    const std::vector<std::string>& drawingLines, int selectedIndex, int n, int match,
    const std::vector<FilterRow>& rows, const DefaultConditionProgress& progress = {});
