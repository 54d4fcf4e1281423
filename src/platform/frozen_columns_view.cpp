/*
 * Keeps a second table view, laid over the left edge of this one, in step with it, so that the
 * first columns stay put while the rest scroll sideways. The constructor makes the overlay follow
 * this view's vertical scroll bar, column widths, row heights and header look, and sends its
 * clicks, context menu requests and wheel events back here. Model changes, resizes and
 * updateGeometries each end in UpdateOverlayGeometry, which sizes the overlay to the frozen width.
 * Horizontal scrolling runs in pixels, but SnapToColumn moves each scroll onto a column start
 * measured from the overlay's right edge, and ExtendHorizontalRange lets the last columns reach
 * that edge.
 */
#include "platform/frozen_columns_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace platform {

namespace {

// The view over the frozen columns. It paints with the delegate of the view below it and leaves
// all scrolling to that view, so the two never disagree about which rows are in view.
class FrozenOverlay : public QTableView {
public:
    explicit FrozenOverlay(QTableView* below) : QTableView(below), below_(below) {}

    // Each index takes the delegate of the view below, so a delegate set there for a row or column
    // also paints the frozen cells.
    QAbstractItemDelegate* itemDelegateForIndex(const QModelIndex& index) const override {
        return below_->itemDelegateForIndex(index);
    }
    // Left empty so that a click or key in the overlay never moves its own scroll bars away from
    // the values copied from this view.
    void scrollTo(const QModelIndex&, ScrollHint) override {}

private:
    QTableView* below_;
};

}  // namespace

// frozenColumns_ is declared before overlay_, so it is set first; a negative count is clamped to 0
// and freezes nothing.
FrozenColumnsView::FrozenColumnsView(int frozenColumns, QWidget* parent)
    : QTableView(parent), frozenColumns_(std::max(frozenColumns, 0)), overlay_(new FrozenOverlay(this)) {
    overlay_->setObjectName(QStringLiteral("frozenColumns"));
    // A click on the overlay focuses this view, which then takes the keys.
    overlay_->setFocusPolicy(Qt::NoFocus);
    overlay_->setFocusProxy(this);
    overlay_->setFrameShape(QFrame::NoFrame);
    // The overlay has no row header and no scroll bars of its own, starts no editors itself and
    // does not scroll while something is dragged near its edge.
    overlay_->verticalHeader()->hide();
    overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setHorizontalScrollMode(ScrollPerPixel);
    overlay_->setEditTriggers(NoEditTriggers);
    overlay_->setAutoScroll(false);
    // Requests arrive as a signal, which the handler further down passes on in this view's
    // coordinates.
    overlay_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Pixel steps, so that a column can start just beside the overlay (see SnapToColumn).
    setHorizontalScrollMode(ScrollPerPixel);
    // The setValue inside SnapToColumn re-enters it through this connection.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FrozenColumnsView::SnapToColumn);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, overlay_->verticalScrollBar(),
            &QScrollBar::setValue);
    // A range change can clamp the overlay's value, for example when rows are added, so it is set
    // back to this view's value.
    connect(overlay_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { overlay_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    // Any move of the overlay's bar made from inside the overlay is undone, so only this view's
    // bar decides which rows are in view.
    connect(overlay_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != verticalScrollBar()->value())
            overlay_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    });
    // Only frozen columns matter: the overlay hides all others.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column >= frozenColumns_) return;
        SyncColumn(column);
        UpdateOverlayGeometry();
    });
    // Dragging a frozen column's border on the overlay resizes the column here too.
    connect(overlay_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                // Hiding a column in the overlay reports a width of 0, which the checks keep from
                // reaching this view. The equality check ends the round trip: SyncColumn sets the
                // overlay width, and the overlay then reports the same width back.
                if (column < frozenColumns_ && width > 0 && !overlay_->isColumnHidden(column) &&
                    width != columnWidth(column))
                    setColumnWidth(column, width);
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { SyncRowHeight(row, height); });
    // Signal-to-signal connections, so that a listener on this view also hears clicks on frozen
    // cells.
    for (auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::doubleClicked,
                        &QAbstractItemView::pressed, &QAbstractItemView::activated})
        connect(overlay_, signal, this, signal);
    connect(overlay_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Only emitted while this view itself uses custom context menus; the point goes through
        // global coordinates from the overlay's viewport into this view's viewport.
        if (contextMenuPolicy() == Qt::CustomContextMenu)
            emit customContextMenuRequested(viewport()->mapFromGlobal(overlay_->viewport()->mapToGlobal(at)));
    });
    overlay_->viewport()->installEventFilter(this);
    horizontalHeader()->installEventFilter(this);
    SyncHeaderLook();
    UpdateOverlayGeometry();
}

// The overlay goes first, while everything it follows still exists.
FrozenColumnsView::~FrozenColumnsView() {
    // Removing the filters first keeps events raised during teardown out of eventFilter.
    overlay_->viewport()->removeEventFilter(this);
    horizontalHeader()->removeEventFilter(this);
    delete overlay_;
}

void FrozenColumnsView::setModel(QAbstractItemModel* model) {
    // Setting the same model again keeps the existing connections.
    if (model == this->model()) return;
    // The old model's connections go before the switch, so a former model can no longer call
    // SyncColumns.
    for (const QMetaObject::Connection& connection : modelConnections_) disconnect(connection);
    modelConnections_.clear();
    QTableView::setModel(model);  // shares the model and its new selection model with the overlay
    if (model) {
        const auto sync = [this] { SyncColumns(); };
        // Each of these signals can change the number or order of columns.
        modelConnections_ = {
            connect(model, &QAbstractItemModel::modelReset, this, sync),
            connect(model, &QAbstractItemModel::layoutChanged, this, sync),
            connect(model, &QAbstractItemModel::columnsInserted, this, sync),
            connect(model, &QAbstractItemModel::columnsRemoved, this, sync),
            connect(model, &QAbstractItemModel::columnsMoved, this, sync),
        };
    }
    // With a null model ColumnCount is 0, so only the row defaults are copied, and the overlay
    // hides because FrozenWidth is 0.
    SyncColumns();
}

void FrozenColumnsView::setSelectionModel(QItemSelectionModel* selectionModel) {
    QTableView::setSelectionModel(selectionModel);
    // The model is set on the overlay only when it differs, because setModel would give the
    // overlay a selection model of its own, which the next line replaces anyway.
    if (overlay_->model() != selectionModel->model()) overlay_->setModel(selectionModel->model());
    overlay_->setSelectionModel(selectionModel);
}

void FrozenColumnsView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    if (index.column() < frozenColumns_) {
        bar->setValue(before);  // the overlay shows it wherever the rest is scrolled
        return;
    }
    // The base call treats the area under the overlay as visible. With a frozen width of 120 and a
    // cell whose left edge lands at 40, hiddenBehind is 80, so the bar moves back 80 and the cell
    // starts at 120. That value is exactly the column's stop, so SnapToColumn leaves it there.
    const int hiddenBehind = FrozenWidth() - visualRect(index).left();
    if (hiddenBehind > 0) bar->setValue(bar->value() - hiddenBehind);
}

void FrozenColumnsView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateOverlayGeometry();
}

void FrozenColumnsView::updateGeometries() {
    // The base range stops short of the extended one; keep a scroll made within the extension.
    const int across = horizontalScrollBar()->value();
    QTableView::updateGeometries();
    ExtendHorizontalRange();
    if (across <= horizontalScrollBar()->maximum()) horizontalScrollBar()->setValue(across);
    // Settings changed on this view, such as selection mode, grid or word wrap, reach the overlay
    // here rather than through signals.
    SyncBehaviour();
    SyncRowDefaults();
    for (int column = 0; column < std::min(frozenColumns_, ColumnCount()); ++column) SyncColumn(column);
    UpdateOverlayGeometry();
}

bool FrozenColumnsView::eventFilter(QObject* watched, QEvent* event) {
    // The wheel event is handed to this view and consumed, so the scroll happens on this view's
    // bars, which the overlay follows.
    if (watched == overlay_->viewport() && event->type() == QEvent::Wheel) {
        // This view scrolls; the overlay follows.
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    }
    if (watched == horizontalHeader() &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange))
        SyncHeaderLook();
    return QTableView::eventFilter(watched, event);
}

int FrozenColumnsView::ColumnCount() const { return model() ? model()->columnCount(rootIndex()) : 0; }

int FrozenColumnsView::FrozenWidth() const {
    int width = 0;
    // Summed only over columns the model has: freezing 3 columns of a 2-column model with widths
    // 80 and 40 gives 120.
    for (int column = 0; column < std::min(frozenColumns_, ColumnCount()); ++column)
        width += columnWidth(column);  // 0 when hidden
    return width;
}

std::vector<int> FrozenColumnsView::ColumnStops() const {
    std::vector<int> stops;
    const int frozen = FrozenWidth();
    for (int column = frozenColumns_; column < ColumnCount(); ++column)
        if (!isColumnHidden(column)) stops.push_back(horizontalHeader()->sectionPosition(column) - frozen);
    return stops;
}

void FrozenColumnsView::ExtendHorizontalRange() {
    QScrollBar* bar = horizontalScrollBar();
    // A maximum of 0 means everything fits and nothing scrolls.
    if (bar->maximum() <= 0) return;
    for (int stop : ColumnStops())
        if (stop >= bar->maximum()) {
            bar->setMaximum(stop);
            return;
        }
}

void FrozenColumnsView::SnapToColumn(int value) {
    QScrollBar* bar = horizontalScrollBar();
    const std::vector<int> stops = ColumnStops();
    int snapped = value;
    // The direction is judged against the last settled value. With stops 0, 100 and 300, a move
    // from 0 to 30 snaps forward to 100, and a move from 100 to 70 snaps back to 0. With no stop
    // in that direction the value stays.
    if (value > lastHorizontal_) {
        const auto next = std::lower_bound(stops.begin(), stops.end(), value);
        if (next != stops.end()) snapped = std::min(*next, bar->maximum());
    } else {
        const auto next = std::upper_bound(stops.begin(), stops.end(), value);
        if (next != stops.begin()) snapped = *std::prev(next);
    }
    lastHorizontal_ = snapped;
    if (snapped != value) bar->setValue(snapped);
}

void FrozenColumnsView::SyncColumns() {
    SyncRowDefaults();
    const int columns = ColumnCount();
    for (int column = 0; column < columns; ++column) {
        // Columns past the frozen ones are hidden in the overlay, so only the frozen ones paint
        // there.
        if (column < frozenColumns_)
            SyncColumn(column);
        else
            overlay_->setColumnHidden(column, true);
    }
    UpdateOverlayGeometry();
}

void FrozenColumnsView::SyncColumn(int column) {
    const bool hidden = isColumnHidden(column);
    overlay_->setColumnHidden(column, hidden);
    // The width is set only when the column is shown and differs, which keeps the overlay's resize
    // signal from echoing back here.
    if (!hidden && overlay_->columnWidth(column) != columnWidth(column))
        overlay_->setColumnWidth(column, columnWidth(column));
}

void FrozenColumnsView::SyncRowDefaults() {
    QHeaderView* mine = overlay_->verticalHeader();
    const QHeaderView* theirs = verticalHeader();
    // Rows the overlay never got an explicit height for then keep the same default height as this
    // view's rows.
    if (mine->minimumSectionSize() != theirs->minimumSectionSize())
        mine->setMinimumSectionSize(theirs->minimumSectionSize());
    if (mine->defaultSectionSize() != theirs->defaultSectionSize())
        mine->setDefaultSectionSize(theirs->defaultSectionSize());
}

void FrozenColumnsView::SyncRowHeight(int row, int height) {
    SyncRowDefaults();
    if (overlay_->rowHeight(row) != height) overlay_->setRowHeight(row, height);
}

void FrozenColumnsView::SyncHeaderLook() {
    QHeaderView* mine = overlay_->horizontalHeader();
    mine->setFont(horizontalHeader()->font());
    mine->setPalette(horizontalHeader()->palette());
}

void FrozenColumnsView::SyncBehaviour() {
    overlay_->setSelectionMode(selectionMode());
    overlay_->setSelectionBehavior(selectionBehavior());
    overlay_->setVerticalScrollMode(verticalScrollMode());
    overlay_->setShowGrid(showGrid());
    overlay_->setGridStyle(gridStyle());
    overlay_->setWordWrap(wordWrap());
    overlay_->setTextElideMode(textElideMode());
}

void FrozenColumnsView::UpdateOverlayGeometry() {
    // The width is capped at the viewport; a width of 0 or less (no model, or no frozen columns
    // shown) hides the overlay.
    const int width = std::min(FrozenWidth(), viewport()->width());
    if (width <= 0) {
        overlay_->hide();
        return;
    }
    const QHeaderView* header = horizontalHeader();
    QHeaderView* overlayHeader = overlay_->horizontalHeader();
    overlayHeader->setVisible(!header->isHidden());
    if (!header->isHidden()) overlayHeader->setFixedHeight(header->height());
    // With a header shown, the overlay starts at the header's top and its own header takes the
    // same height, so the frozen titles sit over this view's titles. The overlay reaches down to
    // the viewport's bottom.
    const int top = header->isHidden() ? viewport()->y() : header->y();
    overlay_->setGeometry(viewport()->x(), top, width, viewport()->geometry().bottom() + 1 - top);
    overlay_->show();
}

}  // namespace platform
