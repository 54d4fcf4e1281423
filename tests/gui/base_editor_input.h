#pragma once
// The user's hand on the base filter editor.
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include "user_input.h"

namespace base_editor_input {

// Types `condition` over the shown editor's condition and presses "Ok(&O)"; the editor's result.
inline int OkWithCondition(QDialog* dialog, const QString& condition) {
    dialog->show();
    QLineEdit* edit = user_input::Find<QLineEdit>(dialog, "filterEdit");
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QTest::keyClicks(edit, condition);
    user_input::Click(dialog, "BitBtnOk");
    return dialog->result();
}

}  // namespace base_editor_input
