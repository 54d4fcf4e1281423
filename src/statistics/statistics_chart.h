#pragma once
#include <QChartView>
#include <QColor>
#include <QString>
#include <vector>

#include "core/statistics/column_statistics.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// The line chart of a column over the drawings, used by the statistics and prediction windows:
// one point per value, marked with its value, 50 points a page. The x axis names the drawings
// in view by their keys; hovering a point shows its key and value. Dragging with the left button
// zooms into the dragged span, with the right one pans; Page Up and Page Down turn the pages.
//
// The axes and the series live as long as the chart: only their contents change, so nothing is
// removed from under a paint or an animation.
class TStatisticsChart : public QChartView {
    Q_OBJECT
public:
    static constexpr int kPointsPerPage = 50;

    TStatisticsChart(QColor pointColour, QWidget* parent);

    // Takes all the points in one replace and shows the first page.
    void ShowPoints(const QString& title, const std::vector<ChartPoint>& points);
    int PointCount() const;
    QString Title() const;
    QLineSeries* Series() const { return series_; }

    int PageCount() const;
    // The page of the leftmost point in view.
    int Page() const;
    void ShowPage(int page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Only the points in view carry a key on the axis and a value label: a long history stays as
    // quick as a page.
    void LabelPointsInView();
    void ShowHovered(const QPointF& where, bool entered);
    std::size_t FirstPointFrom(double x) const;

    QLineSeries* series_;
    // The labels of the points in view: a series labels every point it holds, in view or not,
    // which over a long history takes longer than everything else the window does.
    QLineSeries* labels_;
    QCategoryAxis* axisX_;
    QValueAxis* axisY_;
    std::vector<ChartPoint> points_;
    bool panning_ = false;
    double lastPanX_ = 0;
};
