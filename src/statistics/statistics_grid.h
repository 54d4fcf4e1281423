#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <vector>

#include "core/statistics/statistics_range.h"

class QTableView;

// A statistics table as a grid sees it: the titles and the rows that core computed, whole.
class TStatisticsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the titles and rows; the grid gets one column per title.
    void SetTable(QStringList titles, std::vector<TextRow> rows);
    void Clear() { SetTable({}, {}); }
    const std::vector<TextRow>& Rows() const { return rows_; }
    QString Title(int column) const {
        return column >= 0 && column < titles_.size() ? titles_[column] : QString();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles_;
    std::vector<TextRow> rows_;
};

// How a grid colours its cells: the value cells from `firstColoured` on take the colour of their
// value (or of their block of ten when `colourByBlock`); the current cell has the focus colour.
struct CellColouring {
    int firstColoured = -1;  // none when negative
    bool colourByBlock = false;
    int focusColourBgr = 0;
};

class TStatisticsCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TStatisticsCellDelegate(QTableView* grid, CellColouring colouring);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTableView* grid_;
    CellColouring colouring_;
};

// A grid of the statistics window: navy text on the given background, no editing.
QTableView* CreateStatisticsGrid(QWidget* parent, const char* objectName, CellColouring colouring,
                                 int backgroundBgr);
