#pragma once
// What a user sees of a grid: the text at the left edge of a row and the colours a cell is
// painted in, read from the widgets actually on screen (the frozen-columns overlay included).
#include <QCoreApplication>
#include <QImage>
#include <QMap>
#include <QTableView>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/statistics/grid_tools.h"
#include "platform/frozen_columns_view.h"
#include "platform/qt_text.h"

namespace grid_probe {

// The view that shows `column`: the overlay for a frozen column, else the grid itself.
inline QTableView* ViewShowing(QTableView* grid, int column) {
    auto* frozen = qobject_cast<platform::FrozenColumnsView*>(grid);
    return frozen && column < frozen->FrozenColumnCount() ? frozen->FrozenView() : grid;
}

// The key-column text shown at the grid's left edge, beside `row` as the grid lays it out; empty
// when the widget there shows no key cell of that row.
inline QString KeyAtLeftEdge(QTableView* grid, int row) {
    QCoreApplication::processEvents();
    const int y = grid->rowViewportPosition(row) + grid->rowHeight(row) / 2;
    const QPoint at = grid->viewport()->mapTo(grid, QPoint(3, y));
    QWidget* shown = grid->childAt(at);
    auto* view = shown ? qobject_cast<QTableView*>(shown->parentWidget()) : nullptr;
    if (!view || shown != view->viewport()) return {};
    const QModelIndex index = view->indexAt(shown->mapFrom(grid, at));
    return index.row() == row && index.column() == 0 ? index.data().toString() : QString();
}

// The colours of a painted cell: its background (the commonest colour) and its text (the colour
// farthest from the background).
struct CellPaint {
    QColor background;
    QColor text;
};

inline int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

inline CellPaint PaintOf(QTableView* grid, const QModelIndex& index) {
    QCoreApplication::processEvents();
    QTableView* view = ViewShowing(grid, index.column());
    // Inside the grid lines.
    const QRect cell = view->visualRect(index).adjusted(1, 1, -2, -2);
    const QImage image =
        grid->grab(QRect(view->viewport()->mapTo(grid, cell.topLeft()), cell.size())).toImage();
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    CellPaint paint;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            paint.background = QColor::fromRgb(it.key());
        }
    paint.text = paint.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (Distance(QColor::fromRgb(it.key()), paint.background) > Distance(paint.text, paint.background))
            paint.text = QColor::fromRgb(it.key());
    return paint;
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
inline double Contrast(const QColor& a, const QColor& b) {
    return ContrastRatio(platform::QColorToBgr(a), platform::QColorToBgr(b));
}

// "#rrggbb", for readable failures.
inline std::string Name(const QColor& colour) { return colour.name().toStdString(); }

// The name of the candidate nearest to `colour`.
inline std::string NearestName(const QColor& colour, const std::vector<QColor>& candidates) {
    return Name(*std::min_element(
        candidates.begin(), candidates.end(),
        [&](const QColor& a, const QColor& b) { return Distance(a, colour) < Distance(b, colour); }));
}

}  // namespace grid_probe
