/*
 * Holds a statistics table for a grid view, colours its cells and sizes its columns. The model
 * keeps the titles and the core table and makes a cell's text only when the view asks for it. The
 * delegate then picks the cell's background and text colour: the focus colour for the current
 * cell, or a colour by value or by block of ten, with every text kept at a readable contrast.
 * CreateStatisticsGrid builds the view with that delegate at the design font size, and
 * FittedColumnWidth scales design widths by how far the grid's font has moved from that size.
 */
#include "statistics/statistics_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "core/statistics/grid_tools.h"
#include "platform/components.h"
#include "platform/frozen_columns_view.h"
#include "platform/qt_text.h"

// Both members change inside one reset, so the view asks again for the row and column counts and
// never pairs the old titles with the new table.
void TStatisticsTableModel::SetTable(QStringList titles, StatisticsTable table) {
    beginResetModel();
    titles_ = std::move(titles);
    table_ = std::move(table);
    endResetModel();
}

int TStatisticsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.RowCount());
}

int TStatisticsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

// There may be more titles than table fields; a column past the table's fields shows an empty text
// rather than reading outside the table.
QVariant TStatisticsTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const int column = index.column();
    return column < table_.Fields()
               ? platform::ToQString(table_.CellText(static_cast<std::size_t>(index.row()), column))
               : QString();
}

// Rows are numbered from 1 on the vertical header: section 0 shows 1.
QVariant TStatisticsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return Title(section);
    return section + 1;
}

TValueColourDelegate::TValueColourDelegate(CellColouring colouring, QObject* parent)
    : QStyledItemDelegate(parent), colouring_(colouring) {}

// With firstColoured 2 and lastColoured -1, columns 2 onward are coloured; with firstColoured -1,
// no column is.
bool TValueColourDelegate::IsColoured(int column) const {
    return colouring_.firstColoured >= 0 && column >= colouring_.firstColoured &&
           (colouring_.lastColoured < 0 || column <= colouring_.lastColoured);
}

namespace {
// Antialiased strokes of a small face come out paler than their colour: aim past 3:1 so that
// the drawn text reaches it.
constexpr double kDrawnContrast = 3.6;
}  // namespace

// The current cell with a focus colour takes that colour, adjusted to contrast 3.6 against the
// highlight text. It loses its selected state so the style paints no highlight over it, and it
// returns before value colouring applies.
void TValueColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
    if (colouring_.focusColourBgr && view && index == view->currentIndex()) {
        const QColor text = option->palette.color(QPalette::HighlightedText);
        option->backgroundBrush = platform::BgrToQColor(
            ReadableColour(*colouring_.focusColourBgr, platform::QColorToBgr(text), kDrawnContrast));
        option->palette.setColor(QPalette::Text, text);
        option->state &= ~QStyle::State_Selected;
        return;
    }
    // A selected cell is drawn in the highlight colours.
    if (option->state.testFlag(QStyle::State_Selected)) return;
    // A subclass may give a cell its own background; the text contrast below is then measured
    // against it.
    if (const std::optional<int> background = CellBackground(index))
        option->backgroundBrush = platform::BgrToQColor(*background);
    int text = platform::QColorToBgr(option->palette.color(QPalette::Text));
    const int column = index.column();
    if (IsColoured(column)) {
        // Blocks are counted from the first coloured column and four block colours repeat: with
        // firstColoured 3, column 25 gives (22 / 10) % 4 = 2 and column 45 gives 0.
        if (colouring_.colourByBlock)
            text = ValueColour(((column - colouring_.firstColoured) / 10) % 4);
        else
            text = CellValueColour(platform::ToStdString(option->text)).value_or(text);
    }
    // Contrast is checked against what is actually painted: the cell's own brush, or else the
    // view's base colour.
    const QColor under = option->backgroundBrush.style() == Qt::NoBrush
                             ? option->palette.color(QPalette::Base)
                             : option->backgroundBrush.color();
    option->palette.setColor(QPalette::Text, platform::BgrToQColor(ReadableColour(
                                                 text, platform::QColorToBgr(under), kDrawnContrast)));
}

namespace {

// Room beside a title, as the grids were designed.
constexpr int kTitlePadding = 16;
constexpr int kMinimumColumnWidth = 40;
// What the cells hold: digits, blanks, separators.
const QString kCellSample = QStringLiteral("0123456789 /-.,");

// The reference font: the application font at the design size, the size the design widths were
// given for.
QFont DesignFont() {
    QFont design = QApplication::font();
    design.setPointSize(kGridDesignFontSize);
    return design;
}

}  // namespace

int FittedColumnWidth(const QTableView* grid, int column, std::optional<int> designWidth) {
    const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
    const QFontMetricsF design(DesignFont());
    // Without a design width the title sets it: a title 30 pixels wide gives 46, and a shorter one
    // never gives less than 40.
    if (!designWidth)
        designWidth =
            std::max(static_cast<int>(design.horizontalAdvance(title)) + kTitlePadding, kMinimumColumnWidth);
    // 1.0 while the grid's font measures like the design font; for example 1.25 when the sample is
    // a quarter wider in the grid's font.
    const double cellScale =
        QFontMetricsF(grid->font()).horizontalAdvance(kCellSample) / design.horizontalAdvance(kCellSample);
    // The title needs its text and the header's margins on both sides; a zoomed title also room
    // to turn bold while a cell of its column is selected (at the design size the widths are
    // the grids' own).
    const QHeaderView* header = grid->horizontalHeader();
    QFont titleFont = header->font();
    // Bold only when zoomed in; at or below the design size the width stays the grids' own.
    titleFont.setBold(cellScale > 1.0);
    const int titleRoom = QFontMetrics(titleFont).horizontalAdvance(title) +
                          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // With a design width of 46 and a scale of 1.25, the cells need ceil(57.5) = 58 pixels, unless
    // the title needs more.
    return std::max(static_cast<int>(std::ceil(*designWidth * cellScale)), titleRoom);
}

QTableView* CreateStatisticsGrid(QWidget* parent, const char* objectName, CellColouring colouring,
                                 int backgroundBgr, int frozenColumns) {
    // A view that keeps its first columns in place is used only when some columns are frozen.
    QTableView* grid =
        frozenColumns > 0 ? new platform::FrozenColumnsView(frozenColumns, parent) : new QTableView(parent);
    platform::Named(grid, objectName);
    grid->setItemDelegate(new TValueColourDelegate(colouring, grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->verticalHeader()->hide();
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, platform::BgrToQColor(backgroundBgr));
    // Dark blue is the text colour the delegate starts from for cells it does not colour by value.
    palette.setColor(QPalette::Text, Qt::darkBlue);
    grid->setPalette(palette);
    // The grid starts at the design size, so FittedColumnWidth scales by 1.0 until the grid's font
    // changes.
    QFont font = grid->font();
    font.setPointSize(kGridDesignFontSize);
    grid->setFont(font);
    return grid;
}
