#include "filter_editing/U_filterpanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/qt_text.h"

using platform::Named;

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
    // Long filter names wrap inside their column instead of being cut.
    grid->resizeRowsToContents();
}

}  // namespace

TFilterPanel::TFilterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RzPanel2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* title = Named(new QLabel(QStringLiteral("  Setup 2: Filter."), this), "RzPanel5");
    title->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    header->addWidget(title, 1);
    MenuButtonTwo = Named(new QPushButton(QStringLiteral("Menu"), this), "MenuButtonTwo");
    platform::FitToCaption(MenuButtonTwo);
    header->addWidget(MenuButtonTwo);
    layout->addLayout(header);

    RzPageControl2 = Named(new QTabWidget(this), "RzPageControl2");
    auto makeGrid = [this](QWidget*& sheet, QTableView*& grid, const char* sheetName, const char* gridName,
                           const QString& caption) {
        sheet = Named(new QWidget, sheetName);
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(0, 0, 0, 0);
        grid = Named(new QTableView(sheet), gridName);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        sheetLayout->addWidget(grid);
        RzPageControl2->addTab(sheet, caption);
    };
    makeGrid(TabSheet4, DBGridEhFBase, "TabSheet4", "DBGridEhFBase", QStringLiteral("Base Filters"));
    makeGrid(TabSheet5, DBGridEhAdv1, "TabSheet5", "DBGridEhAdv1", QStringLiteral("Advanced Filters"));
    makeGrid(TabSheet6, DBGridEhAdv2, "TabSheet6", "DBGridEhAdv2", QStringLiteral("Advanced 2"));
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1})
        grid->setStyleSheet(
            QStringLiteral("background: %1;").arg(platform::BgrToQColor(platform::kGridBackground).name()));
    connect(RzPageControl2, &QTabWidget::currentChanged, this, [this] { RzPageControl2Change(); });
    // The third page is never offered: it would only repeat the rows of the second.
    RzPageControl2->setTabVisible(RzPageControl2->indexOf(TabSheet6), false);
    layout->addWidget(RzPageControl2, 1);
}

void TFilterPanel::BindFilterRows(FilterRows& rows) {
    rows_ = &rows;
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) grid->setModel(rows.FilterModel());
}

void TFilterPanel::RzPageControl2Change() {
    if (!rows_) return;
    QWidget* page = RzPageControl2->currentWidget();
    if (page == TabSheet4)
        rows_->ShowFilterPage(FilterPage::Base);
    else if (page == TabSheet5)
        rows_->ShowFilterPage(FilterPage::Advanced);
    else
        return;
    LayFilterGridOut(DBGridEhFBase, false);
    LayFilterGridOut(DBGridEhAdv1, false);
    LayFilterGridOut(DBGridEhAdv2, true);
}

// Until the core builder is wired in, a new lottery keeps the conditions its filter rows came with.
void TFilterPanel::BuildDefaultFilterConditions(int drawingCount) {
    ++defaultConditionBuilds_;
    (void)drawingCount;
}
