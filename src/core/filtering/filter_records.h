#pragma once
// Turns the checked rows of table Filters into filter records before a run.
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/conditions/conditions.h"
#include "core/conditions/filter_row.h"

// A row whose condition is empty or does not parse; its text names the filter. The window shows
// it with the caption "Tip" and starts no run.
class FilterRowRefused : public Exception {
public:
    using Exception::Exception;
};

// One record per row, in row order. Rows whose Condition_Type is not exactly "1", "2" or "3" give
// no record. The first refused row throws FilterRowRefused; a Condition_Tag of type "1" or "3"
// or an IncludePos that is no integer list throws the plain conversion Exception.
std::vector<TFilters_Structure> BuildCheckedFilters(const std::vector<FilterRow>& rows);
