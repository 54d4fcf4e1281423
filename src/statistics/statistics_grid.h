#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

#include "core/statistics/statistics_table.h"

class QTableView;

// A statistics table as a grid sees it: the titles and the table that core computed; a cell
// becomes text when the grid shows it.
class TStatisticsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the titles and the table; the grid gets one column per title.
    void SetTable(QStringList titles, StatisticsTable table);
    void SetTable(QStringList titles, const std::vector<TextRow>& rows) {
        SetTable(std::move(titles), TextRowsTable(rows));
    }
    void Clear() { SetTable({}, StatisticsTable()); }
    const StatisticsTable& Table() const { return table_; }
    QString Title(int column) const {
        return column >= 0 && column < titles_.size() ? titles_[column] : QString();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles_;
    StatisticsTable table_;
};

// How a grid colours its cells: the value cells from `firstColoured` to `lastColoured` take the
// colour of their value (or of their block of ten when `colourByBlock`); the current cell takes the
// focus colour under the highlight text, and without one it draws as every grid draws its current
// cell. Every text keeps a readable contrast to what lies under it.
struct CellColouring {
    int firstColoured = -1;  // none when negative
    int lastColoured = -1;   // to the last column when negative
    bool colourByBlock = false;
    std::optional<int> focusColourBgr;

    static constexpr CellColouring Values(int first, int last, std::optional<int> focusColour) {
        return {first, last, false, focusColour};
    }
    static constexpr CellColouring Blocks(int first, int last, std::optional<int> focusColour) {
        return {first, last, true, focusColour};
    }
};

// The one colouring delegate of the statistics and prediction grids.
class TValueColourDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TValueColourDelegate(CellColouring colouring, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool IsColoured(int column) const;
    // A background of the cell's own, else the grid's.
    virtual std::optional<int> CellBackground(const QModelIndex&) const { return std::nullopt; }

private:
    CellColouring colouring_;
};

// The statistics grids' font size as designed; the column widths are given for it.
inline constexpr int kGridDesignFontSize = 9;

// The width of a grid column in the grid's present fonts: its width at the design font size (the
// given one, else its title's room and at least 40 pixels) grown or shrunk as the cells' text
// grows or shrinks with the font, and never less than the room of its title in the title font.
int FittedColumnWidth(const QTableView* grid, int column, std::optional<int> designWidth = std::nullopt);

// A grid of the statistics window: navy text on the given background, no editing; its first
// `frozenColumns` columns stay in view while the others scroll.
QTableView* CreateStatisticsGrid(QWidget* parent, const char* objectName, CellColouring colouring,
                                 int backgroundBgr, int frozenColumns);
