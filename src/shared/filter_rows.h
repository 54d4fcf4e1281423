#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/conditions/filter_row.h"

class QSqlQueryModel;

// The pages of the filter page control that show rows.
enum class FilterPage { Base, Advanced };

// New values for some fields of one filter row, found by its ID; a field left empty stays.
struct FilterRowChange {
    explicit FilterRowChange(std::string id) : ID(std::move(id)) {}
    std::string ID;
    std::optional<std::string> Checked = std::nullopt;
    std::optional<std::string> Condition = std::nullopt;
    std::optional<std::string> Condition_Memo = std::nullopt;
    std::optional<std::string> IncludePos = std::nullopt;
};

// What the filter panel needs of the filter table; the data module provides it.
class FilterRows {
public:
    // The rows of the page last shown, for the filter grids.
    virtual QSqlQueryModel* FilterModel() = 0;
    // Re-reads the filter rows that `page` shows.
    virtual void ShowFilterPage(FilterPage page) = 0;
    // Re-reads the rows shown now, with the same query.
    virtual void RefreshFilterRows() = 0;
    // The rows shown now, in grid order.
    virtual std::vector<FilterRow> ShownFilterRows() = 0;
    // Writes every change, all or none.
    virtual void WriteFilterChanges(const std::vector<FilterRowChange>& changes) = 0;
    // Ticked filters of the whole table.
    virtual int CheckedFilterCount() = 0;

protected:
    ~FilterRows() = default;
};
