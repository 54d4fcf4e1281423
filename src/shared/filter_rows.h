#pragma once

class QSqlQueryModel;

// The pages of the filter page control that show rows.
enum class FilterPage { Base, Advanced };

// What the filter panel needs of the filter table; the data module provides it.
class FilterRows {
public:
    // The rows of the page last shown, for the filter grids.
    virtual QSqlQueryModel* FilterModel() = 0;
    // Re-reads the filter rows that `page` shows.
    virtual void ShowFilterPage(FilterPage page) = 0;

protected:
    ~FilterRows() = default;
};
