#pragma once
// What a user sees of a drawing chart: the keys its x axis shows and the tip a hovered point shows.
#include <QCategoryAxis>
#include <QLineSeries>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "statistics/statistics_chart.h"

namespace chart_probe {

inline QStringList AxisKeys(const TStatisticsChart* chart) {
    const auto axes = chart->chart()->axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
    return axis ? axis->categoriesLabels() : QStringList();
}

// The x positions of the points that the chart labels with their values, in every series.
inline QList<double> LabelledPoints(const TStatisticsChart* chart) {
    QList<double> xs;
    for (const QAbstractSeries* series : chart->chart()->series())
        if (const auto* xy = qobject_cast<const QXYSeries*>(series); xy && xy->pointLabelsVisible())
            for (const QPointF& point : xy->points()) xs << point.x();
    return xs;
}

// Moves the mouse onto point `index` of the series, through the window as a real mouse does, and
// returns the tip shown there.
inline QString TipOverPoint(TStatisticsChart* chart, int index) {
    QTest::qWait(20);  // the scene finds its items where the last layout put them
    QLineSeries* series = chart->Series();
    const QPointF scene = chart->chart()->mapToPosition(series->at(index), series);
    const QPoint at = chart->mapFromScene(scene);
    QWidget* window = chart->window();
    const QPoint inWindow = chart->viewport()->mapTo(window, at);
    // The first move into the window only enters it.
    QTest::mouseMove(window->windowHandle(), chart->viewport()->mapTo(window, QPoint(1, 1)));
    QTest::mouseMove(window->windowHandle(), inWindow + QPoint(0, 8));
    QTest::mouseMove(window->windowHandle(), inWindow);
    // A first tip may fade in.
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 500);
    return shown ? QToolTip::text() : QString();
}

}  // namespace chart_probe
