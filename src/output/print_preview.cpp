/*
 * Lays out the print file's pages on screen in printer coordinates. PageSizeOf gives the columns
 * and lines that fit on a page in PrintFont, and DrawPrintPage writes a page's lines from its
 * top-left corner. PrintPageView stacks every page in one tall column, scaled from printer pixels
 * to screen pixels by the zoom, and it reads through the page index only the pages it paints. It
 * also keeps the current page in step with scrolling. TPrintPreview wraps the view with a toolbar
 * for fitting, zooming, paging and printing, plus an editable page number.
 */
#include "output/print_preview.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

using platform::Named;

namespace {

constexpr double kGap = 12;  // view pixels around the pages
constexpr double kZoomStep = 1.25;
// Zoom stays between 5% and 800%, whether set by fitting or by the zoom buttons.
constexpr double kLeastZoom = 0.05;
constexpr double kMostZoom = 8;
// The scroll bar counts in steps of several pixels where the pages are taller than it can count.
constexpr double kMostScrollSteps = 1 << 30;

// Gives PrintFont a size in printer pixels, so text drawn under the view's scaling keeps its
// printed size. Example: a 10-point font at 600 dpi gives 10 × 600 / 72 ≈ 83.3, rounded to 83; a
// font set in pixels keeps its size, never below 1.
QFont PrinterPixelFont(QPrinter* printer) {
    QFont font = PrintFont();
    const double pixels =
        font.pointSizeF() > 0 ? font.pointSizeF() * printer->resolution() / 72.0 : font.pixelSize();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

}  // namespace

QFont PrintFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

PrintPageSize PageSizeOf(QPrinter* printer) {
    const QFontMetricsF metrics(PrintFont(), printer);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    // A page holds as many characters as whole '0' advances fit across and as many lines as whole
    // line spacings fit down, each at least 1. Example: a 4800-pixel page width with 50-pixel
    // digits gives 96 columns.
    return {std::max(1, static_cast<int>(page.width() / metrics.horizontalAdvance(QLatin1Char('0')))),
            std::max(1, static_cast<int>(page.height() / metrics.lineSpacing()))};
}

void DrawPrintPage(QPainter& painter, const QFontMetricsF& metrics, const std::vector<std::string>& lines) {
    // The first baseline sits one ascent down, so the first line's top is at 0.
    qreal baseline = metrics.ascent();
    for (const std::string& line : lines) {
        painter.drawText(QPointF(0, baseline), platform::ToQString(line));
        baseline += metrics.lineSpacing();
    }
}

// paper_ is the whole sheet, and printed_ is the printable area shifted so the sheet's top-left is
// 0,0. Both metrics_ and font_ are in printer pixels, for the scaled painter in DrawPage.
PrintPageView::PrintPageView(QPrinter* printer, const PrintPageIndex& pages, QWidget* parent)
    : QAbstractScrollArea(parent),
      pages_(pages),
      paper_(printer->paperRect(QPrinter::DevicePixel)),
      printed_(printer->pageRect(QPrinter::DevicePixel).translated(-paper_.topLeft())),
      printerDpi_(printer->resolution()),
      metrics_(PrintFont(), printer),
      font_(PrinterPixelFont(printer)) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
}

// Converts printer pixels to view pixels. Example: zoom 1, a 96-dpi screen and a 600-dpi printer
// give 0.16, so a 6600-pixel sheet is drawn 1056 pixels tall.
double PrintPageView::Scale() const { return zoom_ * logicalDpiY() / printerDpi_; }

// Distance from one page top to the next: the scaled sheet plus one gap, so 1056 + 12 = 1068 in
// the example above.
double PrintPageView::Stride() const { return paper_.height() * Scale() + kGap; }

double PrintPageView::Offset() const { return verticalScrollBar()->value() * unit_; }

// Width fits the sheet between the side gaps, and Page takes the smaller of the width and height
// fits. Example: an 800-pixel view and a 5100-pixel sheet at 0.16 give (800 − 24) / 816 ≈ 0.95.
void PrintPageView::SetFit(Fit fit) {
    fit_ = fit;
    if (fit_ == Fit::Free) return;
    const double dpiScale = logicalDpiY() / printerDpi_;
    const double toWidth = (viewport()->width() - 2 * kGap) / (paper_.width() * dpiScale);
    const double toPage = (viewport()->height() - 2 * kGap) / (paper_.height() * dpiScale);
    const double zoom = fit_ == Fit::Width ? toWidth : std::min(toWidth, toPage);
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    UpdateScrollBars();
    ShowPage(currentPage_);
}

void PrintPageView::Zoom(double factor) {
    // A manual zoom drops the fit mode, so later resizes keep this zoom.
    fit_ = Fit::Free;
    zoom_ = std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
    UpdateScrollBars();
    ShowPage(currentPage_);
}

void PrintPageView::UpdateScrollBars() {
    // One top gap, plus one stride per page; each stride already carries the gap below its page.
    const double height = kGap + static_cast<double>(pageCount()) * Stride();
    // unit_ grows just enough to keep the range under 2^30 steps. Example: ten million pages of
    // 1068 pixels need about 1.07e10 pixels, giving unit_ 10; up to a million pages it stays 1.
    unit_ = std::max(1.0, std::ceil(height / kMostScrollSteps));
    const double hidden = std::max(0.0, height - viewport()->height());
    verticalScrollBar()->setRange(0, static_cast<int>(std::ceil(hidden / unit_)));
    verticalScrollBar()->setPageStep(std::max(1, static_cast<int>(viewport()->height() / unit_)));
    const double width = paper_.width() * Scale() + 2 * kGap;
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(width - viewport()->width()))));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void PrintPageView::ShowPage(std::uint64_t page) {
    if (pageCount() == 0) return;
    // Pages past the end go to the last one; with no pages nothing changes.
    currentPage_ = std::min(page, pageCount() - 1);
    // scrolling_ stops FollowScroll from picking a page from the view's middle. The value then
    // puts the chosen page's top kGap below the view's top.
    scrolling_ = true;
    verticalScrollBar()->setValue(static_cast<int>(static_cast<double>(currentPage_) * Stride() / unit_));
    scrolling_ = false;
    viewport()->update();
    emit currentPageChanged();
}

void PrintPageView::FollowScroll() {
    if (scrolling_ || pageCount() == 0) return;
    const double middle = Offset() + viewport()->height() / 2.0;
    // The current page is the one whose stride holds the view's middle, less half a gap. Example:
    // offset 0 and a 600-pixel view give (300 − 6) / 1068, which is page 0.
    const auto page = static_cast<std::uint64_t>(std::max(0.0, (middle - kGap / 2) / Stride()));
    currentPage_ = std::min(page, pageCount() - 1);
    emit currentPageChanged();
}

void PrintPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A fit mode refits on resize, which also resets the scroll bars.
    if (fit_ == Fit::Free) {
        UpdateScrollBars();
    } else {
        SetFit(fit_);
    }
}

void PrintPageView::scrollContentsBy(int, int) {
    FollowScroll();
    viewport()->update();
}

void PrintPageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
            ShowPage(currentPage_ + 1);
            break;
        case Qt::Key_PageUp:
            ShowPage(currentPage_ > 0 ? currentPage_ - 1 : 0);
            break;
        case Qt::Key_Home:
            ShowPage(0);
            break;
        case Qt::Key_End:
            ShowPage(pageCount() - 1);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void PrintPageView::paintEvent(QPaintEvent*) {
    // After a read failure nothing more is painted, so the error shows once.
    if (pageCount() == 0 || failed_) return;
    QPainter painter(viewport());
    const double top = Offset() - kGap;
    const double stride = Stride();
    // Only pages from the one at the top edge to the one at the bottom edge are read and drawn.
    const auto first = static_cast<std::uint64_t>(std::max(0.0, top / stride));
    const auto last =
        std::min(pageCount() - 1, static_cast<std::uint64_t>((top + viewport()->height()) / stride));
    // drawn replaces shown_ at the end, so only the last paint's pages stay in memory.
    std::map<std::uint64_t, std::vector<std::string>> drawn;
    try {
        for (std::uint64_t page = first; page <= last; ++page)
            DrawPage(painter, page, PageLines(page, drawn));
    } catch (const std::exception& e) {
        // The print file went away under the preview: say so once, after this paint.
        failed_ = true;
        // The message box is queued to run after this paint event returns, not inside it.
        QMetaObject::invokeMethod(
            this,
            [this, text = QString::fromUtf8(e.what())] {
                platform::MessageBox(window(), text, platform::ApplicationTitle(), platform::Buttons::Ok,
                                     platform::Icon::Error);
            },
            Qt::QueuedConnection);
    }
    shown_ = std::move(drawn);
}

// A page drawn a moment ago is not read again.
const std::vector<std::string>& PrintPageView::PageLines(
    std::uint64_t page, std::map<std::uint64_t, std::vector<std::string>>& drawn) {
    const auto shown = shown_.find(page);
    // Kept lines are moved into this paint's map; the emptied entry goes when shown_ is replaced.
    if (shown != shown_.end()) return drawn[page] = std::move(shown->second);
    return drawn[page] = pages_.Page(page);
}

void PrintPageView::DrawPage(QPainter& painter, std::uint64_t page,
                             const std::vector<std::string>& lines) const {
    const double scale = Scale();
    const double width = paper_.width() * scale;
    // The sheet is centred when narrower than the view, otherwise kept kGap from the left, then
    // shifted by the horizontal scroll.
    const double left = std::max(kGap, (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
    const QRectF paper(left, kGap + static_cast<double>(page) * Stride() - Offset(), width,
                       paper_.height() * scale);
    painter.fillRect(paper.translated(2, 2), palette().shadow());
    painter.fillRect(paper, Qt::white);
    painter.save();
    // From here the painter works in printer pixels, clipped to the printable area with its corner
    // as origin, as DrawPrintPage expects.
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(printed_);
    painter.translate(printed_.topLeft());
    painter.setFont(font_);
    painter.setPen(Qt::black);
    DrawPrintPage(painter, metrics_, lines);
    painter.restore();
}

TPrintPreview::TPrintPreview(QPrinter* printer, const PrintPageIndex& pages,
                             std::function<bool(QWidget*)> print, QWidget* owner)
    : QDialog(owner), print_(std::move(print)) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    layout->addWidget(tools);
    View = Named(new PrintPageView(printer, pages, this), "PrintPageView");
    layout->addWidget(View, 1);

    tools->addAction(AddAction("FitWidth", QStringLiteral("Width"), QStringLiteral("Fit the page width"),
                               [this] { View->SetFit(PrintPageView::Fit::Width); }));
    tools->addAction(AddAction("FitPage", QStringLiteral("Page"), QStringLiteral("Fit the whole page"),
                               [this] { View->SetFit(PrintPageView::Fit::Page); }));
    tools->addAction(AddAction("ZoomIn", QStringLiteral("Zoom +"), QStringLiteral("Zoom in"),
                               [this] { View->Zoom(kZoomStep); }));
    tools->addAction(AddAction("ZoomOut", QStringLiteral("Zoom -"), QStringLiteral("Zoom out"),
                               [this] { View->Zoom(1 / kZoomStep); }));
    tools->addSeparator();
    tools->addAction(AddAction("FirstPage", QStringLiteral("First"), QStringLiteral("First page"),
                               [this] { View->ShowPage(0); }));
    tools->addAction(
        AddAction("PreviousPage", QStringLiteral("Previous"), QStringLiteral("Previous page"), [this] {
            if (View->currentPage() > 0) View->ShowPage(View->currentPage() - 1);
        }));
    PageEdit = Named(new QLineEdit(tools), "PageEdit");
    // Only numbers from 1 up can be typed; an empty field reads as 0 in GoToTypedPage.
    PageEdit->setValidator(new QIntValidator(1, std::numeric_limits<int>::max(), PageEdit));
    PageEdit->setAlignment(Qt::AlignRight);
    PageCountLabel = Named(new QLabel(tools), "PageCountLabel");
    PageCountLabel->setText(
        QStringLiteral(" / %1 ").arg(QLocale().toString(static_cast<qulonglong>(pages.count()))));
    // The field is as wide as the " / N " label text plus 12, so it has room for any page number
    // up to the count.
    PageEdit->setFixedWidth(PageEdit->fontMetrics().horizontalAdvance(PageCountLabel->text()) + 12);
    tools->addWidget(PageEdit);
    tools->addWidget(PageCountLabel);
    tools->addAction(AddAction("NextPage", QStringLiteral("Next"), QStringLiteral("Next page"),
                               [this] { View->ShowPage(View->currentPage() + 1); }));
    tools->addAction(AddAction("LastPage", QStringLiteral("Last"), QStringLiteral("Last page"), [this] {
        if (View->pageCount() > 0) View->ShowPage(View->pageCount() - 1);
    }));
    tools->addSeparator();
    tools->addAction(
        AddAction("PrintAction", QStringLiteral("Print"), QStringLiteral("Print every page"), [this] {
            // The preview closes only when print_ returns true.
            if (print_(this)) accept();
        }));

    connect(View, &PrintPageView::currentPageChanged, this, &TPrintPreview::ShowCurrentPage);
    connect(PageEdit, &QLineEdit::editingFinished, this, &TPrintPreview::GoToTypedPage);
    ShowCurrentPage();
    View->setFocus();
}

QAction* TPrintPreview::AddAction(const char* name, const QString& caption, const QString& hint,
                                  const std::function<void()>& run) {
    auto* action = Named(new QAction(caption, this), name);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void TPrintPreview::ShowCurrentPage() {
    PageEdit->setText(View->pageCount() == 0 ? QString() : QString::number(View->currentPage() + 1));
}

void TPrintPreview::GoToTypedPage() {
    const qulonglong typed = PageEdit->text().toULongLong();
    // Zero is ignored, and ShowPage clamps larger numbers. The field is then rewritten with the
    // page actually shown. Example: 250 typed with 120 pages shows 120.
    if (typed > 0) View->ShowPage(typed - 1);
    ShowCurrentPage();
}
