#pragma once
#include <QTableView>
#include <vector>

namespace platform {

// A table whose first columns stay in view while the others scroll horizontally. A second view
// laid over the left edge shows those columns; it shares the model, the selection, the current
// cell, the delegate and the vertical scrolling, and follows the column widths, row heights and
// header of this view.
class FrozenColumnsView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnsView(int frozenColumns, QWidget* parent = nullptr);
    ~FrozenColumnsView() override;

    int FrozenColumnCount() const { return frozenColumns_; }
    // The view laid over the frozen columns.
    QTableView* FrozenView() const { return overlay_; }

    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    // Scrolls so that a cell right of the frozen columns is not hidden behind them; a frozen
    // cell scrolls the rows only.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ColumnCount() const;
    int FrozenWidth() const;
    // The horizontal scroll values at which a column starts just beside the frozen ones.
    std::vector<int> ColumnStops() const;
    // Lets the last columns scroll in beside the frozen ones.
    void ExtendHorizontalRange();
    // A horizontal scroll stops at a column's start, in the direction it went, so that the column
    // beside the frozen ones is never cut and its title never reads on from theirs.
    void SnapToColumn(int value);
    void SyncColumns();
    void SyncColumn(int column);
    void SyncRowDefaults();
    void SyncRowHeight(int row, int height);
    void SyncHeaderLook();
    void SyncBehaviour();
    void UpdateOverlayGeometry();

    int frozenColumns_;
    QTableView* overlay_;
    QList<QMetaObject::Connection> modelConnections_;
    int lastHorizontal_ = 0;
};

}  // namespace platform
