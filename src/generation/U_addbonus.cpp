/*
 * Builds the Add Bonus Numbers dialog and keeps its entries between uses. The constructor lays out
 * a count chooser from 1 to 10, a number-list field and a Random check box. LoadSettings restores
 * the three from an INI section, and every close writes them back through done and FormClose. Ok
 * parses the list, first requires at least as many numbers as the chosen count, then lets
 * CheckBonusRequest judge the list, count and mode together. Only when both pass does it set
 * OkClicked for the caller and accept.
 */
#include "generation/U_addbonus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

using platform::Named;

TbounsForm* bounsForm = nullptr;

namespace {
// The section that LoadSettings reads and FormClose writes; the key names, such as Bumbers, must
// match between the two.
const char* const kSection = "AddBouns";
}

TbounsForm::TbounsForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("bounsForm"));
    setWindowTitle(QStringLiteral("Add Bouns Numbers"));
    resize(348, 193);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    RzPageControl1 = Named(new QTabWidget(this), "RzPageControl1");
    auto* sheet = Named(new QWidget, "TabSheet1");
    auto* form = new QFormLayout(sheet);
    const QString fieldStyle = QStringLiteral("background: %1; color: navy;")
                                   .arg(platform::BgrToQColor(platform::kGridBackground).name());
    Label3 = Named(new QLabel(QStringLiteral("Add Count:"), sheet), "Label3");
    RzComboBox1 = Named(new QComboBox(sheet), "RzComboBox1");
    // Item i holds the text i+1, so a stored index of 0 means a count of 1; Count() reads the
    // text, not the index.
    for (int count = 1; count <= 10; ++count) RzComboBox1->addItem(QString::number(count));
    RzComboBox1->setMaxVisibleItems(10);
    RzComboBox1->setStyleSheet(fieldStyle);
    Label1 = Named(new QLabel(QStringLiteral("Add Number:"), sheet), "Label1");
    RzEdit1 = Named(new QLineEdit(sheet), "RzEdit1");
    RzEdit1->setStyleSheet(fieldStyle);
    Label2 = Named(new QLabel(QStringLiteral("Example: 01 02 10-12"), sheet), "Label2");
    Label2->setStyleSheet(QStringLiteral("color: navy;"));
    RzCheckBox1 = Named(new QCheckBox(QStringLiteral("Random "), sheet), "RzCheckBox1");
    RzCheckBox1->setChecked(true);
    form->addRow(Label3, RzComboBox1);
    form->addRow(Label1, RzEdit1);
    form->addRow(QString(), Label2);
    form->addRow(QString(), RzCheckBox1);
    RzPageControl1->addTab(sheet, QStringLiteral("Add Bouns Numbers"));
    layout->addWidget(RzPageControl1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Ok(&O)"), this), "RzBitBtn1");
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close(&C)"), this), "RzBitBtn3");
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TbounsForm::RzBitBtn1Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TbounsForm::RzBitBtn3Click);
    RzComboBox1->setFocus();
}

void TbounsForm::LoadSettings(IniFile& ini) {
    // The saved value is a combo index, not a count; for example 2 selects the item "3".
    RzComboBox1->setCurrentIndex(ini.ReadInteger(kSection, "Count", 0));
    RzEdit1->setText(platform::ToQString(ini.ReadString(kSection, "Bumbers", "")));
    // Random starts checked when the key is missing.
    RzCheckBox1->setChecked(ini.ReadInteger(kSection, "RandomChecked", 1) != 0);
}

std::vector<int> TbounsForm::Numbers() const {
    return ParseNumberList(Trim(platform::ToStdString(RzEdit1->text())));
}

// Reads the shown text; a text that is not a number gives 0.
int TbounsForm::Count() const { return StrToIntDef(platform::ToStdString(RzComboBox1->currentText()), 0); }

BonusMode TbounsForm::Mode() const {
    return RzCheckBox1->isChecked() ? BonusMode::Random : BonusMode::Combination;
}

void TbounsForm::RzBitBtn1Click() {
    const std::vector<int> numbers = Numbers();
    // Asking for more bonus numbers than are listed is ignored without a message; for example a
    // count of 4 with the list 01 02 10 leaves the dialog open silently.
    if (Count() > static_cast<int>(numbers.size())) return;
    // Refused here, the dialog stays open for a better list.
    try {
        CheckBonusRequest(numbers, Count(), Mode());
    } catch (const Exception& e) {
        platform::MessageBox(this, platform::ToQString(e.what()), QStringLiteral("Information"));
        return;
    }
    // Set only on this path; Close and any other way out leave OkClicked as it was.
    OkClicked = true;
    accept();
}

void TbounsForm::RzBitBtn3Click() { reject(); }

void TbounsForm::done(int result) {
    // The entries are saved before the base done ends the dialog.
    FormClose();
    QDialog::done(result);
}

void TbounsForm::FormClose() {
    // The file name is appended directly to g_sLotteryDir, so that folder path must already end
    // with a separator.
    RzRegIniFile.SetPath(g_sLotteryDir + "Current_Set.ini");
    // The index is stored, not the count, matching what LoadSettings restores.
    RzRegIniFile.WriteInteger(kSection, "Count", RzComboBox1->currentIndex());
    RzRegIniFile.WriteString(kSection, "Bumbers", platform::ToStdString(RzEdit1->text()));
    RzRegIniFile.WriteInteger(kSection, "RandomChecked", RzCheckBox1->isChecked() ? 1 : 0);
}
