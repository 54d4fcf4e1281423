/*
 * Plots one line of points, each with an x, a y and a key label, and shows kPointsPerPage x units
 * at a time with the keys as categories along the x axis. ShowPoints replaces the data and returns
 * to page 0. Every change of the x range, whether from PageUp and PageDown, a rubber-band zoom or
 * a right-button drag, runs LabelPointsInView, which rebuilds the keys and the value labels for
 * the points in view. Hovering shows the nearest point's key and value. The lookups use
 * lower_bound, so points_ must be sorted by rising x.
 */
#include "statistics/statistics_chart.h"

#include <QCategoryAxis>
#include <QCursor>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/chart_axes.h"
#include "platform/components.h"
#include "platform/qt_text.h"

namespace {
// Given in BGR order, like kGridBackground, and converted by BgrToQColor.
constexpr int kBackWall = 0xE3F9FB;
constexpr int kKeyFontPoints = 7;
}  // namespace

TStatisticsChart::TStatisticsChart(QColor pointColour, QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->legend()->hide();
    // No animation: an axis whose labels change while its range animates brings the chart down.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(platform::BgrToQColor(platform::kGridBackground));
    chart->setPlotAreaBackgroundBrush(platform::BgrToQColor(kBackWall));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleBrush(Qt::darkBlue);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Added first, so the series of all points lies above it and takes the hovering.
    labels_ = new QLineSeries(chart);
    labels_->setPen(Qt::NoPen);
    labels_->setPointLabelsVisible(true);
    labels_->setPointLabelsFormat(QStringLiteral("@yPoint"));
    labels_->setPointLabelsClipping(true);
    chart->addSeries(labels_);
    series_ = new QLineSeries(chart);
    series_->setColor(pointColour);
    series_->setPointsVisible(true);
    chart->addSeries(series_);
    axisX_ = new QCategoryAxis(chart);
    // With labels on the value, each key sits under its own point rather than between category
    // bounds.
    axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisX_->setLabelsAngle(-90);
    axisX_->setTruncateLabels(false);  // the axis elides upright keys to nothing
    QFont keyFont = axisX_->labelsFont();
    keyFont.setPointSize(kKeyFontPoints);
    axisX_->setLabelsFont(keyFont);
    axisY_ = new QValueAxis(chart);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    platform::SetWholeNumberRange(axisY_, 0, 0);  // a chart without points reads 0 and 1
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {labels_, series_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    setChart(chart);
    setRubberBand(QChartView::HorizontalRubberBand);
    setFocusPolicy(Qt::StrongFocus);
    // Every x range change relabels the axis, including the ones made by ShowPage and by
    // scrolling.
    connect(axisX_, &QValueAxis::rangeChanged, this, &TStatisticsChart::LabelPointsInView);
    connect(series_, &QLineSeries::hovered, this, &TStatisticsChart::ShowHovered);
    ShowPage(0);
}

// Sets the y range from the lowest value or 0, whichever is smaller, to the highest value or 1,
// whichever is larger. Values 3, 7 and 2 give 0 to 7; all zeros give 0 to 1. zoomReset undoes any
// rubber-band zoom before page 0 is shown.
void TStatisticsChart::ShowPoints(const QString& title, const std::vector<ChartPoint>& points) {
    points_ = points;
    // One replace: appending point by point re-lays the whole series out at every point.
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
    platform::SetWholeNumberRange(axisY_, lowest, highest);
    ShowPage(0);
    LabelPointsInView();  // the range may be unchanged while the points are new
}

int TStatisticsChart::PointCount() const { return static_cast<int>(series_->count()); }

QString TStatisticsChart::Title() const { return chart()->title(); }

// Rounds up, so 2×kPointsPerPage+1 points make 3 pages, and no points still count as 1 page.
int TStatisticsChart::PageCount() const {
    return std::max<int>(1, static_cast<int>((points_.size() + kPointsPerPage - 1) / kPointsPerPage));
}

// Finds the index of the first point at or past the left edge and divides it by the page size. The
// page is clamped to the last one when the edge lies beyond every point.
int TStatisticsChart::Page() const {
    const auto first = static_cast<int>(FirstPointFrom(axisX_->min()));
    return std::min(first / kPointsPerPage, PageCount() - 1);
}

// The page number is clamped, so PageUp on the first page stays there. The window starts half a
// unit before the page's first x and spans kPointsPerPage units.
void TStatisticsChart::ShowPage(int page) {
    page = std::clamp(page, 0, PageCount() - 1);
    const auto first = static_cast<std::size_t>(page) * kPointsPerPage;
    const double left = first < points_.size() ? points_[first].x : 0;
    axisX_->setRange(left - 0.5, left + kPointsPerPage - 0.5);
}

// Returns the index of the first point with x at or above the given value, or points_.size() when
// there is none.
std::size_t TStatisticsChart::FirstPointFrom(double x) const {
    const auto at = std::lower_bound(points_.begin(), points_.end(), x,
                                     [](const ChartPoint& point, double value) { return point.x < value; });
    return static_cast<std::size_t>(at - points_.begin());
}

void TStatisticsChart::LabelPointsInView() {
    // Removes every category and then restarts the axis at its minimum, so the first key's band
    // begins at the left edge.
    for (const QString& label : axisX_->categoriesLabels()) axisX_->remove(label);
    axisX_->setStartValue(axisX_->min());
    QStringList shown;
    QList<QPointF> values;
    for (std::size_t i = FirstPointFrom(axisX_->min()); i < points_.size() && points_[i].x <= axisX_->max();
         ++i) {
        // The axis keeps one category per label, so a repeated key gets trailing blanks.
        QString label = platform::ToQString(points_[i].label);
        while (shown.contains(label)) label += QLatin1Char(' ');
        shown << label;
        axisX_->append(label, points_[i].x);
        values.append(QPointF(points_[i].x, points_[i].y));
    }
    labels_->replace(values);
}

// Picks the first point at or right of the cursor, clamped to the last point, then steps back when
// the previous point is nearer. With points at x 4 and 5 and the cursor at 4.3, the search gives
// 5, but 0.3 is less than 0.7, so 4 is chosen.
void TStatisticsChart::ShowHovered(const QPointF& where, bool entered) {
    if (!entered || points_.empty()) {
        QToolTip::hideText();
        return;
    }
    std::size_t nearest = std::min(FirstPointFrom(where.x()), points_.size() - 1);
    if (nearest > 0 && where.x() - points_[nearest - 1].x < points_[nearest].x - where.x()) --nearest;
    const ChartPoint& point = points_[nearest];
    QToolTip::showText(QCursor::pos(),
                       platform::ToQString(point.label) + QStringLiteral(": ") + QString::number(point.y),
                       this);
}

void TStatisticsChart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        ShowPage(Page() + (event->key() == Qt::Key_PageDown ? 1 : -1));
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

// The right button pans by the horizontal pixel distance moved. The left button keeps the
// rubber-band zoom.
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
