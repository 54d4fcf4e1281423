#include "filter_editing/U_filterpanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "core/drawings/drawing_history.h"
#include "core/filter_editing/default_conditions.h"
#include "core/filter_editing/filter_ticks.h"
#include "filter_editing/condition_dispatch.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

using platform::Named;
using platform::SetHint;
using platform::ToQString;
using platform::ToStdString;

namespace {

const QString kFilterNameTitle = QStringLiteral("Filter Name");
const QString kFirstHint = QStringLiteral("Filters");
constexpr int kFocusColor = platform::kSkyBlue;

// How a shown column takes its width.
enum class ColumnFit {
    Content,  // its widest text
    Title,    // its title
    Rest,     // what the others leave, so that every shown column stays in view, but no less than
              // its widest word: its texts wrap at their blanks
    Spare,    // its title, widened towards its widest text beside the condition field's button by
              // what the Rest column leaves once its texts read on one line
};

struct FilterColumn {
    const char* field;
    const char* title;
    const char* adv2Title;
    ColumnFit fit;
};

// The shown columns, in grid order; every other field is bound but hidden. A name longer than
// its column takes as many lines as it needs and shows whole in its tool tip too.
const FilterColumn kShownColumns[] = {{"ID", "ID", "ID", ColumnFit::Content},
                                      {"Checked", "Checked", "Check", ColumnFit::Title},
                                      {"Condition_Caption", "Filter Name", "Filter Name", ColumnFit::Rest},
                                      {"Condition", "Condition", "Condition", ColumnFit::Spare}};

int ColumnOf(const QAbstractItemModel* model, const char* field) {
    const auto* sql = qobject_cast<const QSqlQueryModel*>(model);
    return sql ? sql->record().indexOf(QLatin1String(field)) : -1;
}

QString FieldOf(const QAbstractItemModel* model, int row, const char* field) {
    const int column = ColumnOf(model, field);
    return column < 0 ? QString() : model->index(row, column).data().toString();
}

// The model's column of the shown column that takes its width by `fit`, or -1.
int ColumnFitting(const QAbstractItemModel* model, ColumnFit fit) {
    for (const FilterColumn& shown : kShownColumns)
        if (shown.fit == fit) return ColumnOf(model, shown.field);
    return -1;
}

bool IsNameColumn(const QModelIndex& index) {
    return index.isValid() && index.column() == ColumnOf(index.model(), "Condition_Caption");
}

// The style's margins on either side of a cell's text, and the grid line that closes the cell.
int CellPadding(const QTableView* grid) {
    return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
           (grid->showGrid() ? 1 : 0);
}

int TitlePadding(const QHeaderView* header) {
    return 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

// The title of the column that holds the selected cell is drawn bold, so titles are measured bold.
QFont TitleFont(const QHeaderView* header) {
    QFont font = header->font();
    font.setBold(header->highlightSections());
    return font;
}

// The lines `text` takes at `width` pixels when it wraps at its blanks, as the style wraps it.
int WrappedLineCount(const QFont& font, const QString& text, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

// Whole pixels, rounded up: a text a fraction wider than its room would be shortened.
int TextWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

int WidestWord(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, TextWidth(font, word));
    return widest;
}

// A title on one line within the style's margins: the panel is narrow, so the fixed columns take
// no more than that.
int TitleWidth(const QHeaderView* header, const QString& title) {
    return TextWidth(TitleFont(header), title) + TitlePadding(header);
}

using TextMeasure = std::function<int(const QFont&, const QString&)>;

// The width of `column` with every cell on one line, each measured by `measure`.
int WidestCellIn(const QTableView* grid, int column, const TextMeasure& measure) {
    const QAbstractItemModel* model = grid->model();
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = std::max(
            widest, measure(grid->font(), model->index(row, column).data().toString()) + CellPadding(grid));
    return widest;
}

// The width of `column` with its title and every cell on one line.
int WidestIn(const QTableView* grid, int column, const TextMeasure& measure) {
    const QHeaderView* header = grid->horizontalHeader();
    const int title =
        measure(TitleFont(header), grid->model()->headerData(column, Qt::Horizontal).toString()) +
        TitlePadding(header);
    return std::max(title, WidestCellIn(grid, column, measure));
}

// Draws the Checked field as a tick box and turns a click or Space on it into a tick; every other
// cell is drawn as text.
class FilterCellDelegate : public QStyledItemDelegate {
public:
    FilterCellDelegate(std::function<void(const QModelIndex&)> toggle, QObject* parent)
        : QStyledItemDelegate(parent), toggle_(std::move(toggle)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!IsChecked(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
        QStyleOptionViewItem box(item);
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &item, widget);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &item, widget);
        box.rect = QRect(item.rect.center().x() - w / 2, item.rect.center().y() - h / 2, w, h);
        box.state &= ~QStyle::State_HasFocus;
        box.state |= index.data().toString() == QLatin1String(kTicked) ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (!IsChecked(index)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
                    return false;
                toggle_(index);
                return true;
            }
            case QEvent::MouseButtonDblClick:
                return true;  // a double click is two ticks, not an edit
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) return false;
                toggle_(index);
                return true;
            default:
                return false;
        }
    }

    // A text wider than its cell shows whole in the tool tip; other cells leave the tip to the
    // grid's hint.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid() || IsChecked(index)) return false;
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The style keeps this margin on either side of a cell's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int room =
            style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).width() - 2 * margin;
        if (item.fontMetrics.horizontalAdvance(item.text) <= room) return false;
        QToolTip::showText(event->globalPos(), item.text, view->viewport(), option.rect);
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the names wrap: their rows are as tall as their lines.
        if (IsNameColumn(index)) option->features |= QStyleOptionViewItem::WrapText;
    }

private:
    static bool IsChecked(const QModelIndex& index) {
        return index.isValid() && index.column() == ColumnOf(index.model(), "Checked");
    }
    std::function<void(const QModelIndex&)> toggle_;
};

// Every row as tall as the lines of its name; a title that wraps makes the header as tall as its lines.
void FitRowsToNames(QTableView* grid, int name) {
    const QAbstractItemModel* model = grid->model();
    const QFontMetrics metrics(grid->font());
    const int usual = grid->verticalHeader()->defaultSectionSize();
    const int room = grid->columnWidth(name) - CellPadding(grid);
    for (int row = 0; row < model->rowCount(); ++row) {
        const int lines = WrappedLineCount(grid->font(), model->index(row, name).data().toString(), room);
        const int height = usual + (lines - 1) * metrics.lineSpacing();
        if (grid->rowHeight(row) != height) grid->setRowHeight(row, height);
    }
    QHeaderView* header = grid->horizontalHeader();
    const QFont titleFont = TitleFont(header);
    const int titleLines = WrappedLineCount(titleFont, model->headerData(name, Qt::Horizontal).toString(),
                                            grid->columnWidth(name) - TitlePadding(header));
    header->setMinimumHeight(titleLines > 1 ? header->sizeHint().height() +
                                                  (titleLines - 1) * QFontMetrics(titleFont).lineSpacing()
                                            : 0);
}

void SetColumnWidth(QTableView* grid, int column, int width) {
    if (grid->columnWidth(column) != width) grid->setColumnWidth(column, width);
}

// The names' column takes what the other columns leave, but never less than its widest word. Once
// the names read on one line, the conditions' column widens towards its widest condition beside the
// condition field's button, which takes `fieldButtonWidth` of the current row's cell.
void FitColumnsToRoom(QTableView* grid, int fieldButtonWidth) {
    const QAbstractItemModel* model = grid->model();
    const int name = ColumnFitting(model, ColumnFit::Rest);
    if (name < 0) return;
    const int spare = ColumnFitting(model, ColumnFit::Spare);
    int room = grid->viewport()->width();
    for (int column = 0; column < model->columnCount(); ++column)
        if (column != name && column != spare) room -= grid->columnWidth(column);  // 0 when hidden
    if (spare >= 0) {
        const int least =
            TitleWidth(grid->horizontalHeader(), model->headerData(spare, Qt::Horizontal).toString());
        const int whole = std::max(least, WidestCellIn(grid, spare, TextWidth) + fieldButtonWidth);
        SetColumnWidth(grid, spare, std::clamp(room - WidestIn(grid, name, TextWidth), least, whole));
        room -= grid->columnWidth(spare);
    }
    SetColumnWidth(grid, name, std::max(room, WidestIn(grid, name, WidestWord)));
    FitRowsToNames(grid, name);
}

void LayFilterGridOut(QTableView* grid, bool advanced2, int fieldButtonWidth) {
    auto* model = qobject_cast<QSqlQueryModel*>(grid->model());
    if (!model) return;
    const QSqlRecord record = model->record();
    for (int column = 0; column < record.count(); ++column) grid->setColumnHidden(column, true);
    QHeaderView* header = grid->horizontalHeader();
    for (const FilterColumn& shown : kShownColumns) {
        const int column = record.indexOf(QLatin1String(shown.field));
        if (column < 0) continue;
        grid->setColumnHidden(column, false);
        // The grids share one model, so they share its titles too; the third page's differ.
        const QString title = QLatin1String(advanced2 ? shown.adv2Title : shown.title);
        if (!advanced2) {
            model->setHeaderData(column, Qt::Horizontal, title);
            model->setHeaderData(column, Qt::Horizontal, QColor(Qt::darkBlue), Qt::ForegroundRole);
            // The names take the room left over, where their title may take two lines.
            if (shown.fit == ColumnFit::Rest) {
                model->setHeaderData(column, Qt::Horizontal, title, Qt::ToolTipRole);
                model->setHeaderData(column, Qt::Horizontal,
                                     int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap),
                                     Qt::TextAlignmentRole);
            }
        }
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        if (shown.fit == ColumnFit::Content) grid->setColumnWidth(column, WidestIn(grid, column, TextWidth));
        if (shown.fit == ColumnFit::Title) grid->setColumnWidth(column, TitleWidth(header, title));
    }
    header->setStretchLastSection(false);
    FitColumnsToRoom(grid, fieldButtonWidth);
}

}  // namespace

TFilterPanel::TFilterPanel(QMenu* filtersMenu, QComboBox* comboDrawndata, QWidget* parent)
    : QWidget(parent), comboDrawndata_(comboDrawndata) {
    setObjectName(QStringLiteral("RzPanel2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* title = Named(new QLabel(QStringLiteral("  Setup 2: Filter."), this), "RzPanel5");
    title->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    header->addWidget(title, 1);
    MenuButtonTwo = Named(new QPushButton(QStringLiteral("Menu"), this), "MenuButtonTwo");
    platform::FitToCaption(MenuButtonTwo);
    // The caption shares the button with the arrow of its drop-down menu.
    MenuButtonTwo->setFixedWidth(MenuButtonTwo->width() +
                                 style()->pixelMetric(QStyle::PM_MenuButtonIndicator));
    header->addWidget(MenuButtonTwo);
    layout->addLayout(header);

    const QString yellowGrid =
        QStringLiteral(
            "QTableView { background: %1; color: black; selection-background-color: %2;"
            " selection-color: black; }")
            .arg(platform::BgrToQColor(platform::kGridBackground).name(),
                 platform::BgrToQColor(kFocusColor).name());
    const QString whiteGrid =
        QStringLiteral(
            "QTableView { background: white; color: navy; selection-background-color: %1;"
            " selection-color: navy; }")
            .arg(platform::BgrToQColor(kFocusColor).name());
    const auto toggle = [this](const QModelIndex& index) {
        const bool ticked = index.data().toString() == QLatin1String(kTicked);
        DBGridEhFBaseColumns1UpdateData(index.row(), QLatin1String(ticked ? kUnticked : kTicked));
    };
    RzPageControl2 = Named(new QTabWidget(this), "RzPageControl2");
    // The pages and their grids go without frames: the panel is narrow and every pixel goes to the
    // columns.
    RzPageControl2->setDocumentMode(true);
    auto makeGrid = [&](QWidget*& sheet, QTableView*& grid, const char* sheetName, const char* gridName,
                        const QString& caption, bool advanced2) {
        sheet = Named(new QWidget, sheetName);
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(0, 0, 0, 0);
        grid = Named(new QTableView(sheet), gridName);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setWordWrap(false);
        grid->setFrameShape(QFrame::NoFrame);
        // The names' column takes what the others leave; a scroll bar that came and went would
        // change that room, and with it the rows' heights, and with them the need for the bar.
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A wrapped title keeps its lines whole.
        grid->horizontalHeader()->setTextElideMode(Qt::ElideNone);
        grid->viewport()->installEventFilter(this);
        grid->verticalHeader()->setVisible(false);
        // Titles start where their column starts, so that a column wider than the page shows its title.
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        grid->setStyleSheet(advanced2 ? whiteGrid : yellowGrid);
        if (!advanced2) {
            // Titles in the small dialog size, so that all four columns fit the panel's width.
            QFont headerFont = grid->horizontalHeader()->font();
            headerFont.setPointSizeF(std::min(headerFont.pointSizeF(), 8.0));
            QFont bold = grid->font();
            bold.setBold(true);
            grid->setFont(bold);
            grid->horizontalHeader()->setFont(headerFont);
            SetHint(grid, kFirstHint);
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(grid, &QWidget::customContextMenuRequested, this,
                    [this, grid](const QPoint& at) { PopupMenu2->popup(grid->viewport()->mapToGlobal(at)); });
        }
        grid->setItemDelegate(new FilterCellDelegate(toggle, grid));
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { PlaceConditionField(); });
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { PlaceConditionField(); });
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                [this] { PlaceConditionField(); });
        sheetLayout->addWidget(grid);
        RzPageControl2->addTab(sheet, caption);
    };
    makeGrid(TabSheet4, DBGridEhFBase, "TabSheet4", "DBGridEhFBase", QStringLiteral("Base Filters"), false);
    makeGrid(TabSheet5, DBGridEhAdv1, "TabSheet5", "DBGridEhAdv1", QStringLiteral("Advanced Filters"), false);
    makeGrid(TabSheet6, DBGridEhAdv2, "TabSheet6", "DBGridEhAdv2", QStringLiteral("Advanced 2"), true);
    connect(DBGridEhFBase, &QTableView::clicked, this, &TFilterPanel::DBGridEhFBaseCellClick);
    connect(DBGridEhAdv1, &QTableView::clicked, this, &TFilterPanel::DBGridEhFBaseCellClick);
    connect(DBGridEhAdv2, &QTableView::clicked, this, &TFilterPanel::DBGridEhAdv2CellClick);
    connect(DBGridEhFBase, &QTableView::doubleClicked, this, &TFilterPanel::DBGridEhFBaseDblClick);
    connect(RzPageControl2, &QTabWidget::currentChanged, this, [this] { RzPageControl2Change(); });
    // The third page is never offered: it would only repeat the rows of the second.
    RzPageControl2->setTabVisible(RzPageControl2->indexOf(TabSheet6), false);
    layout->addWidget(RzPageControl2, 1);

    // Read-only: the condition is edited in the editor its button opens.
    condDBEditEh = Named(new QLineEdit(TabSheet4), "condDBEditEh");
    condDBEditEh->setReadOnly(true);
    condDBEditEh->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    SetHint(condDBEditEh, QStringLiteral("Set Condition"));
    condDBEditEhButton = Named(new QToolButton(condDBEditEh), "condDBEditEhButton");
    condDBEditEhButton->setText(QStringLiteral("..."));
    condDBEditEhButton->setCursor(Qt::ArrowCursor);
    connect(condDBEditEhButton, &QToolButton::clicked, this, &TFilterPanel::condDBEditEhEditButtons0Click);
    condDBEditEh->hide();

    BuildPopupMenu();
    FillFiltersMenu(filtersMenu);
}

void TFilterPanel::BuildPopupMenu() {
    PopupMenu2 = Named(new QMenu(this), "PopupMenu2");
    auto add = [this](const char* name, const QString& caption, void (TFilterPanel::*handler)()) {
        QAction* action = Named(PopupMenu2->addAction(caption), name);
        if (handler) connect(action, &QAction::triggered, this, handler);
        return action;
    };
    SelectAllFilters1 =
        add("SelectAllFilters1", QStringLiteral("Select All Filters"), &TFilterPanel::SelectAllFilters1Click);
    UnselectAllFilters1 = add("UnselectAllFilters1", QStringLiteral("Unselect All Filters"),
                              &TFilterPanel::UnselectAllFilters1Click);
    PopupMenu2->addSeparator();
    SaveFilters1 =
        add("SaveFilters1", QStringLiteral("Save All Filters ..."), &TFilterPanel::SaveFilters1Click);
    LoadFilters1 =
        add("LoadFilters1", QStringLiteral("Load All Filters..."), &TFilterPanel::LoadFilters1Click);
    PopupMenu2->addSeparator();
    ClearFiltersValue1 = add("ClearFiltersValue1", QStringLiteral("Clear All Filter Conditions"),
                             &TFilterPanel::ClearFiltersValue1Click);
    Default1 = add("Default1", QStringLiteral("Generate Default Conditions - Previous 20 Drawings"),
                   &TFilterPanel::Default1Click);
    GenerateCurrentDrawingsCondition1 =
        add("GenerateCurrentDrawingsCondition1", QStringLiteral("Generate Current Drawings Condition"),
            &TFilterPanel::GenerateCurrentDrawingsCondition1Click);
    add("GenerateDefaultConditionLeast2Drawings1",
        QStringLiteral("Generate Default Conditions - Previous 2 Drawings"),
        &TFilterPanel::GenerateDefaultConditionLeast2Drawings1Click);
    add("GenerateDefaultConditionLeast3Drawings1",
        QStringLiteral("Generate Default Conditions - Previous 3 Drawings"),
        &TFilterPanel::GenerateDefaultConditionLeast3Drawings1Click);
    add("GenerateDefaultConditionLeast5Drawings1",
        QStringLiteral("Generate Default Conditions - Previous 5 Drawings"),
        &TFilterPanel::GenerateDefaultConditionLeast5Drawings1Click);
    add("GenerateDefaultConditionLeast20Drawings1",
        QStringLiteral("Generate Default Conditions - Previous 10 Drawings"),
        &TFilterPanel::GenerateDefaultConditionLeast20Drawings1Click);
    add("GenerateDefaultConditionLeast30Drawings1",
        QStringLiteral("Generate Default Conditions - Previous 30 Drawings"),
        &TFilterPanel::GenerateDefaultConditionLeast30Drawings1Click);
    add("GenerateDefaultConditionTheLast50Drawings1",
        QStringLiteral("Generate Default Conditions - Previous 50 Drawings"),
        &TFilterPanel::GenerateDefaultConditionTheLast50Drawings1Click);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFilterPanel::PopupMenu2Popup);
    MenuButtonTwo->setMenu(PopupMenu2);
}

void TFilterPanel::FillFiltersMenu(QMenu* filtersMenu) {
    if (!filtersMenu) return;
    // The main menu runs the same page commands as the pop-up menu.
    connect(filtersMenu->addAction(QStringLiteral("Select All Filters")), &QAction::triggered, this,
            &TFilterPanel::SelectAllFilters1Click);
    connect(filtersMenu->addAction(QStringLiteral("Unselect All Filters")), &QAction::triggered, this,
            &TFilterPanel::UnselectAllFilters1Click);
    filtersMenu->addSeparator();
    connect(filtersMenu->addAction(QStringLiteral("Save Filters ...")), &QAction::triggered, this,
            &TFilterPanel::SaveFilters1Click);
    connect(filtersMenu->addAction(QStringLiteral("Load Filters...")), &QAction::triggered, this,
            &TFilterPanel::LoadFilters1Click);
    filtersMenu->addSeparator();
    connect(filtersMenu->addAction(QStringLiteral("Clear All Filter Condition")), &QAction::triggered, this,
            &TFilterPanel::ClearFiltersValue1Click);
    BuildDefaultValue1 =
        Named(filtersMenu->addAction(QStringLiteral("Generate Default Condition")), "BuildDefaultValue1");
    connect(BuildDefaultValue1, &QAction::triggered, this, &TFilterPanel::Default1Click);
}

void TFilterPanel::BindFilterRows(FilterRows& rows) {
    rows_ = &rows;
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        grid->setModel(rows.FilterModel());
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { PlaceConditionField(); });
    }
}

QTableView* TFilterPanel::ActiveGrid() const {
    QWidget* page = RzPageControl2->currentWidget();
    if (page == TabSheet4) return DBGridEhFBase;
    if (page == TabSheet5) return DBGridEhAdv1;
    return DBGridEhAdv2;
}

std::optional<FilterPage> TFilterPanel::ActivePage() const {
    QWidget* page = RzPageControl2->currentWidget();
    if (page == TabSheet4) return FilterPage::Base;
    if (page == TabSheet5) return FilterPage::Advanced;
    return std::nullopt;
}

bool TFilterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2})
            if (grid && watched == grid->viewport()) FitColumnsToRoom(grid, FieldButtonWidth());
    return QWidget::eventFilter(watched, event);
}

void TFilterPanel::LayGridsOut() {
    LayFilterGridOut(DBGridEhFBase, false, FieldButtonWidth());
    LayFilterGridOut(DBGridEhAdv1, false, FieldButtonWidth());
    LayFilterGridOut(DBGridEhAdv2, true, FieldButtonWidth());
}

void TFilterPanel::RzPageControl2Change() {
    if (!rows_) return;
    if (const auto page = ActivePage()) rows_->ShowFilterPage(*page);
    LayGridsOut();
    PlaceConditionField();
}

void TFilterPanel::ShowRowsAgain(int row, int column, const std::function<void()>& change) {
    // Re-read rows would scroll back to the top: the user's next click aims at what is in view.
    QTableView* grid = ActiveGrid();
    const QPoint scrolled(grid->horizontalScrollBar()->value(), grid->verticalScrollBar()->value());
    change();
    rows_->RefreshFilterRows();
    LayGridsOut();
    grid->setCurrentIndex(grid->model()->index(row, column));
    grid->doItemsLayout();
    grid->horizontalScrollBar()->setValue(scrolled.x());
    grid->verticalScrollBar()->setValue(scrolled.y());
    PlaceConditionField();
}

int TFilterPanel::FieldButtonWidth() const {
    // As wide as its dots, however tall the row: the condition reads beside it.
    return condDBEditEhButton->sizeHint().width();
}

void TFilterPanel::PlaceConditionField() {
    QTableView* grid = ActiveGrid();
    const QModelIndex index = grid->currentIndex();
    const QRect cell = grid->visualRect(index);
    if (!index.isValid() || index.column() != ColumnOf(grid->model(), "Condition") ||
        !grid->viewport()->rect().intersects(cell)) {
        condDBEditEh->hide();
        return;
    }
    // The one field serves the grid of whichever page is in use.
    QWidget* page = RzPageControl2->currentWidget();
    if (condDBEditEh->parentWidget() != page) condDBEditEh->setParent(page);
    condDBEditEh->setGeometry(QRect(grid->viewport()->mapTo(page, cell.topLeft()), cell.size()));
    const int buttonWidth = FieldButtonWidth();
    condDBEditEhButton->setGeometry(cell.width() - buttonWidth, 0, buttonWidth, cell.height());
    condDBEditEh->setTextMargins(0, 0, buttonWidth, 0);
    condDBEditEh->setText(index.data().toString());
    condDBEditEh->show();
    condDBEditEh->raise();
}

void TFilterPanel::DBGridEhFBaseCellClick(const QModelIndex& index) {
    if (!index.isValid() || index.model()->headerData(index.column(), Qt::Horizontal) != kFilterNameTitle)
        return;
    const QString hint =
        QStringLiteral("Filter Name: ") + FieldOf(index.model(), index.row(), "Condition_Caption");
    SetHint(DBGridEhFBase, hint);
    SetHint(DBGridEhAdv1, hint);
}

void TFilterPanel::DBGridEhAdv2CellClick(const QModelIndex& index) {
    if (!index.isValid() || index.column() != ColumnOf(index.model(), "Condition_Caption")) return;
    SetHint(DBGridEhAdv2,
            QStringLiteral("Filter Name: ") + FieldOf(index.model(), index.row(), "Condition_Caption"));
}

void TFilterPanel::DBGridEhFBaseColumns1UpdateData(int row, const QString& key) {
    if (!rows_) return;
    const QAbstractItemModel* model = rows_->FilterModel();
    const std::string checked =
        CheckedKeyFor(ToStdString(FieldOf(model, row, "Condition_Tag")), g_iMatch, ToStdString(key));
    const int column = ActiveGrid()->currentIndex().isValid() ? ActiveGrid()->currentIndex().column()
                                                              : ColumnOf(model, "Checked");
    FilterRowChange change(ToStdString(FieldOf(model, row, "ID")));
    change.Checked = checked;
    rows_->WriteFilterChanges({change});
    ShowRowsAgain(row, column);
    ShowSelectedCount();
}

void TFilterPanel::ShowSelectedCount() {
    const auto page = ActivePage();
    if (!page || !rows_) return;
    SetHint(*page == FilterPage::Base ? DBGridEhFBase : DBGridEhAdv1,
            QStringLiteral("Total Selected: %1 Filters").arg(rows_->CheckedFilterCount()));
}

void TFilterPanel::TickActivePage(const std::string& key) {
    const auto page = ActivePage();
    if (!page || !rows_) return;
    ShowRowsAgain(0, 0, [&] {
        rows_->ShowFilterPage(*page);
        std::vector<FilterRowChange> changes;
        for (const FilterRow& row : rows_->ShownFilterRows())
            changes.emplace_back(row.ID).Checked = CheckedKeyFor(row.Condition_Tag, g_iMatch, key);
        rows_->WriteFilterChanges(changes);
    });
    ShowSelectedCount();
}

void TFilterPanel::SelectAllFilters1Click() { TickActivePage(kTicked); }

void TFilterPanel::UnselectAllFilters1Click() { TickActivePage(kUnticked); }

void TFilterPanel::ClearFiltersValue1Click() {
    if (platform::MessageBox(this, QStringLiteral("Really clear filters value ?"), QStringLiteral("Clear ?"),
                             platform::Buttons::YesNo, platform::Icon::Information) != platform::Answer::Yes)
        return;
    const auto page = ActivePage();
    if (!page || !rows_) return;
    ShowRowsAgain(0, 0, [&] {
        rows_->ShowFilterPage(*page);
        std::vector<FilterRowChange> changes;
        for (const FilterRow& row : rows_->ShownFilterRows()) {
            FilterRowChange& change = changes.emplace_back(row.ID);
            change.Condition = "";
            change.IncludePos = " ";
            // The advanced rows are defined by their memo, so it goes with their condition.
            if (*page == FilterPage::Advanced) change.Condition_Memo = "";
        }
        rows_->WriteFilterChanges(changes);
    });
}

void TFilterPanel::condDBEditEhEditButtons0Click() {
    if (!rows_) return;
    QTableView* grid = ActiveGrid();
    const QModelIndex current = grid->currentIndex();
    const std::vector<FilterRow> rows = rows_->ShownFilterRows();
    if (!current.isValid() || current.row() >= static_cast<int>(rows.size())) return;
    if (RunConditionEditor(window(), *rows_, rows[current.row()], VideoTutorialAddress))
        ShowRowsAgain(current.row(), current.column());
}

void TFilterPanel::PopupMenu2Popup() {
    const QString key = comboDrawndata_ ? comboDrawndata_->currentText() : QString();
    GenerateCurrentDrawingsCondition1->setText(QStringLiteral("Generate Current Drawings Conditions(") + key +
                                               QStringLiteral(")"));
}

void TFilterPanel::BuildDefaultFilterConditions(int drawingCount) {
    ++defaultConditionBuilds_;
    if (!rows_) return;
    // A refused history is said here, so that opening a new lottery goes on without defaults.
    std::vector<std::string> lines;
    const auto read = [&] { lines = ReadCheckedDrawingLines(g_sDrawingsFile, {g_iMatch, g_iBouns}); };
    if (!platform::RunGuarded(this, read)) return;
    if (lines.empty()) return;
    // Switching pages shows the base rows; on the base page the rows shown stay, which at start
    // are all rows, so that the advanced rows get their positions too.
    if (RzPageControl2->currentWidget() != TabSheet4) RzPageControl2->setCurrentWidget(TabSheet4);
    const std::vector<FilterRow> rows = rows_->ShownFilterRows();
    const int selected = comboDrawndata_ ? comboDrawndata_->currentIndex() : -1;

    std::vector<DefaultConditionChange> defaults;
    {
        ProgressScope progress(window(), 1,
                               QStringLiteral("Building filters default value now, please wait..."));
        defaults = ::BuildDefaultFilterConditions(lines, selected, drawingCount, g_iMatch, rows,
                                                  [&progress](int done, int total) {
                                                      progress.SetRange(total);
                                                      progress.SetPosition(done);
                                                  });
    }
    std::vector<FilterRowChange> changes;
    changes.reserve(defaults.size());
    for (const DefaultConditionChange& change : defaults) {
        FilterRowChange& row = changes.emplace_back(change.ID);
        row.Condition = change.Condition;
        row.IncludePos = change.IncludePos;
    }
    rows_->WriteFilterChanges(changes);
    ShowRowsAgain(0, 0);
}

void TFilterPanel::DBGridEhTicketsColEnter() {
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        const QAbstractItemModel* model = grid->model();
        const QModelIndex current = grid->currentIndex();
        if (!model || !grid->isVisible() || !current.isValid() ||
            current.column() != ColumnOf(model, "Condition"))
            continue;
        grid->setCurrentIndex(model->index(current.row(), ColumnOf(model, "Condition_Caption")));
    }
}
