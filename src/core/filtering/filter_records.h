#pragma once
// Turns the checked rows of table Filters into filter records before a run.
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/conditions/conditions.h"

// One row of "select * from Filters where Checked='1'", every field as text.
struct FilterRow {
    std::string ID;
    std::string Checked;
    std::string Condition_Caption;
    std::string Condition_Name;
    std::string Condition_Type;
    std::string Condition_Tag;
    std::string Condition;
    std::string Condition_Memo;
    std::string IncludePos;
    std::string HoldRemove;
};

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
