// The filter pages of the main window.
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>

#include "app/U_datamod.h"
#include "app/U_main.h"

namespace {

struct FilterColumn {
    const char* field;
    const char* title;
    int baseWidth;
    int adv2Width;
};

// The shown columns, in grid order; every other field is bound but hidden.
const FilterColumn kShownColumns[] = {{"ID", "ID", 20, 20},
                                      {"Checked", "Checked", 48, 34},
                                      {"Condition_Caption", "Filter Name", 93, 121},
                                      {"Condition", "Condition", 70, 87}};

void LayFilterGridOut(QTableView* grid, bool advanced2) {
    auto* model = qobject_cast<QSqlQueryModel*>(grid->model());
    if (!model) return;
    const QSqlRecord record = model->record();
    for (int column = 0; column < record.count(); ++column) grid->setColumnHidden(column, true);
    for (const FilterColumn& shown : kShownColumns) {
        const int column = record.indexOf(QString::fromLatin1(shown.field));
        if (column < 0) continue;
        grid->setColumnHidden(column, false);
        // The grids share one model, so they share its titles too.
        model->setHeaderData(column, Qt::Horizontal, QString::fromLatin1(shown.title));
        grid->setColumnWidth(column, advanced2 ? shown.adv2Width : shown.baseWidth);
    }
    grid->verticalHeader()->setVisible(false);
}

}  // namespace

void TfrmMaim::RzPageControl2Change() {
    QWidget* page = RzPageControl2->currentWidget();
    QString sql;
    if (page == TabSheet4)
        sql = QStringLiteral("Select * from Filters where Condition_Type = '1'");
    else if (page == TabSheet5)
        sql = QStringLiteral("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'");
    else
        return;
    DataMod->QueFilters.Close();
    DataMod->QueFilters.SetSql(sql);
    DataMod->QueFilters.Open();
    LayFilterGridOut(DBGridEhFBase, false);
    LayFilterGridOut(DBGridEhAdv1, false);
    LayFilterGridOut(DBGridEhAdv2, true);
}

// Fills IncludePos and Condition of every filter row from the `drawingCount` drawings that
// end at the selected one. Built with the default-condition builder; until then a new
// lottery keeps the conditions its filter rows came with.
void TfrmMaim::BuildDefaultFilterConditions(int drawingCount) { (void)drawingCount; }
