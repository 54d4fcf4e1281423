/*
 * Helpers that the condition editors share. The position list is rebuilt from g_iMatch + g_iBouns
 * items and ticked from the row's position text. The conditions menu is rebuilt with copy, paste
 * and range picks that write into a chosen edit. Rows are stored through CheckEditedRow, then one
 * FilterRowChange. Messages shown here all use the "Tip" caption.
 */
#include "filter_editing/editor_common.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "core/common/exception.h"
#include "core/filter_editing/condition_editors.h"
#include "platform/desktop_links.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"
#include "shared/filter_rows.h"

using platform::ToQString;

namespace {
// ConditionsMenuItem compares the clicked caption with these two after removing '&', so they must
// match the added captions exactly.
const QString kCopy = QStringLiteral("Copy");
const QString kPaste = QStringLiteral("Past");
}  // namespace

void FillPositionList(QListWidget* list, const std::string& includePos) {
    // Items are created and cleared before TickedPositionItems runs, so they stay, all unticked,
    // if it throws. For example, 6 main and 1 bonus give items "1" to "7".
    list->clear();
    const int count = g_iMatch + g_iBouns;
    for (int i = 1; i <= count; ++i) {
        auto* item = new QListWidgetItem(QString::number(i), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    const std::vector<bool> ticked = TickedPositionItems(includePos, count, g_iMatch);
    // Indexes ticked[0..count-1], so it needs one entry per item.
    for (int i = 0; i < count; ++i) list->item(i)->setCheckState(ticked[i] ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> TickedPositionsOf(const QListWidget* list) {
    std::vector<int> positions;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) positions.push_back(list->item(i)->text().toInt());
    return positions;
}

void TickAllPositions(QListWidget* list, bool ticked) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void RebuildConditionsMenu(QMenu* menu, QLineEdit* target) {
    menu->clear();
    // Each action keeps its own caption and target, and sends them to ConditionsMenuItem when
    // triggered.
    const auto add = [menu, target](const QString& caption) {
        QObject::connect(menu->addAction(caption), &QAction::triggered, menu,
                         [target, caption] { ConditionsMenuItem(target, caption); });
    };
    add(kCopy);
    add(kPaste);
    menu->addSeparator();
    // A separator follows every group, including the last one.
    for (const auto& group : ConditionRangeGroups(g_iMatch)) {
        for (const auto& range : group) add(ToQString(range));
        menu->addSeparator();
    }
}

void ConditionsMenuItem(QLineEdit* target, const QString& caption) {
    QString text = caption;
    text.remove(QLatin1Char('&'));
    // Selecting all first makes copy take the whole text and paste replace it.
    target->selectAll();
    if (text == kCopy)
        target->copy();
    else if (text == kPaste)
        target->paste();
    else
        target->setText(text);
}

void OpenVideoTutorial(QWidget* owner, const std::string& address) {
    platform::OpenWebLink(owner, ToQString(address));
}

bool RefuseUnreadableLine(QWidget* owner, const FilterRow& row, const std::string& line) {
    const auto error = LineFormatError(row, line);
    if (!error) return false;
    platform::MessageBox(owner, ToQString(*error), QStringLiteral("Tip"));
    return true;
}

bool RefuseNoValueLines(QWidget* owner, const std::vector<std::string>& lines, int tag) {
    const auto condition = ConditionAllowingNoValue(lines, tag);
    if (!condition) return false;
    platform::MessageBox(owner, ToQString(AllowsNoValueMessage("", *condition)), QStringLiteral("Tip"));
    return true;
}

bool StoreEditedRow(QWidget* owner, FilterRows& rows, const FilterRow& edited) {
    try {
        CheckEditedRow(edited);
    } catch (const std::exception& e) {
        platform::MessageBox(owner, QString::fromUtf8(e.what()), QStringLiteral("Tip"));
        return false;
    }
    // Only the condition, memo and position fields are set on the change written for this row's
    // ID.
    FilterRowChange change(edited.ID);
    change.Condition = edited.Condition;
    change.Condition_Memo = edited.Condition_Memo;
    change.IncludePos = edited.IncludePos;
    rows.WriteFilterChanges({change});
    return true;
}
