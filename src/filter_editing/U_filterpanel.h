#pragma once
#include <QWidget>

#include "shared/filter_rows.h"

class QPushButton;
class QTabWidget;
class QTableView;

// The filter panel of the main window (`RzPanel2`): the filter pages and their grids. The filter
// commands, the editors and the default-condition builder live here; the rows come from the
// store the main window binds once the data module exists.
class TFilterPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFilterPanel(QWidget* parent = nullptr);

    // Shows the rows of `rows` in the filter grids from now on.
    void BindFilterRows(FilterRows& rows);

    void RzPageControl2Change();
    // Fills IncludePos and Condition of every filter row from the `drawingCount` drawings that
    // end at the selected one.
    void BuildDefaultFilterConditions(int drawingCount);
    // How often the builder ran in this window's life (a new lottery folder runs it).
    int DefaultConditionBuilds() const { return defaultConditionBuilds_; }

    QPushButton* MenuButtonTwo = nullptr;
    QTabWidget* RzPageControl2 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QTableView* DBGridEhFBase = nullptr;
    QTableView* DBGridEhAdv1 = nullptr;
    QTableView* DBGridEhAdv2 = nullptr;

private:
    FilterRows* rows_ = nullptr;
    int defaultConditionBuilds_ = 0;
};
