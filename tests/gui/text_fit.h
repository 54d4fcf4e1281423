#pragma once
// Finds the texts of a shown window that do not fit their room: labels, buttons, line edits,
// combo boxes, group box titles, tab texts, column titles and the window title. A text that is
// shown shortened is fine when its tool tip carries it whole.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <string>
#include <vector>

namespace text_fit {

// Room the title bar's buttons and icon take from a window title.
constexpr int kTitleBarAllowance = 120;

// The widest line of `text` with mnemonics drawn as the controls draw them.
inline int TextWidth(const QFontMetrics& metrics, const QString& text, bool mnemonic) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, mnemonic ? metrics.size(Qt::TextShowMnemonic, line).width()
                                           : metrics.horizontalAdvance(line));
    return widest;
}

inline std::string Describe(const QWidget* widget, const QString& text, int needed, int room) {
    const QString name =
        widget->objectName().isEmpty() ? QString() : QStringLiteral(" ") + widget->objectName();
    return QStringLiteral("%1%2 \"%3\": needs %4 px, has %5")
        .arg(QString::fromLatin1(widget->metaObject()->className()), name, text)
        .arg(needed)
        .arg(room)
        .toStdString();
}

// The text is cut unless its tool tip holds it whole.
inline void Check(std::vector<std::string>& cut, const QWidget* widget, const QString& text, int needed,
                  int room, const QString& toolTip) {
    if (needed > room && toolTip != text) cut.push_back(Describe(widget, text, needed, room));
}

inline void CheckLabel(std::vector<std::string>& cut, const QLabel* label) {
    QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) return;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() && label->toolTip() != text)
            cut.push_back(Describe(label, text, needed, label->height()) + " (height)");
        return;
    }
    Check(cut, label, text, TextWidth(metrics, text, label->buddy() != nullptr), room.width(),
          label->toolTip());
}

// Width of the icon and its gap beside a button's text.
inline int IconRoom(const QAbstractButton* button) {
    if (button->icon().isNull()) return 0;
    return button->iconSize().width() + 4;
}

inline void CheckPushButton(std::vector<std::string>& cut, const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->menu()) option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QStyle* style = button->style();
    int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (button->menu()) room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    const int needed = TextWidth(QFontMetrics(button->font()), button->text(), true) + IconRoom(button);
    Check(cut, button, button->text(), needed, room, button->toolTip());
}

inline void CheckIndicatorButton(std::vector<std::string>& cut, const QAbstractButton* button, bool radio) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const int needed = TextWidth(QFontMetrics(button->font()), button->text(), true) + IconRoom(button);
    Check(cut, button, button->text(), needed, room.width(), button->toolTip());
}

inline void CheckToolButton(std::vector<std::string>& cut, const QToolButton* button) {
    const Qt::ToolButtonStyle look = button->toolButtonStyle();
    if (look == Qt::ToolButtonIconOnly || (look == Qt::ToolButtonFollowStyle && !button->icon().isNull()))
        return;
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.toolButtonStyle = look;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The style's padding: what it adds around contents far wider than any minimum.
    const int probe = 1000;
    const int padding = button->style()
                            ->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(probe, probe), button)
                            .width() -
                        probe;
    const int text = TextWidth(QFontMetrics(button->font()), button->text(), true);
    int content = text;
    if (look == Qt::ToolButtonTextBesideIcon && !button->icon().isNull()) content += IconRoom(button);
    if (look == Qt::ToolButtonTextUnderIcon) content = std::max(text, button->iconSize().width());
    if (button->popupMode() == QToolButton::MenuButtonPopup)
        content += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    // Half the padding is the frame; the text may use the rest.
    Check(cut, button, button->text(), content + padding / 2, button->width(), button->toolTip());
}

inline void CheckLineEdit(std::vector<std::string>& cut, const QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
    // The edit of an editable combo box is checked as the combo box.
    if (qobject_cast<const QComboBox*>(edit->parentWidget())) return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    room.adjust(margins.left(), 0, -margins.right(), 0);
    constexpr int kEditMargin = 2;  // the edit's own gap on each side of its text
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 2 * kEditMargin;
    Check(cut, edit, edit->text(), needed, room.width(), edit->toolTip());
}

// The width of a combo box's text field, beside its arrow.
inline int ComboTextRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

inline int ComboTextNeeded(const QComboBox* combo, const QString& text) {
    return QFontMetrics(combo->font()).horizontalAdvance(text) + 2;
}

inline void CheckComboBox(std::vector<std::string>& cut, const QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.isEmpty()) return;
    Check(cut, combo, text, ComboTextNeeded(combo, text), ComboTextRoom(combo), combo->toolTip());
}

// The items of `combo`'s list that its text field would show cut once chosen. Every item is
// measured, so a list of thousands of dates is checked whole; the first ten cut are named.
inline std::vector<std::string> CutItems(const QComboBox* combo) {
    constexpr std::size_t kNamed = 10;
    std::vector<std::string> cut;
    const int room = ComboTextRoom(combo);
    int more = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (cut.size() < kNamed)
            Check(cut, combo, text, ComboTextNeeded(combo, text), room, combo->toolTip());
        else
            more += ComboTextNeeded(combo, text) > room;
    }
    if (more > 0) cut.push_back("and " + std::to_string(more) + " more");
    return cut;
}

inline void CheckGroupBox(std::vector<std::string>& cut, const QGroupBox* box) {
    if (box->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = box->alignment();
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = TextWidth(QFontMetrics(box->font()), box->title(), true);
    // The label is placed from the left; what passes the right edge is cut.
    Check(cut, box, box->title(), label.left() + needed, box->width() - 1, box->toolTip());
}

inline void CheckTabBar(std::vector<std::string>& cut, const QTabBar* bar) {
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty()) continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        if (QWidget* button = bar->tabButton(i, QTabBar::LeftSide)) option.leftButtonSize = button->size();
        if (QWidget* button = bar->tabButton(i, QTabBar::RightSide)) option.rightButtonSize = button->size();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int needed = TextWidth(metrics, bar->tabText(i), true);
        const bool vertical = option.shape == QTabBar::RoundedWest || option.shape == QTabBar::RoundedEast ||
                              option.shape == QTabBar::TriangularWest ||
                              option.shape == QTabBar::TriangularEast;
        Check(cut, bar, bar->tabText(i), needed, vertical ? room.height() : room.width(), bar->tabToolTip(i));
    }
}

inline void CheckHeader(std::vector<std::string>& cut, const QHeaderView* header) {
    const QAbstractItemModel* model = header->model();
    if (!model || !header->isVisible()) return;
    QStyle* style = header->style();
    QStyleOptionHeader option;
    option.initFrom(header);
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    const int arrow = style->pixelMetric(QStyle::PM_HeaderMarkSize, &option, header);
    // Row titles share the header's width; only the rows in view are drawn.
    const bool rows = header->orientation() == Qt::Vertical;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const int top = header->sectionViewportPosition(section);
        if (rows && (top < 0 || top >= header->viewport()->height())) continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QFont font = header->font();
        const QVariant sectionFont = model->headerData(section, header->orientation(), Qt::FontRole);
        if (sectionFont.canConvert<QFont>()) font = sectionFont.value<QFont>();
        // The title of a column or row that holds a selected cell is drawn bold.
        const QItemSelectionModel* selection = header->selectionModel();
        if (header->highlightSections() && selection &&
            (rows ? selection->rowIntersectsSelection(section, header->rootIndex())
                  : selection->columnIntersectsSelection(section, header->rootIndex())))
            font.setBold(true);
        int room = (rows ? header->viewport()->width() : header->sectionSize(section)) - 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            room -= arrow + margin;
        const QString toolTip = model->headerData(section, header->orientation(), Qt::ToolTipRole).toString();
        Check(cut, header, text, TextWidth(QFontMetrics(font), text, false), room, toolTip);
    }
}

inline void CheckTitle(std::vector<std::string>& cut, const QWidget* window) {
    QString title = window->windowTitle();
    title.remove(QStringLiteral("[*]"));
    if (title.isEmpty()) return;
    const QFont font = QApplication::font("QMdiSubWindowTitleBar");
    const int needed = QFontMetrics(font).horizontalAdvance(title);
    Check(cut, window, title, needed, window->width() - kTitleBarAllowance, QString());
}

// Every shown text of `root` (a window, or a panel in one) and of the visible widgets in it that
// is wider than its room; the title counts when `root` is a window.
inline std::vector<std::string> CutTexts(QWidget* root) {
    std::vector<std::string> cut;
    if (root->isWindow()) CheckTitle(cut, root);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != root->window()) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            CheckLabel(cut, label);
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            CheckPushButton(cut, push);
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            CheckIndicatorButton(cut, radio, true);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            CheckIndicatorButton(cut, check, false);
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (!tool->text().isEmpty() && !qobject_cast<QTabBar*>(tool->parentWidget()))
                CheckToolButton(cut, tool);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            CheckLineEdit(cut, edit);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            CheckComboBox(cut, combo);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            CheckGroupBox(cut, box);
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            CheckTabBar(cut, bar);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (qobject_cast<QTableView*>(header->parentWidget()) ||
                qobject_cast<QTreeView*>(header->parentWidget()))
                CheckHeader(cut, header);
        }
    }
    return cut;
}

// The cells of the rows in view of `grid` whose text is wider than their column, every column
// that is not hidden counted, scrolled into view or not, but `runningColumns`: those hold texts
// that run on at any size (a list of skips).
inline std::vector<std::string> CutCells(const QTableView* grid,
                                         const std::vector<int>& runningColumns = {}) {
    std::vector<std::string> cut;
    const QAbstractItemModel* model = grid->model();
    if (!model || model->rowCount() == 0) return cut;
    // The room an item view leaves on each side of a cell's text.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int first = std::max(grid->rowAt(0), 0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0) last = model->rowCount() - 1;
    const QFontMetrics metrics(grid->font());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (grid->isColumnHidden(column) ||
            std::find(runningColumns.begin(), runningColumns.end(), column) != runningColumns.end())
            continue;
        for (int row = first; row <= last; ++row) {
            const QString text = model->index(row, column).data().toString();
            const int needed = metrics.horizontalAdvance(text) + 2 * margin;
            if (needed > grid->columnWidth(column))
                cut.push_back(Describe(grid, text, needed, grid->columnWidth(column)) + " (row " +
                              std::to_string(row) + ", column " + std::to_string(column) + ")");
        }
    }
    return cut;
}

}  // namespace text_fit
