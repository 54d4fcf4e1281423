#pragma once
// The user's hand: controls found by object name and worked by mouse, as a person works them,
// so a control that is hidden, disabled or not connected fails its test.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include "grid_probe.h"

namespace user_input {

// The control named `name` under `root`, or a failure naming it.
template <class Control>
Control* Find(const QObject* root, const char* name) {
    auto* control = root->findChild<Control*>(QString::fromLatin1(name));
    if (!control) ADD_FAILURE() << "no control named " << name;
    return control;
}

// A mouse click on the middle of `control`, which the user must be able to reach.
inline void Click(QWidget* control, QPoint at = {}) {
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not on screen";
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString() << " is disabled";
    QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
}

inline void Click(const QObject* root, const char* name) { Click(Find<QWidget>(root, name)); }

// The menu item `name` under `root`, chosen.
inline void Trigger(const QObject* root, const char* name) {
    QAction* item = Find<QAction>(root, name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled()) << name << " is disabled";
    item->trigger();
}

// Item `index` of `view`, clicked where the view shows it.
inline void ClickItem(QAbstractItemView* view, const QModelIndex& index) {
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(index.isValid());
    view->scrollTo(index);
    QCoreApplication::processEvents();
    Click(view->viewport(), view->visualRect(index).center());
}

// Row `row` of a list, clicked.
inline void ClickRow(QListWidget* list, int row) { ClickItem(list, list->model()->index(row, 0)); }

// A cell of a grid, clicked through the view that shows its column (a frozen column's overlay).
inline void ClickCell(QTableView* grid, int row, int column) {
    QTableView* view = grid_probe::ViewShowing(grid, column);
    ClickItem(view, view->model()->index(row, column));
}

// Item `index` of a combo box, chosen from its open list.
inline void Choose(QComboBox* combo, int index) {
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible()) << combo->objectName().toStdString() << " is not on screen";
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    ClickItem(list, list->model()->index(index, combo->modelColumn()));
    EXPECT_FALSE(list->window()->isVisible()) << "a chosen item closes the list";
}

}  // namespace user_input
