/*
 * Builds the "Select Lottery" dialog: group and state choices above a grid that shows whatever the
 * shared QueLottery query holds. Choosing a group refills the states, and choosing a state reopens
 * that query for the pair. Only the name and Match columns stay visible. On the first show the
 * dialog restores the group, state and record saved in Lottery_Set.ini. Ok writes the chosen
 * lottery into the PlayLottery section, loads its saved filters if it has any, and makes the main
 * window reload its lottery settings. Record numbers are 1-based throughout, and 0 means an empty
 * result.
 */
#include "app/U_selectlottery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>

#include "app/U_main.h"
#include "app/U_newlottery.h"
#include "app/dialog_frame.h"
#include "core/common/text_routines.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

TLotteryForm* LotteryForm = nullptr;

namespace {

// Section for this dialog's own group, state and record positions; kPlayLottery holds the chosen
// lottery, which LoadLotterySettings reads.
const char* const kSelectForm = "SelectForm";
const char* const kPlayLottery = "PlayLottery";
// Columns of table lottery, by position.
enum LotteryColumn { Groups, CountryState, LotteryName, From, Match, Bouns, LotteryFile };

// DBGridEhFBaseDrawColumnCell: the focused cell on green, the Match column centred.
class LotteryGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The option is copied so that the centring and the palette change apply only to this one
    // cell; Highlight is set to the fill colour so a focused, selected cell keeps that colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        if (index.column() == Match) cell.displayAlignment = Qt::AlignCenter;
        if (cell.state & QStyle::State_HasFocus) {
            painter->fillRect(cell.rect, platform::BgrToQColor(32768));
            cell.palette.setColor(QPalette::Highlight, platform::BgrToQColor(32768));
        }
        QStyledItemDelegate::paint(painter, cell, index);
    }
};

}  // namespace

TLotteryForm::TLotteryForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "LotteryForm", QStringLiteral("Select Lottery"),
                                         QStringLiteral("Select Lottery"), QSize(420, 380));
    QWidget* page = frame.page;
    auto* grid = new QGridLayout(page);
    grid->addWidget(Named(new QLabel(QStringLiteral("Group:"), page), "Label"), 0, 0);
    ComboGroups = Named(new QComboBox(page), "ComboGroups");
    ComboGroups->addItems(
        {QStringLiteral("United States"), QStringLiteral("Canada"), QStringLiteral("Other")});
    grid->addWidget(ComboGroups, 0, 1);
    Label1 = Named(new QLabel(QStringLiteral("State:"), page), "Label1");
    grid->addWidget(Label1, 1, 0);
    ComboBoxState = Named(new QComboBox(page), "ComboBoxState");
    ComboBoxState->setMaxVisibleItems(20);
    grid->addWidget(ComboBoxState, 1, 1);
    DBGridEhFBase = Named(new QTableView(page), "DBGridEhFBase");
    DBGridEhFBase->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhFBase->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhFBase->verticalHeader()->hide();
    // The view is the delegate's parent, so the delegate is freed with it.
    DBGridEhFBase->setItemDelegate(new LotteryGridDelegate(DBGridEhFBase));
    DBGridEhFBase->setModel(DataMod->QueLottery.Model());
    grid->addWidget(DBGridEhFBase, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    RzBitBtn1 = frame.AddButton("RzBitBtn1", QStringLiteral("New(&N)"));
    frame.buttons->insertWidget(0, RzBitBtn1);  // left of the stretch
    RzBitBtn2 = frame.AddButton("RzBitBtn2", QStringLiteral("Ok(&S)"));
    RzBitBtn3 = frame.AddButton("RzBitBtn3", QStringLiteral("Close(&C)"));

    connect(ComboGroups, &QComboBox::activated, this,
            [this] { platform::RunGuarded(this, [this] { ComboGroupsChange(); }); });
    connect(ComboBoxState, &QComboBox::activated, this,
            [this] { platform::RunGuarded(this, [this] { ComboBoxStateChange(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn3Click);
}

void TLotteryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // `shown_` is never cleared, so the saved positions are restored only on the first show; later
    // shows keep the dialog as it was left.
    if (shown_) return;
    shown_ = true;
    platform::RunGuarded(this, [this] { FormShow(); });
}

void TLotteryForm::FillStates() {
    ComboBoxState->clear();
    ComboBoxState->addItems(DataMod->OpenLotteryStates(DataMod->QueLottery, ComboGroups->currentText()));
    // Selects the first state, or none when the group has none.
    ComboBoxState->setCurrentIndex(ComboBoxState->count() > 0 ? 0 : -1);
}

void TLotteryForm::FormShow() {
    // The defaults are set up first, so without the settings file the grid shows the first group's
    // first state with record 1.
    FillStates();
    ComboBoxStateChange();
    RzRegIniFile.SetPath(g_sAppDir + "Lottery_Set.ini");
    if (!std::filesystem::exists(RzRegIniFile.Path())) return;
    // Setting an index from code does not emit `activated`, so each restore step calls its change
    // handler itself, group before state before record, because each list depends on the one
    // before.
    ComboGroups->setCurrentIndex(RzRegIniFile.ReadInteger(kSelectForm, "Group", 0));
    ComboGroupsChange();
    ComboBoxState->setCurrentIndex(RzRegIniFile.ReadInteger(kSelectForm, "State", 0));
    ComboBoxStateChange();
    SetCurrentRecNo(RzRegIniFile.ReadInteger(kSelectForm, "RecNo", 0));
}

void TLotteryForm::ComboGroupsChange() {
    const bool state = ComboGroups->currentText() == QLatin1String("United States") ||
                       ComboGroups->currentText() == QLatin1String("Canada");
    Label1->setText(state ? QStringLiteral("State:") : QStringLiteral("Country:"));
    FillStates();
    if (ComboBoxState->count() == 0) {
        // With no states the query is closed, so the grid shows no lotteries instead of the
        // previous state's.
        DataMod->QueLottery.Close();
        return;
    }
    ComboBoxStateChange();
}

void TLotteryForm::ComboBoxStateChange() {
    DataMod->OpenLotteries(ComboGroups->currentText(), ComboBoxState->currentText());
    // This leaves LotteryName and Match visible after each reopen, and the first record is
    // selected.
    for (int column : {Groups, CountryState, From, Bouns, LotteryFile}) DBGridEhFBase->hideColumn(column);
    DBGridEhFBase->horizontalHeader()->setSectionResizeMode(LotteryName, QHeaderView::Stretch);
    SetCurrentRecNo(1);
}

int TLotteryForm::CurrentRecNo() const {
    if (DataMod->QueLottery.RecordCount() == 0) return 0;
    const int row = DBGridEhFBase->currentIndex().row();
    // With no current row the first record counts as current; for example, row 2 gives record 3.
    return row < 0 ? 1 : row + 1;
}

void TLotteryForm::SetCurrentRecNo(int recNo) {
    const int count = DataMod->QueLottery.RecordCount();
    if (count == 0) return;
    // A stored record number outside this result falls back to the first lottery.
    if (recNo < 1 || recNo > count) recNo = 1;
    DBGridEhFBase->setCurrentIndex(DataMod->QueLottery.Model()->index(recNo - 1, LotteryName));
    DBGridEhFBase->selectRow(recNo - 1);
}

void TLotteryForm::RzBitBtn1Click() {
    {
        platform::OwnedWindow<TNewLotteryForm> form(NewLotteryForm, this);
        form->ComboGroups->clear();
        for (int i = 0; i < ComboGroups->count(); ++i) form->ComboGroups->addItem(ComboGroups->itemText(i));
        for (int i = 0; i < ComboBoxState->count(); ++i)
            form->ComboBoxState->addItem(ComboBoxState->itemText(i));
        form->ComboGroups->setCurrentIndex(ComboGroups->currentIndex());
        form->ComboBoxState->setCurrentIndex(ComboBoxState->currentIndex());
        form->Label1->setText(Label1->text());
        form.ShowModal();
    }
    // The position is taken before the reopen, so a lottery just appended shows up while the same
    // record stays selected, or the first one if the position no longer exists.
    const int recNo = CurrentRecNo();
    ComboBoxStateChange();
    SetCurrentRecNo(recNo);
}

void TLotteryForm::RzBitBtn2Click() {
    const int recNo = CurrentRecNo();
    // With an empty result nothing is written and the dialog just closes.
    if (recNo == 0) {
        close();
        return;
    }
    platform::Dataset& row = DataMod->QueLottery;
    // Moves the dataset to the chosen row so that the Field reads below come from that row.
    row.SetRecNo(recNo);
    const std::string name = ToStdString(row.Field(LotteryName));
    // The back-test rows of the lottery left behind must not show as the chosen one's.
    if (name != g_sLotteryName) DataMod->WriteValidationRows(g_iMatch, {});
    RzRegIniFile.SetPath(g_sAppDir + "Lottery_Set.ini");
    RzRegIniFile.WriteString(kPlayLottery, "LotteryName", name);
    RzRegIniFile.WriteInteger(kPlayLottery, "From", row.Field(From).toInt());
    RzRegIniFile.WriteInteger(kPlayLottery, "Match", row.Field(Match).toInt());
    RzRegIniFile.WriteInteger(kPlayLottery, "Bouns", row.Field(Bouns).toInt());
    RzRegIniFile.WriteString(kPlayLottery, "LotteryFile", ToStdString(row.Field(LotteryFile)));
    RzRegIniFile.WriteInteger(kSelectForm, "Group", ComboGroups->currentIndex());
    RzRegIniFile.WriteInteger(kSelectForm, "State", ComboBoxState->currentIndex());
    RzRegIniFile.WriteInteger(kSelectForm, "RecNo", recNo);
    // A name that is no plain folder name has no folder to load from; the settings loader says so.
    const std::string savedFilters = g_sAppDir + name + "/Filters_Data.mdb";
    // The filters are loaded before LoadLotterySettings, which reads back the PlayLottery values
    // written above and rebuilds the lottery paths from them.
    if (IsPlainFileName(name) && std::filesystem::exists(savedFilters))
        frmMaim->LoadFiltersFromFile(savedFilters);
    frmMaim->LoadLotterySettings();
    close();
}

void TLotteryForm::RzBitBtn3Click() { close(); }

// close(), Escape and the window's close button all end here, so the lottery queries are closed on
// every way out.
void TLotteryForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TLotteryForm::FormClose() { DataMod->CloseLotteryQueries(); }
