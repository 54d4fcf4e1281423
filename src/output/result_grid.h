#pragma once
#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

#include "platform/components.h"

// A read-only grid over `rows` whose rows are selected whole, several at a time.
inline QTableView* NewResultGrid(QWidget* parent, const char* name, QAbstractItemModel* rows) {
    auto* grid = platform::Named(new QTableView(parent), name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->verticalHeader()->setVisible(false);
    grid->setModel(rows);
    return grid;
}

// The pop-up menu of a result grid, `editPopupMenu`: "Save To Html", "Save To Txt", "Save To Excel",
// a separator and "Clear..." (hidden, with no command, when `clear` is null). It also drops down
// on a right click in the grid.
template <class Form>
QMenu* BuildGridPopupMenu(Form* form, QTableView* grid, void (Form::*clear)()) {
    auto* menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("editPopupMenu"));
    auto add = [form, menu](const char* name, const char* caption, void (Form::*handler)()) {
        QAction* action = platform::Named(new QAction(QString::fromLatin1(caption), menu), name);
        if (handler) QObject::connect(action, &QAction::triggered, form, handler);
        menu->addAction(action);
        return action;
    };
    add("SaveGridToHtmlH1", "Save To Html", &Form::SaveGridToHtmlH1Click);
    add("SaveGridToTxtT1", "Save To Txt", &Form::SaveGridToTxtT1Click);
    add("SaveToExcel1", "Save To Excel", &Form::SaveToExcel1Click);
    menu->addSeparator()->setVisible(clear != nullptr);
    add("Clear1", "Clear...", clear)->setVisible(clear != nullptr);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
}
