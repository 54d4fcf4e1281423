#pragma once
#include <QAbstractScrollArea>
#include <QDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/output/ticket_print.h"

class QAction;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;

// What printing and the preview share: the print file is drawn in the desktop's fixed-width
// font, so that its columns stay aligned, one line under the other from the page's top left.
QFont PrintFont();
PrintPageSize PageSizeOf(QPrinter* printer);
void DrawPrintPage(QPainter& painter, const QFontMetricsF& metrics, const std::vector<std::string>& lines);

// The pages of the print file one under the other, as on paper. Only the pages in view are
// read and drawn, so a print of thousands of pages shows at once.
class PrintPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    PrintPageView(QPrinter* printer, const PrintPageIndex& pages, QWidget* parent);

    std::uint64_t pageCount() const { return pages_.count(); }
    // The page in the middle of the view (from 0).
    std::uint64_t currentPage() const { return currentPage_; }
    // Scrolls `page`'s top into view.
    void ShowPage(std::uint64_t page);

    enum class Fit { Width, Page, Free };
    void SetFit(Fit fit);
    void Zoom(double factor);

    // The pages the last paint drew, with their lines: what the user sees.
    const std::map<std::uint64_t, std::vector<std::string>>& shownPages() const { return shown_; }

signals:
    void currentPageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double Scale() const;   // view pixels per printer pixel
    double Stride() const;  // a page and the gap under it, in view pixels
    double Offset() const;  // the content's pixel at the view's top
    void UpdateScrollBars();
    void FollowScroll();
    void DrawPage(QPainter& painter, std::uint64_t page, const std::vector<std::string>& lines) const;
    const std::vector<std::string>& PageLines(std::uint64_t page,
                                              std::map<std::uint64_t, std::vector<std::string>>& drawn);

    const PrintPageIndex& pages_;
    const QRectF paper_;    // printer pixels
    const QRectF printed_;  // the printable part of the paper, printer pixels from the paper's corner
    const double printerDpi_;
    const QFontMetricsF metrics_;
    QFont font_;  // the print font in printer pixels
    Fit fit_ = Fit::Width;
    double zoom_ = 1;  // 1 shows the paper at its real size
    double unit_ = 1;  // view pixels per step of the vertical scroll bar
    bool scrolling_ = false;
    std::uint64_t currentPage_ = 0;
    std::map<std::uint64_t, std::vector<std::string>> shown_;
    bool failed_ = false;
};

// The print preview: the pages of the print file, paged through and zoomed, and printed from here.
class TPrintPreview : public QDialog {
    Q_OBJECT
public:
    // `print` prints the print file with `owner` as the window of its dialogs; true when it printed.
    TPrintPreview(QPrinter* printer, const PrintPageIndex& pages, std::function<bool(QWidget* owner)> print,
                  QWidget* owner);

    PrintPageView* View = nullptr;
    QLineEdit* PageEdit = nullptr;
    QLabel* PageCountLabel = nullptr;

private:
    QAction* AddAction(const char* name, const QString& caption, const QString& hint,
                       const std::function<void()>& run);
    void ShowCurrentPage();
    void GoToTypedPage();

    std::function<bool(QWidget*)> print_;
};
