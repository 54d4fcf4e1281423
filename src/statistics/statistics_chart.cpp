#include "statistics/statistics_chart.h"

#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>

#include "platform/components.h"
#include "platform/qt_text.h"

namespace {
constexpr int kPointsPerPage = 50;
constexpr int kBackWall = 0xE3F9FB;
}  // namespace

TStatisticsChart::TStatisticsChart(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(platform::BgrToQColor(platform::kGridBackground));
    chart->setPlotAreaBackgroundBrush(platform::BgrToQColor(kBackWall));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleBrush(Qt::darkBlue);
    chart->setMargins(QMargins(2, 2, 2, 2));
    series_ = new QLineSeries(chart);
    series_->setColor(Qt::red);
    series_->setPointsVisible(true);
    series_->setPointLabelsVisible(true);
    series_->setPointLabelsFormat(QStringLiteral("@yPoint"));
    series_->setPointLabelsClipping(true);
    chart->addSeries(series_);
    axisX_ = new QValueAxis(chart);
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_ = new QValueAxis(chart);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    setChart(chart);
    setRubberBand(QChartView::HorizontalRubberBand);
}

void TStatisticsChart::ShowPoints(const QString& title, const std::vector<ChartPoint>& points) {
    QList<QPointF> values;
    values.reserve(static_cast<qsizetype>(points.size()));
    int lowest = 0;
    int highest = 1;
    for (const ChartPoint& point : points) {
        values.append(QPointF(point.x, point.y));
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
    }
    series_->replace(values);
    chart()->setTitle(title);
    chart()->zoomReset();
    const int first = points.empty() ? 0 : points.front().x;
    axisX_->setRange(first, first + kPointsPerPage - 1);
    axisY_->setRange(lowest, highest + 1);
    axisY_->applyNiceNumbers();
}

int TStatisticsChart::PointCount() const { return static_cast<int>(series_->count()); }

QString TStatisticsChart::Title() const { return chart()->title(); }

void TStatisticsChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        panning_ = true;
        lastPanX_ = event->position().x();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void TStatisticsChart::mouseMoveEvent(QMouseEvent* event) {
    if (panning_) {
        chart()->scroll(lastPanX_ - event->position().x(), 0);
        lastPanX_ = event->position().x();
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void TStatisticsChart::mouseReleaseEvent(QMouseEvent* event) {
    if (panning_ && event->button() == Qt::RightButton) {
        panning_ = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}
