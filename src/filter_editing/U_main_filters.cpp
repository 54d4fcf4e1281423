// The filter pages of the main window.
#include <QTabWidget>

#include "U_datamod.h"
#include "U_main.h"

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
}

// Fills IncludePos and Condition of every filter row from the `drawingCount` drawings that
// end at the selected one. Built with the default-condition builder; until then a new
// lottery keeps the conditions its filter rows came with.
void TfrmMaim::BuildDefaultFilterConditions(int drawingCount) { (void)drawingCount; }
