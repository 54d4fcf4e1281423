/*
 * Counts how many tickets in the ticket file hold each combination of one, two or three digits,
 * and shows the counts in a grid bound to DataMod's nsADOQuery model. The radio buttons pick the
 * combination length, and the check box hides zero counts. Both are read from Current_Set.ini
 * under kSection when the window first shows, and written back when it closes. Stat. rebuilds the
 * table rows and reopens the query. The check box only reopens the query, so it does nothing until
 * a count has run.
 */
#include "output/U_uumberstat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/output/number_statistics.h"
#include "output/result_grid.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/grid_export.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

using platform::Named;

TnumstatForm* numstatForm = nullptr;

namespace {

const char* const kSection = "Multi-Number Combination of Stat";
// Model column holding the appearance count; the delegate colours it and SetGridColumns renames
// its header.
constexpr int kAppearCountColumn = 2;
// The platform colour constants are BGR values and go through BgrToQColor before use.
constexpr int kFocusedBackground = platform::kGreen;
constexpr int kAppearedText = platform::kMaroon;

// The focused cell stands out, and so does every positive count.
class CountDelegate : public QStyledItemDelegate {
public:
    CountDelegate(QTableView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    // Runs for every cell paint. After the default options, the current cell gets a green
    // background, and a count above zero in the count column gets maroon text; zero counts keep
    // the default colour.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index == grid_->currentIndex())
            option->backgroundBrush = platform::BgrToQColor(kFocusedBackground);
        if (index.column() == kAppearCountColumn && index.data().toInt() > 0)
            option->palette.setColor(QPalette::Text, platform::BgrToQColor(kAppearedText));
    }

private:
    QTableView* grid_;
};

}  // namespace

TnumstatForm::TnumstatForm(QWidget* owner) : TOutputDialog(owner) {
    setObjectName(QStringLiteral("numstatForm"));
    setWindowTitle(QStringLiteral("Tickets Numbers Statistics"));
    resize(500, 500);

    auto* layout = new QVBoxLayout(this);
    RzPageControl = Named(new QTabWidget(this), "RzPageControl");
    auto* sheet = Named(new QWidget, "winTabSheet");
    auto* sheetLayout = new QVBoxLayout(sheet);
    auto* options = new QHBoxLayout;
    nsRadioButton1 = Named(new QRadioButton(QStringLiteral("1 Number: 10 lines"), sheet), "nsRadioButton1");
    nsRadioButton2 = Named(new QRadioButton(QStringLiteral("2 Number: 100 lines"), sheet), "nsRadioButton2");
    nsRadioButton3 = Named(new QRadioButton(QStringLiteral("3 Number: 1000 lines"), sheet), "nsRadioButton3");
    auto* group = new QButtonGroup(this);
    for (QRadioButton* radio : {nsRadioButton1, nsRadioButton2, nsRadioButton3}) {
        platform::SetHint(radio, QStringLiteral("Full Wheels"));
        group->addButton(radio);
        options->addWidget(radio);
    }
    options->addStretch();
    sheetLayout->addLayout(options);
    onlyCheckBox = Named(new QCheckBox(QStringLiteral("Only Show Appear Count > 0"), sheet), "onlyCheckBox");
    sheetLayout->addWidget(onlyCheckBox);
    // The grid views DataMod's query model directly, so reopening that query changes what it
    // shows.
    nsDBGridEh = NewResultGrid(sheet, "nsDBGridEh", DataMod->nsADOQuery.Model());
    nsDBGridEh->setStyleSheet(
        QStringLiteral("QTableView { background: %1; } QHeaderView::section { color: navy; }")
            .arg(platform::BgrToQColor(platform::kGridBackground).name()));
    nsDBGridEh->setItemDelegate(new CountDelegate(nsDBGridEh));
    sheetLayout->addWidget(nsDBGridEh, 1);
    RzPageControl->addTab(sheet, QStringLiteral("Multi-Number Combination of Stat."));
    layout->addWidget(RzPageControl, 1);

    // MenuButtonOne opens this menu as its drop-down list of exports.
    editPopupMenu = BuildGridPopupMenu<TnumstatForm>(this, nsDBGridEh, nullptr);

    auto* buttons = new QHBoxLayout;
    statBitBtn = Named(new QPushButton(QStringLiteral("Stat. "), this), "statBitBtn");
    MenuButtonOne = Named(new QPushButton(QStringLiteral("Export"), this), "MenuButtonOne");
    MenuButtonOne->setMenu(editPopupMenu);
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Help"), this), "RzBitBtn2");
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close"), this), "RzBitBtn3");
    buttons->addWidget(statBitBtn);
    buttons->addWidget(MenuButtonOne);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    for (QPushButton* button : {statBitBtn, MenuButtonOne, RzBitBtn2, RzBitBtn3})
        button->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(statBitBtn, &QPushButton::clicked, this, &TnumstatForm::statBitBtnClick);
    connect(onlyCheckBox, &QCheckBox::clicked, this, &TnumstatForm::onlyCheckBoxClick);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TnumstatForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TnumstatForm::RzBitBtn3Click);
}

void TnumstatForm::FormShow() {
    // Closing the query first leaves the grid empty until Stat. is pressed, and makes
    // onlyCheckBoxClick return at once until then.
    DataMod->nsADOQuery.Close();
    RzRegIniFile.SetPath(g_sLotteryDir + "Current_Set.ini");
    // Settings with three false values leave none checked, which an exclusive group forbids.
    QButtonGroup* group = nsRadioButton1->group();
    group->setExclusive(false);
    // With no stored values, the defaults select two digits.
    nsRadioButton1->setChecked(RzRegIniFile.ReadBool(kSection, "nsRadioButton1", false));
    nsRadioButton2->setChecked(RzRegIniFile.ReadBool(kSection, "nsRadioButton2", true));
    nsRadioButton3->setChecked(RzRegIniFile.ReadBool(kSection, "nsRadioButton3", false));
    group->setExclusive(true);
    onlyCheckBox->setChecked(RzRegIniFile.ReadBool(kSection, "onlyCheckBox", true));
}

void TnumstatForm::FormClose() {
    DataMod->nsADOQuery.Close();
    RzRegIniFile.WriteBool(kSection, "nsRadioButton1", nsRadioButton1->isChecked());
    RzRegIniFile.WriteBool(kSection, "nsRadioButton2", nsRadioButton2->isChecked());
    RzRegIniFile.WriteBool(kSection, "nsRadioButton3", nsRadioButton3->isChecked());
    RzRegIniFile.WriteBool(kSection, "onlyCheckBox", onlyCheckBox->isChecked());
}

void TnumstatForm::statBitBtnClick() {
    // The checks run from three down, so if more than one button is checked, the longest
    // combination wins; with none checked, digits is 0. Example: button 2 alone gives digits 2 and
    // 100 combinations.
    const int digits = nsRadioButton3->isChecked()   ? 3
                       : nsRadioButton2->isChecked() ? 2
                       : nsRadioButton1->isChecked() ? 1
                                                     : 0;
    const int combinations = digits == 3 ? 1000 : digits == 2 ? 100 : digits == 1 ? 10 : 0;
    // The progress range is at least 1, so digits 0 with 0 combinations still gets a range of 1.
    // The bar jumps to its end once counting returns.
    ProgressScope progress(this, std::max(combinations, 1));
    const NumberStatistics statistics = CountNumberCombinations(g_sTicketsFile, digits);
    // Rows are replaced before the query opens, so the grid reads the new counts; the check box
    // state is passed to the open as a filter.
    DataMod->ReplaceNumberStatRows(statistics.rows);
    progress.SetPosition(std::max(combinations, 1));
    DataMod->OpenNumberStatistics(onlyCheckBox->isChecked());
    SetGridColumns();
}

void TnumstatForm::onlyCheckBoxClick() {
    // Before the first count the query is closed, so there is nothing to filter again.
    if (!DataMod->nsADOQuery.Active()) return;
    DataMod->OpenNumberStatistics(onlyCheckBox->isChecked());
    SetGridColumns();
}

void TnumstatForm::SetGridColumns() {
    const int widths[] = {40, 110, 110, 110};
    // Columns 0 to 3 in order: 40 pixels for the first, then 110 for each of the next three.
    for (int column = 0; column < 4; ++column) nsDBGridEh->setColumnWidth(column, widths[column]);
    DataMod->nsADOQuery.Model()->setHeaderData(kAppearCountColumn, Qt::Horizontal,
                                               QStringLiteral("Appear Count"));
}

// Each export handler passes the grid and its own format code to the shared export routine.
void TnumstatForm::SaveGridToHtmlH1Click() { platform::ExportGridToFile(nsDBGridEh, true, 3); }
void TnumstatForm::SaveGridToTxtT1Click() { platform::ExportGridToFile(nsDBGridEh, true, 1); }
void TnumstatForm::SaveToExcel1Click() { platform::ExportGridToFile(nsDBGridEh, true, 2); }

void TnumstatForm::RzBitBtn2Click() {}

// close() goes through done(), which runs FormClose once to save the choices.
void TnumstatForm::RzBitBtn3Click() { close(); }
