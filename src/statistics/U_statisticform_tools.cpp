// The statistics window's tools: print, zoom, colours and fonts, exports, stay on top, help, exit.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/ini_file.h"
#include "core/statistics/grid_tools.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/desktop_links.h"
#include "platform/dialogs.h"
#include "platform/grid_export.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"
#include "statistics/U_statisticform.h"
#include "statistics/statistics_grid.h"

using platform::Named;
using platform::ToQString;

namespace {
using platform::kMaroon;

// Index of "White" in kColourItems, where "Default" is item 0 and Black to White fill items 1 to
// 16. BuildToolStrip and BtnUndoClick both select it, so after a build or an undo the list shows
// White, which matches the white background that undo gives every grid.
constexpr int kWhiteItem = 16;

// One item of the colour list. The name becomes the item's caption, and the colour is stored as
// the item's data, which RzColorComboBox1Change reads back with value<QColor>().
struct NamedColour {
    const char* name;
    QColor colour;
};

// "Default" (the grids' design background) and the sixteen basic colours.
const NamedColour kColourItems[] = {
    {"Default", platform::BgrToQColor(platform::kGridBackground)},
    {"Black", QColor(0x00, 0x00, 0x00)},
    {"Maroon", QColor(0x80, 0x00, 0x00)},
    {"Green", QColor(0x00, 0x80, 0x00)},
    {"Olive", QColor(0x80, 0x80, 0x00)},
    {"Navy", QColor(0x00, 0x00, 0x80)},
    {"Purple", QColor(0x80, 0x00, 0x80)},
    {"Teal", QColor(0x00, 0x80, 0x80)},
    {"Gray", QColor(0x80, 0x80, 0x80)},
    {"Silver", QColor(0xC0, 0xC0, 0xC0)},
    {"Red", QColor(0xFF, 0x00, 0x00)},
    {"Lime", QColor(0x00, 0xFF, 0x00)},
    {"Yellow", QColor(0xFF, 0xFF, 0x00)},
    {"Blue", QColor(0x00, 0x00, 0xFF)},
    {"Fuchsia", QColor(0xFF, 0x00, 0xFF)},
    {"Aqua", QColor(0x00, 0xFF, 0xFF)},
    {"White", QColor(0xFF, 0xFF, 0xFF)},
};

// Makes a text-only strip button that stretches to the strip's width at a fixed height. The caller
// still has to add it to a layout and connect it.
QToolButton* StripButton(QWidget* parent, const char* objectName, const char* caption) {
    auto* button = Named(new QToolButton(parent), objectName);
    button->setText(QString::fromLatin1(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// Works on a copy of the palette and assigns it back, because changing palette() in place has no
// effect on the widget. The Base role is the colour the view fills its cell area with.
void SetBackground(QTableView* grid, const QColor& colour) {
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, colour);
    grid->setPalette(palette);
}

// Only the family changes on the copied font, so the point size set by zooming survives a change
// of family.
void SetFontFamily(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

// The texts of the printed page's heading and footer, from the lottery's settings.
std::string LotterySetting(const char* key) {
    // The settings file is opened again on every call. PaintPrintout calls this twice each time it
    // paints.
    const IniFile settings(g_sLotteryDir + "Current_Set.ini");
    return settings.ReadString("LotteryParam", key, "");
}

}  // namespace

// Builds the right-hand column from top to bottom: Print, Zoom In, Zoom Out, Undo, Save with its
// export menu, the colour list, Help and Exit. A stretch at the end keeps them packed at the top.
// The order of the calls below is the order on screen.
QWidget* TstatisticForm::BuildToolStrip() {
    auto* strip = Named(new QWidget(this), "rightRzPanel");
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button runs its member handler through platform::RunGuarded, so a handler never runs
    // bare from the click signal.
    const auto add = [&](const char* name, const char* caption, void (TstatisticForm::*handler)()) {
        QToolButton* button = StripButton(strip, name, caption);
        connect(button, &QToolButton::clicked, this,
                [this, handler] { platform::RunGuarded(this, [this, handler] { (this->*handler)(); }); });
        layout->addWidget(button);
        return button;
    };
    add("BtnPrint", "Print", &TstatisticForm::BtnPrintClick);
    add("BtnInsertRecord", "Zoom In", &TstatisticForm::BtnInsertRecordClick);
    add("BtnDeleteRecord", "Zoom Out", &TstatisticForm::BtnDeleteRecordClick);
    add("BtnUndo", "Undo", &TstatisticForm::BtnUndoClick);
    // The Save button below uses this menu as its drop-down, so it must exist before addExport
    // fills it.
    editPopupMenu = Named(new QMenu(this), "editPopupMenu");
    const auto addExport = [this](const char* name, const char* caption, void (TstatisticForm::*handler)()) {
        QAction* item = editPopupMenu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this,
                [this, handler] { platform::RunGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    addExport("SaveGridToHtmlH1", "Save To Html", &TstatisticForm::SaveGridToHtmlH1Click);
    addExport("SaveGridToTxtT1", "Save To Txt", &TstatisticForm::SaveGridToTxtT1Click);
    addExport("SaveToExcel1", "Save To Excel", &TstatisticForm::SaveToExcel1Click);
    QToolButton* save = StripButton(strip, "BtnSave", "Save");
    save->setMenu(editPopupMenu);
    // InstantPopup makes a click open the menu at once, because the Save button has no action of
    // its own.
    save->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(save);
    RzColorComboBox1 = Named(new QComboBox(strip), "RzColorComboBox1");
    // Each item gets a 12×12 swatch of its colour as its icon, and the QColor itself as its data.
    for (const NamedColour& item : kColourItems) {
        QPixmap swatch(12, 12);
        swatch.fill(item.colour);
        RzColorComboBox1->addItem(QIcon(swatch), QString::fromLatin1(item.name), item.colour);
    }
    RzColorComboBox1->setCurrentIndex(kWhiteItem);
    QPalette palette = RzColorComboBox1->palette();
    palette.setColor(QPalette::Base, platform::BgrToQColor(platform::kGridBackground));
    RzColorComboBox1->setPalette(palette);
    // The list uses activated rather than currentIndexChanged, so only a user's choice recolours
    // the grids. The setCurrentIndex calls here and in BtnUndoClick do not.
    connect(RzColorComboBox1, &QComboBox::activated, this, &TstatisticForm::RzColorComboBox1Change);
    layout->addWidget(RzColorComboBox1);
    add("BtnHelp", "Help", &TstatisticForm::BtnHelpClick);
    add("BtnExit", "Exit", &TstatisticForm::BtnExitClick);
    layout->addStretch(1);
    // The buttons never take focus, so clicking one leaves focus on the grid the user was in.
    // ExportGrid depends on that, because it picks the grid to export from focusWidget().
    for (QToolButton* button : strip->findChildren<QToolButton*>()) button->setFocusPolicy(Qt::NoFocus);
    strip->setFixedWidth(92);
    return strip;
}

// Collects the page grids and then the summary grids, skipping nullptr entries. Zoom, undo,
// colour, font and export all work on this list.
std::vector<QTableView*> TstatisticForm::Grids() const {
    std::vector<QTableView*> grids;
    for (const auto* list : {&pageGrids, &summaryGrids})
        for (QTableView* grid : *list)
            if (grid) grids.push_back(grid);
    return grids;
}

// Sets the body to the shared size and derives the row height from the new font's metrics plus 4
// pixels, so rows follow the zoom. The header takes its own size from titleFontSizes_, or the
// design size when the grid has no entry yet.
void TstatisticForm::ApplyGridFontSize(QTableView* grid, int size) {
    // A font cannot be smaller than one point; the zoom steps still count from the size they reached.
    QFont font = grid->font();
    font.setPointSize(std::max(size, 1));
    grid->setFont(font);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    const auto title = titleFontSizes_.find(grid);
    QFont titleFont = grid->horizontalHeader()->font();
    titleFont.setPointSize(std::max(title == titleFontSizes_.end() ? kGridDesignFontSize : title->second, 1));
    grid->horizontalHeader()->setFont(titleFont);
}

// When gridFontSize_ is already above kLargestZoomedFontSize, this returns without change in both
// directions. Otherwise the one body size steps, and each grid's title size steps from its own
// stored value.
void TstatisticForm::ZoomGrids(bool zoomIn) {
    if (gridFontSize_ > kLargestZoomedFontSize) return;
    gridFontSize_ = ZoomedFontSize(gridFontSize_, zoomIn);
    for (QTableView* grid : Grids()) {
        // try_emplace adds the design size only for a grid that has no entry yet. An existing
        // title size is kept and stepped from where it is.
        int& titleSize = titleFontSizes_.try_emplace(grid, kGridDesignFontSize).first->second;
        titleSize = ZoomedFontSize(titleSize, zoomIn);
        ApplyGridFontSize(grid, gridFontSize_);
    }
    FitColumnsToFonts();
}

void TstatisticForm::BtnInsertRecordClick() { ZoomGrids(true); }
void TstatisticForm::BtnDeleteRecordClick() { ZoomGrids(false); }

// Goes back to the design state: the application's default font family, the design size for body
// and titles, and a white background, with both lists reset to match.
void TstatisticForm::BtnUndoClick() {
    const QString family = QFont().family();
    gridFontSize_ = kGridDesignFontSize;
    for (QTableView* grid : Grids()) {
        titleFontSizes_[grid] = kGridDesignFontSize;
        SetFontFamily(grid, family);
        SetFontFamily(grid->horizontalHeader(), family);
        ApplyGridFontSize(grid, gridFontSize_);
        SetBackground(grid, Qt::white);
    }
    RzFontComboBox1->setCurrentFont(QFont());
    RzColorComboBox1->setCurrentIndex(kWhiteItem);
    FitColumnsToFonts();
}

// Takes the colour stored on the chosen item; "Default" gives the grids' design background. It
// also reapplies the font list's family to each grid it recolours, and grids with no model or no
// columns are skipped.
void TstatisticForm::RzColorComboBox1Change() {
    const QColor colour = RzColorComboBox1->currentData().value<QColor>();
    for (QTableView* grid : Grids()) {
        // A grid without columns keeps its background.
        if (!grid->model() || grid->model()->columnCount() == 0) continue;
        SetFontFamily(grid, RzFontComboBox1->currentFont().family());
        SetBackground(grid, colour);
    }
    FitColumnsToFonts();
}

// The family goes to both the cells and the column titles, and each keeps its own point size.
void TstatisticForm::RzFontComboBox1Change() {
    const QString family = RzFontComboBox1->currentFont().family();
    for (QTableView* grid : Grids()) {
        SetFontFamily(grid, family);
        SetFontFamily(grid->horizontalHeader(), family);
    }
    FitColumnsToFonts();
}

// Exports the focused widget when it is one of this window's page or summary grids. Otherwise it
// exports the current tab's page grid, which is nullptr on page kHitsSkipPage.
QTableView* TstatisticForm::ExportGrid() const {
    const std::vector<QTableView*> grids = Grids();
    if (auto* focused = qobject_cast<QTableView*>(focusWidget()))
        if (std::find(grids.begin(), grids.end(), focused) != grids.end()) return focused;
    // What the user looks at; the Hits && Skip page has no grid.
    return pageGrids[static_cast<std::size_t>(RzPageControl->currentIndex())];
}

// The type follows its callers: 1 is text, 2 is Excel and 3 is HTML. With no grid, no model or
// zero rows, a tip is shown and nothing is written.
void TstatisticForm::ExportGridAs(int type) {
    QTableView* grid = ExportGrid();
    if (!grid || !grid->model() || grid->model()->rowCount() == 0) {
        platform::MessageBox(this, QStringLiteral("There are no rows to save."), QStringLiteral("Tip"));
        return;
    }
    platform::ExportGridToFile(grid, true, type);
}

void TstatisticForm::SaveGridToHtmlH1Click() { ExportGridAs(3); }
void TstatisticForm::SaveGridToTxtT1Click() { ExportGridAs(1); }
void TstatisticForm::SaveToExcel1Click() { ExportGridAs(2); }

// Returns early when the flag already matches, so an unchanged setting does not hide and reshow
// the window.
void TstatisticForm::SetStayOnTop(bool onTop) {
    if (onTop == windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) show();  // changing the flags hides the window
}

void TstatisticForm::stayRzCheckBoxClick() { SetStayOnTop(stayRzCheckBox->isChecked()); }

void TstatisticForm::BtnHelpClick() {
    const QString manual = ToQString(g_sAppDir + "Manual.Chm");
    if (!QFileInfo::exists(manual)) {
        platform::MessageBox(this, QStringLiteral("The help file Manual.Chm is not in the program folder."),
                             QStringLiteral("Help"), platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    platform::OpenUrl(this, QUrl::fromLocalFile(manual));
}

void TstatisticForm::BtnExitClick() { close(); }

// Stay-on-top is cleared before the preview opens, but stayRzCheckBox keeps its tick. The title
// turns the tab text's "&&" into one "&" before adding it. A page without a page grid prints
// nothing.
void TstatisticForm::BtnPrintClick() {
    SetStayOnTop(false);
    const int page = RzPageControl->currentIndex();
    QTableView* grid = pageGrids[static_cast<std::size_t>(page)];
    if (!grid) return;
    const QString title = ToQString(g_sLotteryName) + QStringLiteral(": ") +
                          RzPageControl->tabText(page).replace(QStringLiteral("&&"), QStringLiteral("&")) +
                          QStringLiteral(" Analysis Report");
    QPrinter printer;
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintDBGridEh"));
    preview.setWindowTitle(title);
    // paintRequested can fire more than once while the preview is open, for example when it first
    // renders and again to print. PaintPrintout therefore redraws everything from the grid on each
    // call. The captured grid pointer is used only while the modal preview runs.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, grid, title](QPrinter* target) { PaintPrintout(target, grid, title); });
    platform::ShowModal(&preview);
}

// Every page gets the program heading in maroon, the column title row, as many rows as fit, and a
// footer with the website on the left and the time and date on the right. The report title appears
// on the first page only.
void TstatisticForm::PaintPrintout(QPrinter* printer, QTableView* grid, const QString& title) {
    QPainter painter(printer);
    // With the painter's origin at the printable area, the area is taken as starting at 0,0 and
    // only its size is used.
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRectF area(0, 0, page.width(), page.height());
    QFont font(QStringLiteral("Arial"), 9);
    painter.setFont(font);
    const QFontMetricsF metrics(font, printer);
    const double line = metrics.height() * 1.3;
    const QString header = ToQString(LotterySetting("ProgramName")) + QStringLiteral(" - Lottery Software");
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = locale.toString(now.time(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.date(), QLocale::ShortFormat);
    const QString website = ToQString(LotterySetting("Websiteurl"));

    const QAbstractItemModel* model = grid->model();
    std::vector<int> columns;
    for (int column = 0; model && column < model->columnCount(); ++column)
        if (!grid->isColumnHidden(column)) columns.push_back(column);
    std::vector<double> widths;
    for (int column : columns) {
        double width = metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString());
        // Only the first 200 rows set a column's width. The width is the widest of the title and
        // those cells, plus two average character widths. For example, a 40 px title, a 55 px
        // widest cell and a 6 px average character give 67 px.
        for (int row = 0; row < std::min(model->rowCount(), 200); ++row)
            width = std::max(width, metrics.horizontalAdvance(model->index(row, column).data().toString()));
        widths.push_back(width + metrics.averageCharWidth() * 2);
    }

    int row = 0;
    const int rows = model ? model->rowCount() : 0;
    bool firstPage = true;
    // The do/while prints at least one page, even when there is no model or no rows.
    do {
        if (!firstPage) printer->newPage();
        double y = 0;
        painter.setPen(platform::BgrToQColor(kMaroon));
        painter.drawText(QRectF(0, y, area.width(), line), Qt::AlignHCenter, header);
        y += line;
        painter.setPen(Qt::black);
        if (firstPage) {
            painter.drawText(QRectF(0, y, area.width(), line * 1.5), Qt::AlignHCenter, title);
            y += line * 1.5;
        }
        const auto drawRow = [&](const std::function<QString(int)>& cell) {
            double x = 0;
            // Columns stop once x reaches the page width. Columns past the edge are left off, not
            // carried onto another page.
            for (std::size_t i = 0; i < columns.size() && x < area.width(); ++i) {
                painter.drawText(QRectF(x, y, widths[i], line), Qt::AlignLeft | Qt::AlignVCenter,
                                 cell(columns[i]));
                x += widths[i];
            }
            y += line;
        };
        drawRow([&](int column) {
            return model ? model->headerData(column, Qt::Horizontal).toString() : QString();
        });
        // A row is drawn only while it and the footer line both fit. With a height of 1000 and a
        // line of 20, rows start only while y is below 960.
        while (row < rows && y + 2 * line < area.height()) {
            drawRow([&](int column) { return model->index(row, column).data().toString(); });
            ++row;
        }
        painter.drawText(QRectF(0, area.height() - line, area.width(), line), Qt::AlignLeft, website);
        painter.drawText(QRectF(0, area.height() - line, area.width(), line), Qt::AlignRight, stamp);
        // row carries over between passes, so each new page goes on from the first row not yet
        // printed and repeats the heading and the column titles.
        firstPage = false;
    } while (row < rows);
}
