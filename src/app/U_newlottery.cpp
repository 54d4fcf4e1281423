/*
 * Builds the "Create a New Lottery" dialog: a group choice, a state or country choice, From and
 * Match choices and a name field laid out in a grid, with Ok and Close buttons. The constructor
 * fills only the fixed choices, so the state list stays empty until ComboGroupsChange runs or the
 * opener fills it. Choosing a group refills the states from the lottery-edit query. Ok checks the
 * typed name and then appends one lottery record built from the fields before closing.
 */
#include "app/U_newlottery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "core/common/text_routines.h"
#include "core/drawings/lottery_name.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_datamod.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

// Starts null; the select-lottery dialog hands it to OwnedWindow when it opens this dialog.
TNewLotteryForm* NewLotteryForm = nullptr;

TNewLotteryForm::TNewLotteryForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "NewLotteryForm", QStringLiteral("Create a New Lottery"),
                                         QStringLiteral("Create a New Lottery"), QSize(360, 250));
    QWidget* page = frame.page;
    auto* grid = new QGridLayout(page);
    ComboGroups = Named(new QComboBox(page), "ComboGroups");
    ComboGroups->addItems({QStringLiteral("United States"), QStringLiteral("Other")});
    Label1 = Named(new QLabel(QStringLiteral("Satete:"), page), "Label1");
    ComboBoxState = Named(new QComboBox(page), "ComboBoxState");
    ComboBoxState->setMaxVisibleItems(30);
    RzComboBox2 = Named(new QComboBox(page), "RzComboBox2");
    RzComboBox2->addItem(QStringLiteral("9"));
    RzComboBox3 = Named(new QComboBox(page), "RzComboBox3");
    RzComboBox3->addItems({QStringLiteral("3"), QStringLiteral("4")});
    Edit1 = Named(new QLineEdit(page), "Edit1");
    // Each row either brings its own label widget (Label1, whose text follows the group) or a
    // caption from which the loop makes a new label.
    const struct {
        QString caption;
        QWidget* label;
        QWidget* field;
    } rows[] = {
        {QStringLiteral("Group:"), nullptr, ComboGroups}, {QString(), Label1, ComboBoxState},
        {QStringLiteral("From:"), nullptr, RzComboBox2},  {QStringLiteral("Match:"), nullptr, RzComboBox3},
        {QStringLiteral("Name:"), nullptr, Edit1},
    };
    int line = 0;
    for (const auto& row : rows) {
        grid->addWidget(row.label ? row.label : new QLabel(row.caption, page), line, 0);
        grid->addWidget(row.field, line++, 1);
    }
    grid->setColumnStretch(1, 1);
    // After the loop `line` is 5, so the stretch goes to the empty row below the fields and keeps
    // them at the top.
    grid->setRowStretch(line, 1);
    RzBitBtn2 = frame.AddButton("RzBitBtn2", QStringLiteral("Ok(&S)"));
    RzBitBtn3 = frame.AddButton("RzBitBtn3", QStringLiteral("Close(&C)"));

    // `activated` fires only on a user's choice, so filling the combo from code never triggers the
    // refill.
    connect(ComboGroups, &QComboBox::activated, this,
            [this] { platform::RunGuarded(this, [this] { ComboGroupsChange(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { RzBitBtn2Click(); }); });
    // Close is wired directly, not through RunGuarded like the other two handlers.
    connect(RzBitBtn3, &QPushButton::clicked, this, &TNewLotteryForm::RzBitBtn3Click);
}

void TNewLotteryForm::ComboGroupsChange() {
    Label1->setText(ComboGroups->currentText() == QLatin1String("United States")
                        ? QStringLiteral("Satete:")
                        : QStringLiteral("Country:"));
    ComboBoxState->clear();
    // The states come from QueLotteryEdit, not the select dialog's QueLottery; the first one is
    // selected, or none when the group has no states.
    ComboBoxState->addItems(DataMod->OpenLotteryStates(DataMod->QueLotteryEdit, ComboGroups->currentText()));
    ComboBoxState->setCurrentIndex(ComboBoxState->count() > 0 ? 0 : -1);
}

void TNewLotteryForm::RzBitBtn2Click() {
    const QString typed = Edit1->text();
    // The name becomes a folder and a file name: it is checked as typed, blanks included.
    std::string problem = LotteryNameProblem(ToStdString(typed));
    // The duplicate lookup runs only when LotteryNameProblem finds nothing, and it looks up the
    // trimmed name.
    if (problem.empty() && DataMod->LotteryNameExists(ToQString(Trim(ToStdString(typed)))))
        problem = "Lottery Name already exist!";
    if (!problem.empty()) {
        platform::ShowMessage(ToQString(problem), this);
        Edit1->setFocus();
        return;
    }
    const QString from = RzComboBox2->currentText();
    const QString match = RzComboBox3->currentText();
    // The record keeps the name as typed and builds the file name as name + match + from + ".dat";
    // for example, "Ohio" with Match "4" and From "9" gives "Ohio49.dat".
    DataMod->AppendLottery({ComboGroups->currentText(), ComboBoxState->currentText(), typed, from, match,
                            QStringLiteral("0"), typed + match + from + QStringLiteral(".dat")});
    close();
}

void TNewLotteryForm::RzBitBtn3Click() { close(); }
