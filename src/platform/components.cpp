/*
 * Fills in what the program's widgets need beyond plain Qt: buttons and check boxes that carry a
 * tag, and helpers that size buttons, grid columns and combo boxes from measured text instead of
 * Qt's defaults. The measuring helpers ask the widget's style for the item or box size, so margins
 * and frames are counted along with the text. ShareTextList sizes every list from one given text,
 * so filling the shared model later costs no measuring. AddOkCancelRow builds the standard dialog
 * button row and connects nothing.
 */
#include "platform/components.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

#include "platform/program_folder.h"
#include "platform/qt_text.h"

namespace platform {

TRzButton::TRzButton(const QString& caption, int tag, QWidget* parent)
    : QPushButton(caption, parent), tag_(tag) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

void TRzButton::SetFontColor(int bgr) {
    fontColor_ = bgr;
    // The colour is kept twice: as the number FontColor returns and as the style sheet that shows
    // it.
    setStyleSheet(QStringLiteral("color: %1;").arg(platform::BgrToQColor(bgr).name()));
}

TRzCheckBox::TRzCheckBox(const QString& caption, int tag, QWidget* parent)
    : QCheckBox(caption, parent), tag_(tag) {}
void FitToCaption(QPushButton* button) {
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
}

void SetColumnWidthAtLeast(QTableView* grid, int column, int width) {
    // The rows in view only: by default the view measures a thousand rows per column.
    grid->horizontalHeader()->setResizeContentsPrecision(0);
    const QAbstractItemView* view = grid;  // the cells' hint is public there
    // The larger of the title's hint and the cells' hint wins, and `width` is only a floor; a
    // wider column is never narrowed.
    const int needed = std::max(grid->horizontalHeader()->sectionSizeHint(column), view->sizeHintForColumn(column));
    grid->setColumnWidth(column, std::max(width, needed));
}

int CellTextWidth(const QAbstractItemView* view, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.font = view->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    constexpr int kGridLine = 1;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width() +
           kGridLine;
}

int WidestCellWidth(const QAbstractItemView* view, int column) {
    const QAbstractItemModel* model = view->model();
    int widest = 0;
    // The model is checked before each row, so a view with no model yields 0.
    for (int row = 0; model && row < model->rowCount(); ++row)
        widest = std::max(widest, CellTextWidth(view, model->index(row, column).data().toString()));
    return widest;
}

QStringListModel* ShareTextList(QObject* owner, std::initializer_list<QComboBox*> lists,
                                const QString& widestText) {
    // One model serves every list, so filling it once fills them all; `owner` deletes it.
    auto* texts = new QStringListModel(owner);
    for (QComboBox* list : lists) {
        list->setModel(texts);
        // Measuring every text of a long list takes far too long: the box is sized for the
        // widest text it is told of, and holds no icon.
        list->setIconSize(QSize(0, 0));
        // A minimum length of 0 with this policy keeps the box from growing to its texts; the
        // width set below is the only width it gets.
        list->setMinimumContentsLength(0);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Polishing first lets the style and font in effect when shown be the ones measured.
        list->ensurePolished();
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QFontMetrics metrics = list->fontMetrics();
        const QSize text(metrics.horizontalAdvance(widestText), metrics.height());
        // The style adds the frame and drop-down arrow to the text's size, giving a box just wide
        // enough for `widestText`.
        list->setMinimumWidth(list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width());
    }
    return texts;
}

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

OkCancelRow AddOkCancelRow(QBoxLayout* layout, QWidget* parent) {
    auto* ok = new QPushButton(QStringLiteral("Ok(&O)"), parent);
    ok->setObjectName(QStringLiteral("BitBtnOk"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel(&C)"), parent);
    cancel->setObjectName(QStringLiteral("BitBtnCnacel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Both buttons belong to `parent`; the caller connects them.
    return {ok, cancel};
}
}  // namespace platform
