#pragma once
#include <QChartView>
#include <QString>
#include <vector>

#include "core/statistics/column_statistics.h"

class QLineSeries;
class QValueAxis;

// The line chart of a clicked column: one red point per value, marked with its value, 50 points
// a page. Dragging with the left button zooms into the dragged span, with the right one pans.
class TStatisticsChart : public QChartView {
    Q_OBJECT
public:
    explicit TStatisticsChart(QWidget* parent = nullptr);

    void ShowPoints(const QString& title, const std::vector<ChartPoint>& points);
    int PointCount() const;
    QString Title() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLineSeries* series_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    bool panning_ = false;
    double lastPanX_ = 0;
};
