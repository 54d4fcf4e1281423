/*
 * Runs the prediction window, which has three tabs: a trend table of the drawings in a chosen
 * range, a predictor memo filled by Predict Now, and a verification page with a chart over two
 * grids. The range combos, the position checks and the digit or sign mode all lead to
 * BuildTrendTable. It builds trendRows_ from the current history and the saved next-drawing line,
 * and ShowTrendRows copies those rows into DataMod->tmpStatistic, which the trend grid shows. The
 * last trend row is the editable "Next Drawing" row; each click on it is written back to the
 * next-drawing file. FormShow runs once, on the first show, and loads Current_Set.ini; FormClose
 * writes that file again from done.
 */
#include "statistics/U_predictionform.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/prediction.h"
#include "core/prediction/trend_table.h"
#include "core/statistics/grid_tools.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/frozen_columns_view.h"
#include "platform/grid_export.h"
#include "platform/owned_window.h"
#include "platform/page_keys.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/current_history.h"
#include "statistics/U_drawingsdisplay.h"
#include "statistics/U_exportform.h"
#include "statistics/U_getnumform.h"
#include "statistics/statistics_chart.h"
#include "statistics/statistics_grid.h"
#include "statistics/verification_model.h"

namespace fs = std::filesystem;
using platform::BgrToQColor;
using platform::Named;
using platform::ToQString;
using platform::ToStdString;

// The single form instance, referred to from outside this file.
TPredictionForm* PredictionForm = nullptr;
// The 1-based positions checked in seposCheckList, refilled by every BuildTrendTable before the
// table is built.
std::vector<int> g_vTrendPositions;

namespace {
using platform::kSkyBlue;

// The ini section that holds every key LoadSettings reads and FormClose writes.
const char* const kSection = "LotteryParam";
// The lottery the saved memo lines were predicted for: the settings file serves every lottery.
const char* const kPredictionLotteryKey = "PreLottery";
const char* const kDefaultFontName = "MS Sans Serif";
// BitBtnBuild's caption doubles as its mode: BitBtnBuildClick compares the text with these
// constants to choose which run to start.
const QString kPredictNow = QStringLiteral("Predict Now");
const QString kVerification = QStringLiteral("Verification");
const QString kCorrectCount = QStringLiteral("Correct Count");
// Tab indices, in the order the constructor adds the tabs.
constexpr int kTrendPage = 0, kPredictorPage = 1, kVerificationPage = 2;
// Background of a marked trend cell, per position block.
constexpr int kBlockBackgrounds[] = {0xFF00FF, 0x808080, 0xC0C0C0, kSkyBlue};
// Pixel width of each digit cell column of the trend grid.
constexpr int kCellColumnWidth = 19;
// The leading columns of both verification grids that stay in view when they scroll sideways.
constexpr int kFrozenColumns = 2;

// The file that keeps the picked next-drawing digits: BuildTrendTable reads it, a click on the
// last row rewrites it, and the clear action empties it.
fs::path NextDrawingPath() { return fs::path(g_sLotteryDir) / kNextDrawingFile; }

// The cell columns take their block's colour, as the other grids colour by value; a marked cell
// also takes its block's background.
class TrendDelegate : public TValueColourDelegate {
public:
    // Colouring starts at column 2, the first digit cell column, which is also where ShowTrendRows
    // begins numbering its titles.
    explicit TrendDelegate(QObject* parent)
        : TValueColourDelegate(CellColouring::Blocks(2, 1 + 10 * kTrendBlocks, std::nullopt), parent) {}

protected:
    // Column c falls in block (c - 2) / 10; column 15, for example, gives block 1 and so the
    // second background. Empty cells, kNoPick cells and uncoloured columns keep the grid's own
    // background.
    std::optional<int> CellBackground(const QModelIndex& index) const override {
        const QString text = index.data().toString();
        if (!IsColoured(index.column()) || text.isEmpty() || text == QLatin1String(kNoPick))
            return std::nullopt;
        return kBlockBackgrounds[(index.column() - 2) / 10];
    }
};

// Paints no more of a cell's text than the cell can show: a summary's skip list over a long
// back-test runs to tens of thousands of characters, and eliding it whole took most of a repaint.
class TVerificationDelegate : public TValueColourDelegate {
public:
    using TValueColourDelegate::TValueColourDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The copy is filled from the model so that the truncation below works on the text that
        // would really be painted.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // No character of a grid is narrower than half a pixel, so the text cut after twice the
        // cell's width in characters is elided at the same place as the whole text.
        const qsizetype room = 2 * static_cast<qsizetype>(std::max(cell.rect.width(), 0)) + 2;
        if (cell.text.size() > room) cell.text.truncate(room);
        const QWidget* widget = option.widget;
        // Without a widget the application style paints the cell.
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }
};

// Sets `grid` to a height of whole rows within the room it stands in, its parent, so that it
// shows no part of a row, neither at the top when it is scrolled to its end nor at the bottom; what
// is left of the room stays empty under it. A grid scrolled to its end stays there.
void FitToWholeRows(QTableView* grid) {
    const QWidget* room = grid->parentWidget();
    const QScrollBar* rows = grid->verticalScrollBar();
    // Read before the resize, since setGeometry changes the scroll bar's maximum.
    const bool atEnd = rows->value() == rows->maximum();
    // The frame is the height the grid spends outside its viewport: borders, the column titles and
    // any horizontal scroll bar.
    const int frame = grid->height() - grid->viewport()->height();
    const int row = grid->verticalHeader()->defaultSectionSize();
    // With a room 235 high, a frame of 30 and rows of 20, (235 - 30) / 20 * 20 = 200, so the grid
    // is 230 high and 5 pixels stay empty below it. The max keeps a room smaller than the frame
    // from giving a negative height.
    grid->setGeometry(0, 0, room->width(), frame + std::max(room->height() - frame, 0) / row * row);
    if (atEnd) grid->scrollToBottom();
}

// The room of a grid that keeps to whole rows.
class TWholeRowsRoom : public QWidget {
public:
    // The room takes the grid as its child; the filter sits on the viewport, whose height changes
    // when scroll bars or titles appear without the room itself resizing.
    TWholeRowsRoom(QTableView* grid, QWidget* parent) : QWidget(parent), grid_(grid) {
        grid->setParent(this);
        grid->viewport()->installEventFilter(this);
    }

protected:
    // Every resize of the room fits the grid again.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        FitToWholeRows(grid_);
    }
    // The event is never consumed, so the viewport still handles its own resize. Once the viewport
    // height is a whole number of rows, the condition fails and the refitting stops.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A scroll bar or the titles took or gave back room: fit again once the grid is laid out.
        if (event->type() == QEvent::Resize &&
            grid_->viewport()->height() % grid_->verticalHeader()->defaultSectionSize() != 0)
            QMetaObject::invokeMethod(
                this, [this] { FitToWholeRows(grid_); }, Qt::QueuedConnection);
        return QWidget::eventFilter(watched, event);
    }

private:
    QTableView* grid_;
};

// With frozenColumns above zero the grid is a FrozenColumnsView. Its 20-pixel default row height
// is the row unit FitToWholeRows works in, and its custom context menu policy lets BuildPopupMenu
// open the shared menu.
QTableView* MakeGrid(QWidget* parent, const char* name, QAbstractItemModel* model, int frozenColumns = 0) {
    QTableView* grid =
        frozenColumns > 0 ? new platform::FrozenColumnsView(frozenColumns, parent) : new QTableView(parent);
    Named(grid, name);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    return grid;
}

// Sets the cell background from a BGR integer, the colour form used throughout this file.
void SetGridBackground(QTableView* grid, int bgr) {
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, BgrToQColor(bgr));
    grid->setPalette(palette);
}

// The rows of an open dataset, every field as text.
std::vector<TextRow> DatasetRows(platform::Dataset& dataset) {
    // Each cell is read as the display text of the dataset's query model.
    std::vector<TextRow> rows;
    const QSqlQueryModel* model = dataset.Model();
    for (int r = 0; r < dataset.RecordCount(); ++r) {
        TextRow row;
        for (int c = 0; c < dataset.FieldCount(); ++c)
            row.push_back(ToStdString(model->index(r, c).data().toString()));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// The pages must be built before BuildPopupMenu, SetTrendLook and the connects below, because all
// of them use the grids and controls the pages create.
TPredictionForm::TPredictionForm(QWidget* owner, AddToPanel addToPanel)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      addToPanel_(std::move(addToPanel)) {
    setObjectName(QStringLiteral("PredictionForm"));
    setWindowTitle(QStringLiteral("Prediction"));
    resize(979, 550);
    // The default look: a bold 9-point title font in the default family, and the same font
    // unbolded for cells. LoadSettings falls back to these values.
    look_.titleFont = font();
    look_.titleFont.setFamily(QLatin1String(kDefaultFontName));
    look_.titleFont.setPointSize(9);
    look_.titleFont.setBold(true);
    look_.cellFont = look_.titleFont;
    look_.cellFont.setBold(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(BuildTopBar());
    RzPageControl = Named(new QTabWidget(this), "RzPageControl");
    TabSheet1 = BuildTrendPage();
    TabSheet2 = BuildPredictorPage();
    TabSheet3 = BuildVerificationPage();
    RzPageControl->addTab(TabSheet1, QStringLiteral("Drawings Trend"));
    RzPageControl->addTab(TabSheet2, QStringLiteral("Predictor"));
    RzPageControl->addTab(TabSheet3, QStringLiteral("Verification"));
    layout->addWidget(RzPageControl, 1);
    layout->addWidget(BuildBottomBar());
    BuildPopupMenu();
    SetTrendLook(look_);

    connect(RzPageControl, &QTabWidget::currentChanged, this, &TPredictionForm::RzPageControlChange);
    platform::TurnPagesByKeys(RzPageControl, this);
    // Both range combos share one handler. activated fires only on a user's choice, so the indexes
    // FillDrawingChoices sets do not rebuild the table; FormShow calls this handler itself.
    connect(fromComboBox, &QComboBox::activated, this, &TPredictionForm::fromComboBoxChange);
    connect(toComboBox, &QComboBox::activated, this, &TPredictionForm::fromComboBoxChange);
    connect(BitBtnBuild, &QPushButton::clicked, this, &TPredictionForm::BitBtnBuildClick);
    connect(addRzBitBtn, &QPushButton::clicked, this, &TPredictionForm::addRzBitBtnClick);
    connect(distributingDBGridEh, &QTableView::clicked, this,
            &TPredictionForm::distributingDBGridEhCellClick);
    connect(seposCheckList, &QListWidget::itemChanged, this, &TPredictionForm::seposCheckListChange);
    connect(setSpeedButton, &QToolButton::clicked, this, &TPredictionForm::setSpeedButtonClick);
    connect(expSpeedButton, &QToolButton::clicked, this, &TPredictionForm::expSpeedButtonClick);
    connect(getnumSpeedButton, &QToolButton::clicked, this, &TPredictionForm::getnumSpeedButtonClick);
    connect(digitRadioButton, &QRadioButton::clicked, this, &TPredictionForm::digitRadioButtonClick);
    connect(signRadioButton, &QRadioButton::clicked, this, &TPredictionForm::signRadioButtonClick);
    connect(signComboBox, &QComboBox::activated, this, &TPredictionForm::signComboBoxChange);
}

// The formula combo lists Formula-1 to Formula-5, and the count combo lists 3 to 8 with index 3,
// the value 6, selected. BitBtnBuild stays hidden until RzPageControlChange shows it on the other
// pages.
QWidget* TPredictionForm::BuildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    Label1 = Named(new QLabel(QStringLiteral("From:"), bar), "Label1");
    fromComboBox = Named(new QComboBox(bar), "fromComboBox");
    Label4 = Named(new QLabel(QStringLiteral("To:"), bar), "Label4");
    toComboBox = Named(new QComboBox(bar), "toComboBox");
    for (QComboBox* range : {fromComboBox, toComboBox}) range->setMinimumWidth(100);
    LabelTotal = Named(new QLabel(QStringLiteral("Total: Drawings"), bar), "LabelTotal");
    LabelTotal->setMinimumWidth(130);
    Label3 = Named(new QLabel(QStringLiteral("Formula:"), bar), "Label3");
    formulaComboBox = Named(new QComboBox(bar), "formulaComboBox");
    for (int i = 1; i <= 5; ++i) formulaComboBox->addItem(QStringLiteral("Formula-%1").arg(i));
    Label5 = Named(new QLabel(QStringLiteral("Prediction Count:"), bar), "Label5");
    precountComboBox = Named(new QComboBox(bar), "precountComboBox");
    for (int i = 3; i <= 8; ++i) precountComboBox->addItem(QString::number(i));
    precountComboBox->setCurrentIndex(3);
    BitBtnBuild = Named(new QPushButton(kPredictNow, bar), "BitBtnBuild");
    BitBtnBuild->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, fromComboBox, Label4, toComboBox, LabelTotal, Label3,
                                         formulaComboBox, Label5, precountComboBox, BitBtnBuild})
        row->addWidget(w);
    row->addStretch(1);
    return bar;
}

// The trend grid sits in a TWholeRowsRoom that takes all spare width; beside it is a 72-pixel
// column of tools.
QWidget* TPredictionForm::BuildTrendPage() {
    auto* page = Named(new QWidget(this), "TabSheet1");
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    distributingDBGridEh = MakeGrid(page, "distributingDBGridEh", DataMod->tmpStatistic.Model());
    distributingDBGridEh->setItemDelegate(new TrendDelegate(distributingDBGridEh));
    row->addWidget(new TWholeRowsRoom(distributingDBGridEh, page), 1);

    drPanel = Named(new QWidget(page), "drPanel");
    auto* tools = new QVBoxLayout(drPanel);
    tools->setContentsMargins(0, 0, 0, 0);
    auto tool = [this](const char* name, const QString& caption) {
        auto* button = Named(new QToolButton(drPanel), name);
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return button;
    };
    setSpeedButton = tool("setSpeedButton", QStringLiteral("Display"));
    expSpeedButton = tool("expSpeedButton", QStringLiteral("Export"));
    getnumSpeedButton = tool("getnumSpeedButton", QStringLiteral("Picks"));
    platform::SetHint(getnumSpeedButton, QStringLiteral("Pick Nest Drawing Numbers"));
    digitRadioButton = Named(new QRadioButton(QStringLiteral("Digit"), drPanel), "digitRadioButton");
    digitRadioButton->setChecked(true);
    signRadioButton = Named(new QRadioButton(QStringLiteral("Sign"), drPanel), "signRadioButton");
    signComboBox = Named(new QComboBox(drPanel), "signComboBox");
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "a", "b", "c", "d", "e", "f", "g"})
        signComboBox->addItem(QLatin1String(letter));
    // The sign letters are enabled only in sign mode, by signRadioButtonClick.
    signComboBox->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{setSpeedButton, expSpeedButton, getnumSpeedButton,
                                                      digitRadioButton, signRadioButton, signComboBox})
        tools->addWidget(w);
    tools->addStretch(1);
    drPanel->setFixedWidth(72);
    row->addWidget(drPanel);
    return page;
}

// A read-only memo, filled by RunPredictNow and LoadSettings and read by addRzBitBtnClick and
// FormClose.
QWidget* TPredictionForm::BuildPredictorPage() {
    auto* page = Named(new QWidget(this), "TabSheet2");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    RzMemo = Named(new QPlainTextEdit(page), "RzMemo");
    RzMemo->setReadOnly(true);
    RzMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    RzMemo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: navy; font-weight: bold; }")
                              .arg(BgrToQColor(platform::kGridBackground).name()));
    column->addWidget(RzMemo);
    return page;
}

QWidget* TPredictionForm::BuildVerificationPage() {
    auto* page = Named(new QWidget(this), "TabSheet3");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    // The chart's series colour is given as a BGR integer, like the other colours here.
    comChart2 = Named(new TStatisticsChart(BgrToQColor(0xFF0000), page), "comChart2");
    BarSeries1 = comChart2->Series();
    BarSeries1->setObjectName(QStringLiteral("BarSeries1"));
    column->addWidget(comChart2, 1);

    auto* grids = new QHBoxLayout;
    // validationDBGridEh shows TVerificationModel's rows, and DBGridEh1 shows DataMod's tmpQuery;
    // both freeze kFrozenColumns columns and get the same delegate and background.
    validationRows_ = new TVerificationModel(this);
    validationDBGridEh = MakeGrid(page, "validationDBGridEh", validationRows_, kFrozenColumns);
    DBGridEh1 = MakeGrid(page, "DBGridEh1", DataMod->tmpQuery.Model(), kFrozenColumns);
    for (QTableView* grid : {validationDBGridEh, DBGridEh1}) {
        // Colouring by value starts at column 2, after the frozen columns.
        grid->setItemDelegate(new TVerificationDelegate(CellColouring::Values(2, -1, kSkyBlue), grid));
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        SetGridBackground(grid, platform::kGridBackground);
    }
    grids->addWidget(validationDBGridEh, 3);
    grids->addWidget(DBGridEh1, 2);
    column->addLayout(grids, 1);
    return page;
}

// The position list is a single row of checkable items, 260 by 26 pixels, with no horizontal
// scroll bar.
QWidget* TPredictionForm::BuildBottomBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    posLabel = Named(new QLabel(QStringLiteral("Contain Positions:"), bar), "posLabel");
    seposCheckList = Named(new QListWidget(bar), "seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setWrapping(false);
    seposCheckList->setFixedSize(260, 26);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addRzBitBtn = Named(new QPushButton(QStringLiteral("Add to Panel"), bar), "addRzBitBtn");
    addRzBitBtn->hide();
    row->addWidget(posLabel);
    row->addWidget(seposCheckList);
    row->addStretch(1);
    row->addWidget(addRzBitBtn);
    return bar;
}

// A single menu serves all three grids. The export actions act on the focused grid, as chosen by
// ExportFocusedGrid, not on the grid that was right-clicked.
void TPredictionForm::BuildPopupMenu() {
    editPopupMenu = Named(new QMenu(this), "editPopupMenu");
    SaveGridToHtmlH1 = Named(editPopupMenu->addAction(QStringLiteral("Save To Html")), "SaveGridToHtmlH1");
    SaveGridToTxtT1 = Named(editPopupMenu->addAction(QStringLiteral("Save To Txt")), "SaveGridToTxtT1");
    SaveToExcel1 = Named(editPopupMenu->addAction(QStringLiteral("Save To Excel")), "SaveToExcel1");
    editPopupMenu->addSeparator();
    PickNestDrawingNumbers1 = Named(editPopupMenu->addAction(QStringLiteral("Pick Next Drawing Numbers")),
                                    "PickNestDrawingNumbers1");
    ClearNextDrawingsNumbers1 = Named(editPopupMenu->addAction(QStringLiteral("Clear Next Drawings Numbers")),
                                      "ClearNextDrawingsNumbers1");
    connect(SaveGridToHtmlH1, &QAction::triggered, this, &TPredictionForm::SaveGridToHtmlH1Click);
    connect(SaveGridToTxtT1, &QAction::triggered, this, &TPredictionForm::SaveGridToTxtT1Click);
    connect(SaveToExcel1, &QAction::triggered, this, &TPredictionForm::SaveToExcel1Click);
    connect(PickNestDrawingNumbers1, &QAction::triggered, this,
            &TPredictionForm::PickNestDrawingNumbers1Click);
    connect(ClearNextDrawingsNumbers1, &QAction::triggered, this,
            &TPredictionForm::ClearNextDrawingsNumbers1Click);
    for (QTableView* grid : {distributingDBGridEh, DBGridEh1, validationDBGridEh})
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { editPopupMenu->popup(grid->viewport()->mapToGlobal(at)); });
}

// Every value of g_iMatch other than 4 is treated as 3 for table sizes and column sets.
int TPredictionForm::Match() const { return g_iMatch == 4 ? 4 : 3; }

QString TPredictionForm::ComboText(const QComboBox* combo) const {
    // Gives an empty string when nothing is selected, for example a from combo left at -1 when
    // there are fewer than 20 drawings.
    return combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

QStringList TPredictionForm::MemoLines() const {
    const QString text = RzMemo->toPlainText();
    // An empty memo gives no lines at all rather than the single empty line split would give.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// ---- showing and closing

void TPredictionForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show loads the settings; later shows keep whatever the window then holds.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TPredictionForm::done(int result) {
    // Settings are saved on every path through done, before the dialog closes.
    FormClose();
    QDialog::done(result);
}

void TPredictionForm::FillDrawingChoices() {
    // Opens on the trend page and fills both range combos with the drawing keys. From selects the
    // 20th key from the end (25 keys give index 5, 12 keys give -1), and To selects the last.
    RzPageControl->setCurrentIndex(kTrendPage);
    if (const auto history = ReadCurrentHistory()) {
        const QStringList keys = DrawingKeyList(*history);
        fromComboBox->clear();
        toComboBox->clear();
        fromComboBox->addItems(keys);
        toComboBox->addItems(keys);
        const int count = static_cast<int>(keys.size());
        fromComboBox->setCurrentIndex(count - 20 >= 0 ? count - 20 : -1);
        toComboBox->setCurrentIndex(count - 1);
    } else {
        // Without a history the combos keep their earlier items.
        platform::MessageBox(this, QStringLiteral("Cannot find file:  ") + ToQString(g_sDrawingsFile),
                             QStringLiteral("Information"));
    }
    std::error_code ignored;
    // The lottery directory, which holds the next-drawing file, is created if it is missing; any
    // failure is ignored.
    if (!g_sLotteryDir.empty()) fs::create_directories(g_sLotteryDir, ignored);

    // Without the blocker, each added item would emit itemChanged and rebuild the table; one
    // rebuild follows below instead.
    const QSignalBlocker quiet(seposCheckList);
    seposCheckList->clear();
    // Positions run from 1 to g_iMatch + g_iBouns, and only the first g_iMatch are checked.
    for (int p = 1; p <= g_iMatch + g_iBouns; ++p) {
        auto* item = new QListWidgetItem(QString::number(p), seposCheckList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(p <= g_iMatch ? Qt::Checked : Qt::Unchecked);
    }
    BuildTrendTable();
}

void TPredictionForm::FormShow() {
    // Order matters: the choices come first, then the saved settings (whose mode handlers rebuild
    // the table), then the total label, one more rebuild, and finally the page controls. These
    // repeated builds are why a refusal is shown only once.
    FillDrawingChoices();
    if (fs::exists(g_sAppDir + "Current_Set.ini")) LoadSettings();
    fromComboBoxChange();
    BuildTrendTable();
    RzPageControlChange();
}

void TPredictionForm::LoadSettings() {
    QStringList memo;
    // The memo starts as g_iMatch placeholder lines, each a single space.
    for (int i = 0; i < g_iMatch; ++i) memo << QStringLiteral(" ");
    RzRegIniFile.SetPath(g_sAppDir + "Current_Set.ini");
    auto selectIndex = [](QComboBox* combo, int index) {
        // A saved index outside the combo's items selects nothing.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    };
    selectIndex(formulaComboBox, RzRegIniFile.ReadInteger(kSection, "Formulaindex", 0));
    selectIndex(precountComboBox, RzRegIniFile.ReadInteger(kSection, "Precount", 0));
    const char* const memoKeys[] = {"Pre", "Pre_1", "Pre_2", "Pre_3"};
    // Saved memo lines are used only when they were predicted for the current lottery.
    const bool ownPrediction = RzRegIniFile.ReadString(kSection, kPredictionLotteryKey, "") == g_sLotteryName;
    for (int i = 0; ownPrediction && i < 4; ++i) {
        const QString saved = ToQString(RzRegIniFile.ReadString(kSection, memoKeys[i], ""));
        // With g_iMatch of 3, for example, Pre to Pre_2 replace the placeholders and Pre_3 is
        // appended only if it is not empty.
        if (i < memo.size())
            memo[i] = saved;
        else if (!saved.isEmpty())
            memo << saved;
    }
    RzMemo->setPlainText(memo.join(u'\n'));
    // The two keys are read separately. If both are true, sign mode wins because it runs second;
    // each handler rebuilds the table.
    if (RzRegIniFile.ReadBool(kSection, "digitRadioButton", true)) {
        digitRadioButton->setChecked(true);
        digitRadioButtonClick();
    }
    if (RzRegIniFile.ReadBool(kSection, "signRadioButton", false)) {
        signRadioButton->setChecked(true);
        signRadioButtonClick();
    }
    // This index is set after the mode handlers have run, so their builds used the earlier letter;
    // FormShow rebuilds afterwards.
    selectIndex(signComboBox, RzRegIniFile.ReadInteger(kSection, "signComboBox", 0));

    // The look starts from the current one; font and colour values are read with the defaults used
    // at construction, and colours are BGR integers.
    TrendGridLook look = look_;
    look.titleFont.setPointSize(RzRegIniFile.ReadInteger(kSection, "DBGridEh-Title-Font-Size", 9));
    look.titleFont.setFamily(
        ToQString(RzRegIniFile.ReadString(kSection, "DBGridEh-Title-Font-Name", kDefaultFontName)));
    look.titleFontColor = RzRegIniFile.ReadInteger(kSection, "DBGridEh-Title-Font-Color", 0);
    look.cellFont.setFamily(
        ToQString(RzRegIniFile.ReadString(kSection, "DBGridEh-Font-Name", kDefaultFontName)));
    look.cellFont.setPointSize(RzRegIniFile.ReadInteger(kSection, "DBGridEh-Font-Size", 9));
    look.cellFontColor = RzRegIniFile.ReadInteger(kSection, "DBGridEh-Font-Color", platform::kOrangeRed);
    look.gridColor = RzRegIniFile.ReadInteger(kSection, "DBGridEh-Color", platform::kGridBackground);
    SetTrendLook(look);
}

void TPredictionForm::FormClose() {
    // The path is set again because the ini object is shared with LoadSettings, which may never
    // have run.
    RzRegIniFile.SetPath(g_sAppDir + "Current_Set.ini");
    RzRegIniFile.WriteInteger(kSection, "Formulaindex", formulaComboBox->currentIndex());
    RzRegIniFile.WriteInteger(kSection, "Precount", precountComboBox->currentIndex());
    const QStringList memo = MemoLines();
    const char* const memoKeys[] = {"Pre", "Pre_1", "Pre_2", "Pre_3"};
    // All four memo keys are written, empty past the memo's end, so that lines from an earlier,
    // longer memo do not survive.
    for (int i = 0; i < 4; ++i)
        RzRegIniFile.WriteString(kSection, memoKeys[i], i < memo.size() ? ToStdString(memo[i]) : "");
    // Records the lottery so LoadSettings can tell whether these memo lines belong to it.
    RzRegIniFile.WriteString(kSection, kPredictionLotteryKey, g_sLotteryName);
    RzRegIniFile.WriteBool(kSection, "digitRadioButton", digitRadioButton->isChecked());
    RzRegIniFile.WriteBool(kSection, "signRadioButton", signRadioButton->isChecked());
    RzRegIniFile.WriteInteger(kSection, "signComboBox", signComboBox->currentIndex());
    RzRegIniFile.WriteInteger(kSection, "DBGridEh-Title-Font-Size", look_.titleFont.pointSize());
    RzRegIniFile.WriteString(kSection, "DBGridEh-Title-Font-Name", ToStdString(look_.titleFont.family()));
    RzRegIniFile.WriteInteger(kSection, "DBGridEh-Title-Font-Color", look_.titleFontColor);
    RzRegIniFile.WriteInteger(kSection, "DBGridEh-Font-Size", look_.cellFont.pointSize());
    RzRegIniFile.WriteString(kSection, "DBGridEh-Font-Name", ToStdString(look_.cellFont.family()));
    RzRegIniFile.WriteInteger(kSection, "DBGridEh-Font-Color", look_.cellFontColor);
    RzRegIniFile.WriteInteger(kSection, "DBGridEh-Color", look_.gridColor);
}

void TPredictionForm::RzPageControlChange() {
    // The trend page hides the build button and the formula controls. The predictor page disables
    // the range combos, since Predict Now is not given the range. The position list works only on
    // the trend page.
    const int page = RzPageControl->currentIndex();
    const bool trend = page == kTrendPage;
    BitBtnBuild->setVisible(!trend);
    BitBtnBuild->setText(page == kVerificationPage ? kVerification : kPredictNow);
    addRzBitBtn->setVisible(page == kPredictorPage);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, formulaComboBox, Label5, precountComboBox})
        w->setVisible(!trend);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, fromComboBox, Label4, toComboBox})
        w->setEnabled(page != kPredictorPage);
    posLabel->setEnabled(trend);
    seposCheckList->setEnabled(trend);
    if (page != kVerificationPage) return;

    // On the verification page, the stored validation rows are reopened and shown with their
    // statistics, and then BitBtnBuildClick runs; its caption was just set to Verification, so
    // entering the page always starts a fresh verification.
    DataMod->OpenValidation(Match());
    std::vector<TextRow> rows = DatasetRows(DataMod->tmpValidation);
    ShowVerificationStatistics(rows);
    validationRows_->ShowRows(ValidationColumns(Match()), std::move(rows));
    SetValidationColumnWidths();
    BitBtnBuildClick();
    DBGridEh1->setColumnWidth(3, 70);
}

// ---- trend table

void TPredictionForm::SetTrendLook(const TrendGridLook& look) {
    // The stored look is what FormClose saves and what the display dialog starts from.
    look_ = look;
    distributingDBGridEh->setFont(look_.cellFont);
    distributingDBGridEh->horizontalHeader()->setFont(look_.titleFont);
    QPalette header = distributingDBGridEh->horizontalHeader()->palette();
    header.setColor(QPalette::ButtonText, BgrToQColor(look_.titleFontColor));
    header.setColor(QPalette::WindowText, BgrToQColor(look_.titleFontColor));
    distributingDBGridEh->horizontalHeader()->setPalette(header);
    QPalette cells = distributingDBGridEh->palette();
    cells.setColor(QPalette::Base, BgrToQColor(look_.gridColor));
    cells.setColor(QPalette::Text, BgrToQColor(look_.cellFontColor));
    distributingDBGridEh->setPalette(cells);
    distributingDBGridEh->viewport()->update();
}

void TPredictionForm::BuildTrendTable() {
    // The positions are taken from the check list before the build, since the table is built from
    // them.
    g_vTrendPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked)
            g_vTrendPositions.push_back(StrToInt(ToStdString(seposCheckList->item(i)->text())));

    // Cleared first, so a refused history leaves an empty table.
    trendRows_.clear();
    try {
        // A missing drawing file is reported when the window opens; nothing is created for it.
        if (const auto history = ReadCurrentHistory()) {
            // Sign mode adds the chosen letter; digit mode leaves the sign unset.
            TrendOptions options{Match(), g_vTrendPositions, std::nullopt};
            if (signRadioButton->isChecked()) options.sign = ToStdString(signComboBox->currentText());
            // An unselected combo gives an empty key for its end of the range.
            const auto range = SelectTrendRange(*history, ToStdString(ComboText(fromComboBox)),
                                                ToStdString(ComboText(toComboBox)));
            // The saved next-drawing line is read back so earlier picks reappear in the last row.
            trendRows_ = ::BuildTrendTable(*history, range, options, ReadNextDrawingLine(NextDrawingPath()));
        }
        // Cleared after a successful build, so the same refusal is shown again if it happens
        // later.
        toldRefusal_.clear();
    } catch (const Exception& e) {
        // The table of a refused history stays empty. Opening builds it several times: the
        // refusal is told once.
        ShowTrendRows();
        if (toldRefusal_ != e.what()) {
            toldRefusal_ = e.what();
            platform::ShowMessage(ToQString(e.what()), this);
        }
        return;
    }
    ShowTrendRows();
}

void TPredictionForm::ShowTrendRows() {
    // The rows are written into DataMod's table, which is the model the trend grid shows.
    DataMod->WriteTrendRows(trendRows_);
    QSqlQueryModel* model = DataMod->tmpStatistic.Model();
    // Only the first TrendCellCount(Match()) columns from column 2 are shown. A column's title is
    // its digit, (column - 2) % 10, and its colour is that of block (column - 2) / 10; column 25,
    // for example, gets the title 3 and block 2's colour.
    const int cells = TrendCellCount(Match());
    for (int column = 2; column < model->columnCount(); ++column) {
        const bool shown = column < 2 + cells;
        distributingDBGridEh->setColumnHidden(column, !shown);
        if (!shown) continue;
        model->setHeaderData(column, Qt::Horizontal, QString::number((column - 2) % 10));
        model->setHeaderData(column, Qt::Horizontal, BgrToQColor(ValueColour((column - 2) / 10)),
                             Qt::ForegroundRole);
        distributingDBGridEh->setColumnWidth(column, kCellColumnWidth);
    }
    // The new columns' titles and scroll bars, laid out now: the rows are fitted to them before
    // the grid shows its last row.
    distributingDBGridEh->doItemsLayout();
    FitToWholeRows(distributingDBGridEh);
    // Selects and scrolls to the last row, the Next Drawing row.
    if (model->rowCount() > 0) {
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        distributingDBGridEh->setCurrentIndex(last);
        distributingDBGridEh->scrollTo(last);
    }
}

void TPredictionForm::fromComboBoxChange() {
    BuildTrendTable();
    // Every row of the trend table but its "Next Drawing" row is a drawing of the range.
    const std::size_t drawings = trendRows_.empty() ? 0 : trendRows_.size() - 1;
    LabelTotal->setText(QStringLiteral("Total Drawings: ") + QString::number(drawings));
}

void TPredictionForm::distributingDBGridEhCellClick(const QModelIndex& index) {
    // Only cells in the last row, the Next Drawing row, respond to a click.
    if (index.row() != static_cast<int>(trendRows_.size()) - 1) return;
    const int column = index.column();
    // The column title, the cell's digit, tells ToggleNextDrawingCell what to set; if it reports
    // no change, nothing is redrawn or saved.
    const QString title = DataMod->tmpStatistic.Model()->headerData(column, Qt::Horizontal).toString();
    if (!ToggleNextDrawingCell(trendRows_.back(), column, ToStdString(title))) return;
    ShowTrendRows();
    // ShowTrendRows moves the current cell to column 0 of the last row, so the clicked cell is
    // selected again before the row is saved.
    distributingDBGridEh->setCurrentIndex(DataMod->tmpStatistic.Model()->index(index.row(), column));
    WriteNextDrawingLine(NextDrawingPath(), trendRows_.back(), Match());
}

void TPredictionForm::ClearNextDrawingsNumbers1Click() {
    // The row in memory is redrawn only if clearing changed it; the file is cleared in every case.
    if (!trendRows_.empty() && ClearNextDrawingRow(trendRows_.back(), Match())) ShowTrendRows();
    ClearNextDrawingFile(NextDrawingPath());
}

void TPredictionForm::PickNestDrawingNumbers1Click() {
    platform::OwnedWindow<TgetmnuForm> dialog(getmnuForm, this);
    // An empty table gives the picks of an empty row.
    const auto lines = NextDrawingPickLines(trendRows_.empty() ? TextRow{} : trendRows_.back(), Match());
    QStringList text;
    for (const auto& line : lines) text << ToQString(line);
    dialog->Memo->setPlainText(text.join(u'\n'));
    dialog.ShowModal();
}

void TPredictionForm::seposCheckListChange() { BuildTrendTable(); }

// ---- Predict Now and Verification

void TPredictionForm::BitBtnBuildClick() {
    // The caption set by RzPageControlChange decides which run starts; any other caption starts
    // nothing.
    if (BitBtnBuild->text() == kPredictNow) RunPredictNow();
    if (BitBtnBuild->text() == kVerification) RunVerification();
}

PredictionSettings TPredictionForm::Settings() const {
    // The formula index picks the window size; the count is the selected text read as an integer.
    return {g_iMatch, g_iFrom, FormulaWindow(formulaComboBox->currentIndex()),
            StrToInt(ToStdString(precountComboBox->currentText()))};
}

void TPredictionForm::RunPredictNow() {
    std::vector<std::vector<int>> sets;
    try {
        // A four-step progress dialog advances by one step and closes when this scope ends.
        ProgressScope progress(this, 4, {}, Qt::ApplicationModal);
        progress->Step();
        // A missing history is passed on as an empty record list.
        sets = PredictNow(ReadCurrentHistory().value_or(DrawingRecords{}), Settings());
    } catch (const Exception& e) {
        // The progress dialog has gone with its scope: nothing covers the message.
        platform::ShowMessage(ToQString(e.what()), this);
        return;
    }
    QStringList lines;
    for (const auto& line : PredictionMemoLines(sets)) lines << ToQString(line);
    // The new sets replace the whole memo, saved lines included.
    RzMemo->setPlainText(lines.join(u'\n'));
    platform::MessageBox(
        this,
        QStringLiteral("Prediction numbers has been generated! \nYou can click   Add to Panel   "
                       "button add the numbers to the numbers panel."),
        QStringLiteral("Congratulations!"));
}

void TPredictionForm::RunVerification() {
    Verification verification;
    try {
        // This run can be cancelled; its range is given by the combos' indexes rather than their
        // texts.
        ProgressScope progress(this, 0, {}, Qt::ApplicationModal, Cancel::Allowed);
        verification =
            VerifyDrawings(ReadCurrentHistory().value_or(DrawingRecords{}), Settings(),
                           fromComboBox->currentIndex(), toComboBox->currentIndex(), progress.Reporter());
    } catch (const WorkCancelled& e) {
        // The table keeps the rows of the last finished run.
        platform::MessageBox(this, ToQString(e.what()), platform::ApplicationTitle());
        return;
    } catch (const Exception& e) {
        ClearVerification();
        platform::ShowMessage(ToQString(e.what()), this);
        return;
    }
    // A finished run is written to DataMod and shown in the grid, and its statistics then redraw
    // the chart.
    const ColumnStatistics statistics = VerificationStatistics(verification);
    DataMod->WriteVerification(Match(), verification, statistics.rows);
    validationRows_->ShowVerification(ValidationColumns(Match()), std::move(verification));
    SetValidationColumnWidths();
    validationDBGridEh->setFocus();
    ShowVerificationChart(statistics);
}

void TPredictionForm::ClearVerification() {
    // What an earlier run left may belong to another lottery.
    DataMod->WriteValidationRows(Match(), {});
    // The grid keeps its columns for the current Match() but shows no rows.
    validationRows_->ShowRows(ValidationColumns(Match()), {});
    DataMod->WriteVerificationSummary({});
    comChart2->ShowPoints(kCorrectCount, {});
}

void TPredictionForm::SetValidationColumnWidths() {
    // There is one minimum width per column: eight columns when Match() is 4 and seven otherwise.
    // Columns already wider keep their width.
    const std::vector<int> widths = Match() == 4 ? std::vector<int>{70, 60, 85, 85, 85, 85, 80, 80}
                                                 : std::vector<int>{70, 60, 85, 85, 85, 80, 80};
    for (std::size_t c = 0; c < widths.size(); ++c)
        platform::SetColumnWidthAtLeast(validationDBGridEh, static_cast<int>(c), widths[c]);
}

void TPredictionForm::ShowVerificationStatistics(const std::vector<TextRow>& rows) {
    // The statistics here come from stored rows rather than from a fresh run.
    const ColumnStatistics statistics = VerificationStatistics(rows, Match());
    DataMod->WriteVerificationSummary(statistics.rows);
    ShowVerificationChart(statistics);
}

void TPredictionForm::ShowVerificationChart(const ColumnStatistics& statistics) {
    comChart2->ShowPoints(ToQString(statistics.chartTitle), statistics.points);
    // Column 6 of DBGridEh1 is hidden and column 3 set to 70 pixels each time the chart is shown.
    DBGridEh1->setColumnHidden(6, true);
    DBGridEh1->setColumnWidth(3, 70);
}

// ---- Add to Panel

void TPredictionForm::addRzBitBtnClick() {
    std::vector<std::string> memo;
    // Each memo line is passed on as it stands.
    for (const QString& line : MemoLines()) memo.push_back(ToStdString(line));
    const auto texts = PanelTextsFromMemo(memo, g_iMatch);
    // When the memo gives no panel texts, nothing is added and nothing is asked.
    if (!texts) return;
    // The panel callback is optional; without one, the question below is still asked.
    if (addToPanel_) addToPanel_(*texts);
    if (platform::MessageBox(
            this,
            QStringLiteral("The prediction numbers has been add to the picking number panel. "
                           "\nGo to main windows now ?"),
            QStringLiteral("Information!"), platform::Buttons::YesNo) == platform::Answer::Yes)
        close();
}

// ---- display mode, dialogs and exports

void TPredictionForm::digitRadioButtonClick() {
    // Digit mode disables the letters and rebuilds the table without a sign.
    signComboBox->setEnabled(false);
    BuildTrendTable();
}

void TPredictionForm::signRadioButtonClick() {
    // The table is built twice here: once through signComboBoxChange and once directly.
    signComboBox->setEnabled(true);
    signComboBoxChange();
    BuildTrendTable();
}

void TPredictionForm::signComboBoxChange() { BuildTrendTable(); }

void TPredictionForm::setSpeedButtonClick() {
    // The display dialog starts from the current look, which changes only if a look was chosen
    // there.
    platform::OwnedWindow<TdrdisForm> dialog(drdisForm, this, look_);
    dialog.ShowModal();
    if (const auto& chosen = dialog->ChosenLook()) SetTrendLook(*chosen);
}

void TPredictionForm::expSpeedButtonClick() {
    // The export dialog always receives the trend grid.
    platform::ShowModalWindow(exportForm, this, distributingDBGridEh);
}

void TPredictionForm::ExportFocusedGrid(int kind) {
    QTableView* candidate = nullptr;
    // The first of the three grids that has focus is chosen; if none has focus, the loop ends on
    // validationDBGridEh.
    for (QTableView* grid : {distributingDBGridEh, DBGridEh1, validationDBGridEh}) {
        candidate = grid;
        if (grid->hasFocus()) break;
    }
    platform::ExportGridToFile(candidate, true, kind);
}

// The export kind is 3 for HTML, 1 for text and 2 for Excel, as the three menu actions pass them.
void TPredictionForm::SaveGridToHtmlH1Click() { ExportFocusedGrid(3); }
void TPredictionForm::SaveGridToTxtT1Click() { ExportFocusedGrid(1); }
void TPredictionForm::SaveToExcel1Click() { ExportFocusedGrid(2); }
