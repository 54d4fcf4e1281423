/*
 * Shows the statistics window: one tab per page in kPages, each filling a grid with a table
 * computed from the drawing history. The table covers the From/To drawings and the ticked "Contain
 * Position" boxes. All page grids share pageModel_, and all summary grids share summaryModel_, so
 * only the current page's data is held at any time. Control runs from showEvent (once) through
 * FormShow into RefreshStatistics, and then ShowPageTable, AdjustPageGrid and ColumnClick. Tab,
 * list, range and tick changes re-enter RefreshStatistics, which also sets g_sStatisticTable and
 * g_vContainPositions. The free functions at the end keep the single window in statisticForm and
 * move it to whichever window asked for it last.
 */
#include "statistics/U_statisticform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/exception.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/column_statistics.h"
#include "core/statistics/hits_skip_report.h"
#include "core/statistics/page_routines.h"
#include "platform/application.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/page_keys.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/current_history.h"
#include "statistics/statistics_chart.h"
#include "statistics/statistics_grid.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

// The one open statistics window, or null; the destructor resets it, and ShowStatisticsPage
// creates it.
TstatisticForm* statisticForm = nullptr;
// Table name of the page last refreshed; the Hits & Skip page has no table and leaves the previous
// name in place.
std::string g_sStatisticTable;
// Rebuilt from positionTicks_ at every refresh; ComputePage passes its size to the Drawings page
// and HitsSkipReport gets it whole.
std::vector<int> g_vContainPositions;

namespace {
using platform::kSkyBlue;
using platform::kWhite;

constexpr int kValueFocusColour = platform::kGreen;

// Chart pages get a chart above the page grid plus a summary grid; GridOnly pages get the grid
// alone; Memo is the Hits & Skip text page, which has no grid.
enum class PageLayout { Chart, GridOnly, Memo };

// Neither value colours nor a focus colour.
constexpr CellColouring kNoColours{};

// One entry per tab; the strings are the captions and object names of the widgets BuildPage and
// BuildSwitchMenu create for it.
struct PageSpec {
    const char* tabCaption;
    const char* tabSheet;
    const char* switchCaption;
    const char* switchItem;
    // Its field names give the page grid's column titles (see TableTitles); null only on the memo
    // page.
    const char* table;
    const char* grid;
    PageLayout layout;
    // How CreateStatisticsGrid colours the page grid's cells; the summary grids always use
    // Values(2, -1, kSkyBlue).
    CellColouring colouring;
    // Chart pages only
    const char* chart = nullptr;
    const char* summaryGrid = nullptr;
    const char* chartCaption = nullptr;
};

// The index of an entry is its page number and tab index. ComputePage's cases, kSwitchHandlers,
// the *CellClick handlers and the page constants below all count in this same order, so reordering
// entries means changing all of them.
const std::array<PageSpec, kStatisticsPageCount> kPages = {{
    {"Base", "comanalyzeTabSheet", "Base", "Base1", "ComprehensiveAnalyze", "comDBGridEh", PageLayout::Chart,
     CellColouring::Values(2, -1, kSkyBlue), "comChart2", "DBGridEh1", "Base"},
    {"Drawings Distributing", "distributingTabSheet", "Drawings Distributing", "DrawingsDistributing1",
     "DrawingsDistributing", "distributingDBGridEh", PageLayout::GridOnly,
     CellColouring::Blocks(2, -1, kSkyBlue)},
    {"Drawings", "drawingsTabSheet", "Drawings", "Drawings1", "DrawingsNumber", "drawingsDBGridEh",
     PageLayout::Chart, kNoColours, "drawingsChart2", "DBGridEh5", "Drawings Number"},
    {"Hot-Cold ", "hotcoldTabSheet", "Hot-Cold", "HotCold1", "hotcold", "hotcoldDBGridEh",
     PageLayout::GridOnly, CellColouring::Values(5, -1, kValueFocusColour)},
    // The counts and sums, not the pattern.
    {"Odd-Even", "TabSheet5", "Odd-Even", "OddEven1", "OddEven", "oddevenDBGridEh", PageLayout::Chart,
     CellColouring::Values(4, 7, kValueFocusColour), "oddevenChart2", "DBGridEh3", "Odd-Even Analyze"},
    {"High-Low", "bigsmallTabSheet", "Low-High", "LowHigh1", "BigSmall", "bigsmallDBGridEh",
     PageLayout::Chart, CellColouring::Values(4, 7, kValueFocusColour), "bigsmallChart2", "DBGridEh4",
     "Big-Small Analyze"},
    {"Successive", "TabSheet7", "Successive", "Successive1", "BeJoined", "bejoinedDBGridEh",
     PageLayout::Chart, CellColouring::Values(2, -1, kValueFocusColour), "bejoinedChart2", "DBGridEh2",
     "Be Joined Analyze"},
    {"Sum", "sumtabSheet", "Sum", "Sum1", "SumA", "sumDBGridEh", PageLayout::Chart,
     CellColouring::Values(2, -1, kValueFocusColour), "sumChart2", "DBGridEh6", "Sum Analyze"},
    {"Distance", "apartTabSheet", "Distance", "Distance1", "Apart", "apartDBGridEh", PageLayout::Chart,
     CellColouring::Values(2, -1, kValueFocusColour), "disChart2", "DBGridEh8", "Apart Analyze"},
    {"Range", "TabSheet10", "Range", "Range1", "IntervalA", "intervalDBGridEh", PageLayout::Chart,
     CellColouring::Values(2, -1, kValueFocusColour), "intervalChart2", "DBGridEh10", "Interval Analyze"},
    {"AC", "acTabSheet", "AC", "AC1", "ACA", "acDBGridEh", PageLayout::Chart,
     CellColouring::Values(2, -1, kValueFocusColour), "acChart2", "DBGridEh9", "AC Analyze"},
    {"Divided", "residueTabSheet", "Divided", "Divided1", "Residue", "divDBGridEh", PageLayout::Chart,
     CellColouring::Values(3, -1, kValueFocusColour), "divChart2", "DBGridEh11", "Residue Analyze"},
    {"Multiple", "multipleTabSheet", "Multiple", "Multiple1", "Multiple", "multipleDBGridEh",
     PageLayout::Chart, CellColouring::Values(3, -1, kValueFocusColour), "muChart2", "DBGridEh12",
     "Multiple Analyze"},
    {"Same The Time Appear Count Analyze", "TabSheet14", "Locked Number", "LockedNumber1", "AppearCount",
     "appearDBGridEh", PageLayout::GridOnly, kNoColours},
    {"Prior Drawings", "beforeTabSheet", "Prior Drawing", "PriorDrawing1", "BeforeDrawings",
     "beforedrawingsDBGridEh", PageLayout::Chart, CellColouring::Values(2, -1, kValueFocusColour),
     "priChart2", "DBGridEh13", "Drawings Analyze"},
    {"Hits && Skip", "TabSheet1", "Hits && Skip", "HitsSkip1", nullptr, nullptr, PageLayout::Memo,
     kNoColours},
}};

// Page numbers that get special handling; each must match its position in kPages, e.g. kRangePage
// 9 is the "Range" entry.
constexpr int kDrawingsPage = 2;
constexpr int kHotColdPage = 3;
constexpr int kRangePage = 9;
constexpr int kDividedPage = 11;
// divRzComboBox's first item is "3", so divisor d sits at item d - 3: divisor 7 is item 4.
constexpr int kFirstDivisor = 3;
constexpr int kAppearCountPage = 13;

// Used on every page grid except Hot-Cold and Appear Count, and on every summary grid.
constexpr int kFrozenColumns = 2;
constexpr int kNumbersColumnWidth = 60;
// The summary column given kSummarySkipsWidth as its design width instead of the header's default
// section size.
constexpr int kSummarySkipsColumn = 3;
constexpr int kSummarySkipsWidth = 70;
// Hidden on every summary grid each time ColumnClick fills the shared summary model.
constexpr int kSummaryHiddenColumn = 6;

// Latin-1 suffices for the plain ASCII captions and names in kPages.
QString Text(const char* text) { return QString::fromLatin1(text); }

// A page grid column's width at the design font size; nothing where its title sets it.
std::optional<int> PageColumnDesignWidth(int page, int column) {
    if (page == kAppearCountPage && column == 1) return 300;
    if (page == kAppearCountPage && column >= 2 && column <= 5) return 200;
    if (page == kHotColdPage && column >= 2 && column <= 4) return 270;
    if (column == 1) return kNumbersColumnWidth;
    return std::nullopt;
}

// Picks the table builder for a page number; interval is used only by page 9 and divisor only by
// page 11. Any other page, such as Hits & Skip, gets an empty table, though RefreshStatistics
// never sends that page here.
StatisticsTable ComputePage(int page, const StatisticsRange& range, int interval, int divisor) {
    switch (page) {
        case 0:
            return BaseTable(range);
        case 1:
            return DrawingsDistributingTable(range, g_iMatch);
        case 2:
            return DrawingsNumberTable(range, static_cast<int>(g_vContainPositions.size()));
        case 3:
            return HotColdTable(range, g_iFrom);
        case 4:
            return OddEvenTable(range);
        case 5:
            return BigSmallTable(range, g_iFrom);
        case 6:
            return BeJoinedTable(range);
        case 7:
            return SumTable(range, g_iFrom);
        case 8:
            return ApartTable(range);
        case 9:
            return IntervalTable(range, interval);
        case 10:
            return ACTable(range);
        case 11:
            return ResidueTable(range, divisor);
        case 12:
            return MultipleTable(range, g_iFrom);
        case 13:
            return AppearCountTable(range, g_iFrom);
        case 14:
            return BeforeDrawingsTable(range);
        default:
            return StatisticsTable();
    }
}

// The drawings of the drawing file read through the drawing-line rule; a missing file is a read error.
DrawingRecords ReadStatisticsHistory() {
    // An empty optional means the history could not be read; it becomes an Exception for the
    // caller instead of an empty range.
    auto history = ReadCurrentHistory();
    if (!history) throw Exception("Read File Error!");
    return std::move(*history);
}

// The width the last row's cell of `column` needs: one row measured, not the thousands above it.
int LastRowWidth(const QTableView* grid, int column) {
    // Returns 0 when the model has no rows, so the caller's max keeps the fitted width.
    const QAbstractItemModel* model = grid->model();
    const int rows = model->rowCount();
    return rows > 0 ? platform::CellTextWidth(grid, model->index(rows - 1, column).data().toString()) : 0;
}

// A list without typing, as the bar under the pages shows them.
QComboBox* DropDownList(QWidget* parent, const char* objectName) {
    // Not editable, so the text read back is always one of the items added; up to 20 show before
    // the list scrolls.
    auto* box = Named(new QComboBox(parent), objectName);
    box->setEditable(false);
    box->setMaxVisibleItems(20);
    return box;
}

}  // namespace

// A separate top-level window that stays on top of others and deletes itself when closed. Both
// models are children of the form and are shared by every grid the pages create.
TstatisticForm::TstatisticForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("statisticForm"));
    setWindowTitle(QStringLiteral("Statistics"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1040, 570);

    pageModel_ = new TStatisticsTableModel(this);
    summaryModel_ = new TStatisticsTableModel(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);
    outer->addWidget(BuildToolBar());
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    RzPageControl = Named(new QTabWidget(this), "RzPageControl");
    // Built in kPages order so that the tab index equals the page number used everywhere else.
    for (int page = 0; page < kStatisticsPageCount; ++page) {
        QWidget* sheet = BuildPage(page);
        // "&&" shows as one "&".
        RzPageControl->addTab(sheet, Text(kPages[static_cast<std::size_t>(page)].tabCaption));
    }
    // Right-clicking the tab bar opens editPopupMenu, the same menu OfferExportMenu gives the
    // grids.
    RzPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(RzPageControl, 1);
    left->addWidget(BuildBottomBar());
    middle->addLayout(left, 1);
    middle->addWidget(BuildToolStrip());
    outer->addLayout(middle, 1);
    // After BuildBottomBar, because it attaches the menu to switchMenuButton, which the bottom bar
    // creates.
    BuildSwitchMenu();

    connect(RzPageControl, &QTabWidget::currentChanged, this, [this] {
        // A page chosen before the window shows is the one FormShow refreshes.
        if (shown_) platform::RunGuarded(this, [this] { RzPageControlChange(); });
    });
    connect(RzPageControl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(RzPageControl->mapToGlobal(at)); });
    platform::TurnPagesByKeys(RzPageControl, this);
}

TstatisticForm::~TstatisticForm() {
    // Also when the owner goes first: the flag is true exactly while the window exists.
    if (statisticForm == this) statisticForm = nullptr;
    g_bStatisticFormOpen = false;
}

// Builds one tab. The memo page returns early with HitsMemo only, so its pageGrids, charts and
// summaryGrids slots are never filled here. Every other page gets a grid on pageModel_, and Chart
// pages also get a chart and a summary grid in splitters. Range and Divided also get a drop-down
// under the grid.
QWidget* TstatisticForm::BuildPage(int page) {
    const PageSpec& spec = kPages[static_cast<std::size_t>(page)];
    auto* sheet = Named(new QWidget, spec.tabSheet);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (spec.layout == PageLayout::Memo) {
        HitsMemo = Named(new QPlainTextEdit(sheet), "HitsMemo");
        HitsMemo->setReadOnly(true);
        HitsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QPalette palette = HitsMemo->palette();
        palette.setColor(QPalette::Base, platform::BgrToQColor(platform::kGridBackground));
        palette.setColor(QPalette::Text, Qt::darkBlue);
        HitsMemo->setPalette(palette);
        QFont font = HitsMemo->font();
        font.setBold(true);
        HitsMemo->setFont(font);
        layout->addWidget(HitsMemo);
        return sheet;
    }
    // These two have no frozen columns.
    const bool whiteGrid = page == kHotColdPage || page == kAppearCountPage;
    QTableView* grid =
        CreateStatisticsGrid(sheet, spec.grid, spec.colouring, whiteGrid ? kWhite : platform::kGridBackground,
                             whiteGrid ? 0 : kFrozenColumns);
    // Every page grid shows the one shared model, which holds whichever page was last computed.
    grid->setModel(pageModel_);
    if (page == kDrawingsPage)
        grid->setContextMenuPolicy(Qt::PreventContextMenu);  // nor the page control's menu
    else
        OfferExportMenu(grid);
    // Remembers, per grid, the column of the last valid current cell; invalid indexes, as during a
    // model reset, are ignored so the user's column survives a refresh.
    connect(grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this, grid](const QModelIndex& current) {
                if (current.isValid()) selectedColumns_[grid] = current.column();
            });
    if (whiteGrid) platform::SetHint(grid, QStringLiteral("Double Click Show Chart"));
    pageGrids[static_cast<std::size_t>(page)] = grid;
    if (page == kHotColdPage)
        connect(grid, &QTableView::doubleClicked, this, &TstatisticForm::hotcoldDBGridEhDblClick);

    QWidget* gridArea = grid;
    // A vertical splitter puts the chart above a horizontal splitter that holds the page grid and
    // its summary grid.
    if (spec.layout == PageLayout::Chart) {
        auto* split = new QSplitter(Qt::Vertical, sheet);
        auto* chart = Named(new TStatisticsChart(Qt::red, split), spec.chart);
        charts[static_cast<std::size_t>(page)] = chart;
        auto* lower = new QSplitter(Qt::Horizontal, split);
        lower->addWidget(grid);
        QTableView* summary =
            CreateStatisticsGrid(lower, spec.summaryGrid, CellColouring::Values(2, -1, kSkyBlue),
                                 platform::kGridBackground, kFrozenColumns);
        OfferExportMenu(summary);
        summary->setModel(summaryModel_);
        summaryGrids[static_cast<std::size_t>(page)] = summary;
        lower->addWidget(summary);
        lower->setSizes({804, 190});
        split->addWidget(chart);
        split->addWidget(lower);
        split->setSizes({308, 200});
        // A click arrives after the press has moved the current cell, so SelectedColumn already
        // returns the clicked column when ColumnClick runs.
        connect(grid, &QTableView::clicked, this,
                [this, page] { platform::RunGuarded(this, [this, page] { ColumnClick(page); }); });
        gridArea = split;
    }
    layout->addWidget(gridArea, 1);
    // Range offers 2 to 4 and Divided offers 3 to 10, each starting on its first item; so a fresh
    // window uses interval 2 and divisor 3.
    if (page == kRangePage || page == kDividedPage) {
        auto* bar = new QHBoxLayout;
        const bool range = page == kRangePage;
        bar->addWidget(new QLabel(range ? QStringLiteral("Range:") : QStringLiteral("Divided by:"), sheet));
        QComboBox* box = DropDownList(sheet, range ? "IntervalRzComboBox" : "divRzComboBox");
        for (int item = range ? 2 : 3; item <= (range ? 4 : 10); ++item) box->addItem(QString::number(item));
        box->setCurrentIndex(0);
        // Both lists share one handler, which simply refreshes; RefreshStatistics reads both
        // lists' current text each time.
        connect(box, &QComboBox::activated, this,
                [this] { platform::RunGuarded(this, [this] { IntervalRzComboBoxChange(); }); });
        (range ? IntervalRzComboBox : divRzComboBox) = box;
        bar->addWidget(box);
        bar->addStretch(1);
        layout->addLayout(bar);
    }
    return sheet;
}

// Right-click on the grid's viewport opens editPopupMenu, positioned in global coordinates.
void TstatisticForm::OfferExportMenu(QTableView* grid) {
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { editPopupMenu->popup(grid->viewport()->mapToGlobal(at)); });
}

// The top bar: the Chart button (routed through BtnInsertImageClick), the font list and the Stay
// On Top box.
QWidget* TstatisticForm::BuildToolBar() {
    auto* bar = Named(new QWidget(this), "RzToolbar1");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* chart = Named(new QToolButton(bar), "BtnInsertImage");
    chart->setText(QStringLiteral("Chart"));
    connect(chart, &QToolButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { BtnInsertImageClick(); }); });
    layout->addWidget(chart);
    layout->addWidget(new QLabel(QStringLiteral("Font:"), bar));
    RzFontComboBox1 = Named(new QFontComboBox(bar), "RzFontComboBox1");
    RzFontComboBox1->setCurrentFont(font());
    connect(RzFontComboBox1, &QComboBox::activated, this, &TstatisticForm::RzFontComboBox1Change);
    layout->addWidget(RzFontComboBox1);
    layout->addWidget(new QLabel(QStringLiteral("Background Color:"), bar));
    layout->addStretch(1);
    stayRzCheckBox = Named(new QCheckBox(QStringLiteral("Stay On Top"), bar), "stayRzCheckBox");
    connect(stayRzCheckBox, &QCheckBox::clicked, this, &TstatisticForm::stayRzCheckBoxClick);
    layout->addWidget(stayRzCheckBox);
    return bar;
}

QWidget* TstatisticForm::BuildBottomBar() {
    auto* bar = Named(new QWidget(this), "RzPanel5");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // Pale yellow, bold lists for From and To.
    const QString listStyle =
        QStringLiteral("QComboBox { font-weight: bold; color: black; background: #FFFFD9; }");
    layout->addWidget(new QLabel(QStringLiteral("From:"), bar));
    fromComboBox = DropDownList(bar, "fromComboBox");
    layout->addWidget(fromComboBox);
    layout->addWidget(new QLabel(QStringLiteral("To:"), bar));
    toComboBox = DropDownList(bar, "toComboBox");
    layout->addWidget(toComboBox);
    // Styled first: the lists are measured in their bold font.
    for (QComboBox* box : {fromComboBox, toComboBox}) box->setStyleSheet(listStyle);
    // One shared text list fills both From and To, so FormShow refills both with a single
    // setStringList.
    drawingKeys_ = platform::ShareTextList(this, {fromComboBox, toComboBox}, platform::WidestDrawingKey());
    for (QComboBox* box : {fromComboBox, toComboBox}) {
        // activated fires only on a user's choice, not on setCurrentIndex, so FormShow's own index
        // changes do not refresh twice.
        connect(box, &QComboBox::activated, this,
                [this] { platform::RunGuarded(this, [this] { fromComboBoxChange(); }); });
    }
    totalLabel = Named(new QLabel(bar), "totalLabel");
    totalLabel->setStyleSheet(QStringLiteral("color: navy;"));
    totalLabel->setMinimumWidth(130);
    layout->addWidget(totalLabel);
    layout->addWidget(new QLabel(QStringLiteral("Contain Position:"), bar));
    seposCheckList = Named(new QListWidget(bar), "seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setFixedHeight(fontMetrics().height() + 10);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row and the new tick state are taken here and handed to seposCheckListChange, which may
    // refuse and revert the tick.
    connect(seposCheckList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const bool ticked = item->checkState() == Qt::Checked;
        platform::RunGuarded(
            this, [this, item, ticked] { seposCheckListChange(seposCheckList->row(item), ticked); });
    });
    layout->addWidget(seposCheckList, 1);
    switchMenuButton = Named(new QPushButton(QStringLiteral("Switch"), bar), "switchMenuButton");
    switchMenuButton->setStyleSheet(QStringLiteral("font-weight: bold; color: blue;"));
    platform::FitToCaption(switchMenuButton);
    // Room for the drop-down mark beside the caption.
    switchMenuButton->setMinimumWidth(switchMenuButton->minimumWidth() + 24);
    layout->addWidget(switchMenuButton);
    return bar;
}

// Fills the Switch menu with one entry per page, each running its switch handler, which only
// changes the tab.
void TstatisticForm::BuildSwitchMenu() {
    PopupMenu = Named(new QMenu(this), "PopupMenu");
    using Handler = void (TstatisticForm::*)();
    // In kPages order: entry i must select tab i.
    static constexpr std::array<Handler, kStatisticsPageCount> kSwitchHandlers = {
        &TstatisticForm::Base1Click,         &TstatisticForm::DrawingsDistributing1Click,
        &TstatisticForm::Drawings1Click,     &TstatisticForm::HotCold1Click,
        &TstatisticForm::OddEven1Click,      &TstatisticForm::LowHigh1Click,
        &TstatisticForm::Successive1Click,   &TstatisticForm::Sum1Click,
        &TstatisticForm::Distance1Click,     &TstatisticForm::Range1Click,
        &TstatisticForm::AC1Click,           &TstatisticForm::Divided1Click,
        &TstatisticForm::Multiple1Click,     &TstatisticForm::LockedNumber1Click,
        &TstatisticForm::PriorDrawing1Click, &TstatisticForm::HitsSkip1Click,
    };
    for (std::size_t page = 0; page < kPages.size(); ++page) {
        QAction* item = PopupMenu->addAction(Text(kPages[page].switchCaption));
        item->setObjectName(Text(kPages[page].switchItem));
        const Handler handler = kSwitchHandlers[page];
        connect(item, &QAction::triggered, this,
                [this, handler] { platform::RunGuarded(this, [this, handler] { (this->*handler)(); }); });
    }
    switchMenuButton->setMenu(PopupMenu);
}

// Runs the setup only on the first show. shown_ is set before FormShow so that tab changes from
// now on refresh. The window is centred on its owner's top-level window first.
void TstatisticForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (QWidget* owner = parentWidget()) move(owner->window()->geometry().center() - rect().center());
    platform::RunGuarded(this, [this] { FormShow(); });
}

// Clears the flag at once; with WA_DeleteOnClose the destructor follows and clears statisticForm.
void TstatisticForm::closeEvent(QCloseEvent* event) {
    g_bStatisticFormOpen = false;
    QWidget::closeEvent(event);
}

// Fills the position ticks, then the drawing keys, then the From/To choice, then refreshes once.
// The tick list is blocked while it is rebuilt so that adding items does not run
// seposCheckListChange.
void TstatisticForm::FormShow() {
    const QSignalBlocker blockTicks(seposCheckList);
    seposCheckList->clear();
    positionTicks_ = InitialPositionTicks(g_iMatch, g_iBouns);
    for (std::size_t i = 0; i < positionTicks_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::number(i + 1), seposCheckList);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(positionTicks_[i] ? Qt::Checked : Qt::Unchecked);
    }
    const DrawingRecords history = ReadStatisticsHistory();
    {
        // Blocked so the list reset does not reach the handlers.
        const QSignalBlocker blockFrom(fromComboBox), blockTo(toComboBox);
        drawingKeys_->setStringList(DrawingKeyList(history));
    }
    // No initial index becomes -1, which leaves the list without a current item.
    const auto toIndex = [](std::optional<std::size_t> index) {
        return index ? static_cast<int>(*index) : -1;
    };
    fromComboBox->setCurrentIndex(toIndex(InitialFromIndex(history.size())));
    toComboBox->setCurrentIndex(toIndex(InitialToIndex(history.size())));
    // fromComboBoxChange's refresh, on the history just read.
    RefreshStatistics(history);
}

void TstatisticForm::fromComboBoxChange() { RefreshStatistics(); }
void TstatisticForm::RzPageControlChange() { RefreshStatistics(); }
void TstatisticForm::IntervalRzComboBoxChange() { RefreshStatistics(); }

// Hands the tick change to ChangePositionTick. If it returns a refusal text, the box is set back
// with signals blocked, so the revert does not come back here, and the text is shown instead of
// refreshing. A row of -1 (item not in the list) is ignored.
void TstatisticForm::seposCheckListChange(int index, bool ticked) {
    if (index < 0) return;
    if (const auto refusal = ChangePositionTick(positionTicks_, static_cast<std::size_t>(index), ticked)) {
        {
            const QSignalBlocker block(seposCheckList);
            seposCheckList->item(index)->setCheckState(ticked ? Qt::Unchecked : Qt::Checked);
        }
        platform::MessageBox(this, ToQString(*refusal), QStringLiteral("Tip"), platform::Buttons::Ok,
                             platform::Icon::Information);
        return;
    }
    RefreshStatistics();
}

// Reads the drawing file again on every refresh, so edits to it show on the next change.
void TstatisticForm::RefreshStatistics() { RefreshStatistics(ReadStatisticsHistory()); }

// Computes the current page. The Hits & Skip page gets a text report in HitsMemo; every other page
// gets a StatisticsRange built from the From/To keys and positions, and its table goes to
// ShowPageTable. The total label counts the drawings in the report or range.
void TstatisticForm::RefreshStatistics(const DrawingRecords& history) {
    const int page = RzPageControl->currentIndex();
    const PageSpec& spec = kPages[static_cast<std::size_t>(page)];
    // A null table (the memo page) keeps the previous name.
    if (spec.table) g_sStatisticTable = spec.table;
    const std::string from = ToStdString(fromComboBox->currentText());
    const std::string to = ToStdString(toComboBox->currentText());
    g_vContainPositions = ContainPositions(positionTicks_);

    // Two progress steps: one before the work and one once the range is selected.
    ProgressScope scope(this, 2);
    TprogresForm& progress = *scope.get();
    progress.Step();
    if (page == kHitsSkipPage) {
        const HitsSkipResult report = HitsSkipReport(history, from, to, g_vContainPositions);
        totalLabel->setText(QStringLiteral("Total: %1 Drawings").arg(report.drawingCount));
        QStringList text;
        for (const std::string& line : report.lines) text << ToQString(line);
        HitsMemo->setPlainText(text.join(QLatin1Char('\n')));
        HitsMemo->moveCursor(QTextCursor::Start);
    } else {
        const StatisticsRange range = SelectStatisticsRange(history, from, to, g_vContainPositions);
        totalLabel->setText(QStringLiteral("Total: %1 Drawings").arg(range.rows.size()));
        progress.Step();
        // Both drop-downs are read on every page, though only Range and Divided use their values:
        // "4" in IntervalRzComboBox gives interval 4.
        ShowPageTable(page, ComputePage(page, range, IntervalRzComboBox->currentText().toInt(),
                                        divRzComboBox->currentText().toInt()));
    }
}

// Column titles of a database table, cached by name in tableTitles_ so the query runs once per
// table. "where 0" selects no rows, so only the field list is fetched. The shared tmpStatistic
// dataset is closed before and after use.
QStringList TstatisticForm::TableTitles(const QString& table) {
    auto found = tableTitles_.find(table);
    if (found != tableTitles_.end()) return found->second;
    // The grids show the tables' field names as their column titles.
    platform::Dataset& query = DataMod->tmpStatistic;
    query.Close();
    query.SetSql(QStringLiteral("select * from ") + table + QStringLiteral(" where 0"));
    query.Open();
    QStringList titles;
    for (int column = 0; column < query.FieldCount(); ++column)
        titles << query.Model()->headerData(column, Qt::Horizontal).toString();
    query.Close();
    return tableTitles_[table] = titles;
}

// Starts from the table's field-name titles and lets the computed table override some of them by
// index; indexes past the title list are ignored. The selected column is saved before SetTable and
// put back after, because the model reset can move the current cell and overwrite it.
// visibleColumns is copied before the table is moved away.
void TstatisticForm::ShowPageTable(int page, StatisticsTable table) {
    QStringList titles = TableTitles(Text(kPages[static_cast<std::size_t>(page)].table));
    for (const auto& [column, title] : table.columnTitles)
        if (column < titles.size()) titles[column] = ToQString(title);
    // The new table may move the grid's current cell; the column the user chose stays selected.
    QTableView* grid = pageGrids[static_cast<std::size_t>(page)];
    const int selected = SelectedColumn(grid);
    const int visibleColumns = table.visibleColumns;
    pageModel_->SetTable(std::move(titles), std::move(table));
    selectedColumns_[grid] = selected;
    AdjustPageGrid(page, visibleColumns);
    if (kPages[static_cast<std::size_t>(page)].layout != PageLayout::Chart) return;
    // Without a column to chart, the chart and the summary would still show another range or page.
    if (!ColumnClick(page)) {
        charts[static_cast<std::size_t>(page)]->ShowPoints(QString(), {});
        summaryModel_->Clear();
    }
}

// With visibleColumns 5, columns 5 and up are hidden; with 0 or less, all columns show. After
// refitting, the current cell goes to row 0 of the selected column, if the model has rows and that
// column exists.
void TstatisticForm::AdjustPageGrid(int page, int visibleColumns) {
    QTableView* grid = pageGrids[static_cast<std::size_t>(page)];
    // Fresh columns, as a reopened table gives them: shown, sized to their titles, titles in the design font.
    titleFontSizes_[grid] = kGridDesignFontSize;
    ApplyGridFontSize(grid, gridFontSize_);
    for (int column = 0; column < pageModel_->columnCount(); ++column)
        grid->setColumnHidden(column, visibleColumns > 0 && column >= visibleColumns);
    FitPageColumns(page);
    // Keep the selected column in view as the current cell.
    const int selected = SelectedColumn(grid);
    if (pageModel_->rowCount() > 0 && selected < pageModel_->columnCount())
        grid->setCurrentIndex(pageModel_->index(0, selected));
}

// Fits each page grid column from its title, or from its design width where PageColumnDesignWidth
// gives one.
void TstatisticForm::FitPageColumns(int page) {
    QTableView* grid = pageGrids[static_cast<std::size_t>(page)];
    for (int column = 0; column < pageModel_->columnCount(); ++column) {
        int width = FittedColumnWidth(grid, column, PageColumnDesignWidth(page, column));
        // The "Next Drawing" row's filler is wider than the drawn numbers above it.
        if (page == kHotColdPage && column == 1) width = std::max(width, LastRowWidth(grid, column));
        grid->setColumnWidth(column, width);
    }
    // The columns moved under the scroll position: bring the current cell back beside the frozen ones.
    if (grid->currentIndex().isValid()) grid->scrollTo(grid->currentIndex());
}

// Sizes the summary grid's columns and sets a minimum width so the grid never hides its frozen
// columns. For example, frozen widths 60 and 50, a widest visible scrolled column of 80, a
// 17-pixel scroll bar and a 1-pixel frame give 110 + 80 + 17 + 2 = 209.
void TstatisticForm::FitSummaryColumns(QTableView* summary) {
    const QAbstractItemModel* model = summary->model();
    const int columns = model ? model->columnCount() : 0;
    int frozenWidth = 0;
    int widestScrolled = 0;
    for (int column = 0; column < columns; ++column) {
        if (column < kFrozenColumns) {
            // The frozen columns never scroll: they hold the row labels and counts whole.
            const int width =
                std::max(FittedColumnWidth(summary, column), platform::WidestCellWidth(summary, column));
            summary->setColumnWidth(column, width);
            frozenWidth += width;
            continue;
        }
        // Column 3 uses 70 as its design width; the others use the header's default section size.
        const int design = column == kSummarySkipsColumn ? kSummarySkipsWidth
                                                         : summary->horizontalHeader()->defaultSectionSize();
        summary->setColumnWidth(column, FittedColumnWidth(summary, column, design));
        if (!summary->isColumnHidden(column))
            widestScrolled = std::max(widestScrolled, summary->columnWidth(column));
    }
    // Room for the frozen columns and any other one scrolled beside them; the page grid gives way,
    // since it scrolls.
    summary->setMinimumWidth(frozenWidth + widestScrolled + summary->verticalScrollBar()->sizeHint().width() +
                             2 * summary->frameWidth());
}

// Only the current page grid is refitted, since pageModel_ holds only that page's columns; every
// summary grid that exists is refitted, since they all share summaryModel_.
void TstatisticForm::FitColumnsToFonts() {
    const int page = RzPageControl->currentIndex();
    if (pageGrids[static_cast<std::size_t>(page)]) FitPageColumns(page);
    for (QTableView* summary : summaryGrids)
        if (summary) FitSummaryColumns(summary);
}

// Column 0 for a grid with no remembered choice.
int TstatisticForm::SelectedColumn(const QTableView* grid) const {
    const auto found = selectedColumns_.find(grid);
    return found == selectedColumns_.end() ? 0 : found->second;
}

// Records the column even when the grid has no rows yet; the current cell moves only when row 0 of
// that column exists.
void TstatisticForm::SetSelectedColumn(QTableView* grid, int column) {
    selectedColumns_[grid] = column;
    if (grid->model() && grid->model()->rowCount() > 0 && column < grid->model()->columnCount())
        grid->setCurrentIndex(grid->model()->index(0, column));
}

// Charts the selected column of the current table. It returns false when ShowColumnStatistics
// gives nothing, leaving the chart and summary alone for the caller to clear. Otherwise it fills
// the shared summary model with "tmp" table titles, hides kSummaryHiddenColumn on every summary
// grid, and fits only this page's summary.
bool TstatisticForm::ColumnClick(int page) {
    const PageSpec& spec = kPages[static_cast<std::size_t>(page)];
    QTableView* grid = pageGrids[static_cast<std::size_t>(page)];
    const int column = SelectedColumn(grid);
    const auto stats = ShowColumnStatistics(pageModel_->Table(), column, spec.chartCaption,
                                            ToStdString(pageModel_->Title(column)));
    if (!stats) return false;
    charts[static_cast<std::size_t>(page)]->ShowPoints(ToQString(stats->chartTitle), stats->points);
    summaryModel_->SetTable(TableTitles(QStringLiteral("tmp")), stats->rows);
    QTableView* summary = summaryGrids[static_cast<std::size_t>(page)];
    for (QTableView* other : summaryGrids)
        if (other) other->setColumnHidden(kSummaryHiddenColumn, true);
    FitSummaryColumns(summary);
    return true;
}

// Named click handlers for the Chart pages, each passing its page number from kPages; pages 1, 3,
// 13 and 15 have no chart.
void TstatisticForm::comDBGridEhCellClick() { ColumnClick(0); }
void TstatisticForm::drawingsDBGridEhCellClick() { ColumnClick(2); }
void TstatisticForm::oddevenDBGridEhCellClick() { ColumnClick(4); }
void TstatisticForm::bigsmallDBGridEhCellClick() { ColumnClick(5); }
void TstatisticForm::bejoinedDBGridEhCellClick() { ColumnClick(6); }
void TstatisticForm::sumDBGridEhCellClick() { ColumnClick(7); }
void TstatisticForm::apartDBGridEhCellClick() { ColumnClick(8); }
void TstatisticForm::intervalDBGridEhCellClick() { ColumnClick(9); }
void TstatisticForm::acDBGridEhCellClick() { ColumnClick(10); }
void TstatisticForm::divDBGridEhCellClick() { ColumnClick(11); }
void TstatisticForm::multipleDBGridEhCellClick() { ColumnClick(12); }
void TstatisticForm::beforedrawingsDBGridEhCellClick() { ColumnClick(14); }
void TstatisticForm::hotcoldDBGridEhDblClick() {}

// The toolbar's Chart button does something only on the Hot-Cold page.
void TstatisticForm::BtnInsertImageClick() {
    if (RzPageControl->currentIndex() == kHotColdPage) hotcoldDBGridEhDblClick();
}

// Switch menu targets: each only changes the tab, and the currentChanged connection does the
// refresh.
void TstatisticForm::Base1Click() { RzPageControl->setCurrentIndex(0); }
void TstatisticForm::DrawingsDistributing1Click() { RzPageControl->setCurrentIndex(1); }
void TstatisticForm::Drawings1Click() { RzPageControl->setCurrentIndex(2); }
void TstatisticForm::HotCold1Click() { RzPageControl->setCurrentIndex(3); }
void TstatisticForm::OddEven1Click() { RzPageControl->setCurrentIndex(4); }
void TstatisticForm::LowHigh1Click() { RzPageControl->setCurrentIndex(5); }
void TstatisticForm::Successive1Click() { RzPageControl->setCurrentIndex(6); }
void TstatisticForm::Sum1Click() { RzPageControl->setCurrentIndex(7); }
void TstatisticForm::Distance1Click() { RzPageControl->setCurrentIndex(8); }
void TstatisticForm::Range1Click() { RzPageControl->setCurrentIndex(9); }
void TstatisticForm::AC1Click() { RzPageControl->setCurrentIndex(10); }
void TstatisticForm::Divided1Click() { RzPageControl->setCurrentIndex(11); }
void TstatisticForm::Multiple1Click() { RzPageControl->setCurrentIndex(12); }
void TstatisticForm::LockedNumber1Click() { RzPageControl->setCurrentIndex(13); }
void TstatisticForm::PriorDrawing1Click() { RzPageControl->setCurrentIndex(14); }
void TstatisticForm::HitsSkip1Click() { RzPageControl->setCurrentIndex(kHitsSkipPage); }

// Moves divRzComboBox to the divisor's item, e.g. divisor 5 to item 2. It does nothing when that
// item is already current. It refreshes only when the window has shown and the Divided page is
// current; otherwise the next refresh of that page reads the list.
void TstatisticForm::SetDivisor(int divisor) {
    const int item = divisor - kFirstDivisor;
    if (item == divRzComboBox->currentIndex()) return;
    divRzComboBox->setCurrentIndex(item);
    // A new window takes it at its first refresh of the page.
    if (shown_ && RzPageControl->currentIndex() == kDividedPage) RefreshStatistics();
}

namespace {

// Declared ahead because it and PassOnWhenClosed call each other.
void GiveStatisticsWindowTo(QWidget* owner);

// A dialog that owns the statistics window hands it on to its own owner when it closes, so the
// window stays open.
void PassOnWhenClosed(QWidget* owner) {
    auto* dialog = qobject_cast<QDialog*>(owner);
    if (!dialog || !dialog->parentWidget()) return;
    QObject::connect(dialog, &QDialog::finished, statisticForm, [dialog] {
        if (statisticForm && statisticForm->parentWidget() == dialog)
            GiveStatisticsWindowTo(dialog->parentWidget()->window());
    });
}

// The statistics window belongs to the window that opened it last: a modal dialog blocks every
// window but its own, so one opened from a modal editor takes clicks only while it is the editor's.
void GiveStatisticsWindowTo(QWidget* owner) {
    TstatisticForm* form = statisticForm;
    if (form->parentWidget() == owner) return;
    const QRect place = form->geometry();
    const bool shown = form->isVisible();
    form->setParent(owner, form->windowFlags());  // hides it
    form->setGeometry(place);
    if (shown) form->show();
    PassOnWhenClosed(owner);
}

}  // namespace

// Opens or reuses the window on a page; -1 keeps the current page. It returns false only when no
// window is open and CurrentHistoryReads refuses. For an open window on another page, SetDivisor
// skips the refresh and the tab change then refreshes with the new divisor. If the Divided page is
// already current, SetDivisor refreshes and the same-index tab change does nothing.
bool ShowStatisticsPage(QWidget* owner, int page, std::optional<int> divisor) {
    const bool open = g_bStatisticFormOpen && statisticForm;
    if (open) {
        GiveStatisticsWindowTo(owner);
    } else {
        if (!CurrentHistoryReads(owner)) return false;
        statisticForm = new TstatisticForm(owner);
        PassOnWhenClosed(owner);
    }
    if (divisor) statisticForm->SetDivisor(*divisor);
    // Chosen before a new window shows, so that it computes only the page it shows.
    if (page >= 0) statisticForm->RzPageControl->setCurrentIndex(page);
    if (open) {
        statisticForm->raise();
        statisticForm->activateWindow();
    } else {
        statisticForm->show();
        // Set after show(), so a window that failed to show is not counted as open.
        g_bStatisticFormOpen = true;
    }
    return true;
}

// Does nothing when no window exists. close() runs closeEvent, which clears the flag, and the
// delete runs the destructor, which nulls statisticForm.
void CloseStatisticsWindow() {
    if (!statisticForm) return;
    statisticForm->close();
    // Gone now, not when the event loop comes back: the caller's dialog follows at once.
    delete statisticForm;
}

// Opens the window on its current page if none is open; a new tab widget starts on page 0, Base.
// In that case it records column 2 as the Base grid's chosen column. The Chart button action then
// runs in either case; it stops if the window could not open.
void RunStatisticsChart(QWidget* owner) {
    if (!g_bStatisticFormOpen || !statisticForm) {
        if (!ShowStatisticsPage(owner, -1)) return;
        statisticForm->SetSelectedColumn(statisticForm->pageGrids[0], 2);
    }
    statisticForm->BtnInsertImageClick();
}
