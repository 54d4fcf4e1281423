/*
 * Offers three radio choices of file format. On Ok it hands the grid given at construction to
 * platform::ExportGridToFile with a format code, then closes. HTML is checked at the start, and
 * the buttons share one parent, so one choice is always set.
 */
#include "statistics/U_exportform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/grid_export.h"

using platform::Named;

TexportForm* exportForm = nullptr;

// grid_ is kept as given and passed on by Ok without a check, so the grid must outlive the dialog.
TexportForm::TexportForm(QWidget* owner, QTableView* grid) : QDialog(owner), grid_(grid) {
    setObjectName(QStringLiteral("exportForm"));
    setWindowTitle(QStringLiteral("Export"));
    resize(260, 170);
    auto* layout = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral("Export  "), this);
    auto* choices = new QVBoxLayout(page);
    htmlRadioButton = Named(new QRadioButton(QStringLiteral("Export to Html"), page), "htmlRadioButton");
    txtRadioButton = Named(new QRadioButton(QStringLiteral("Export to Txt"), page), "txtRadioButton");
    excelRadioButton = Named(new QRadioButton(QStringLiteral("Export to Excel"), page), "excelRadioButton");
    htmlRadioButton->setChecked(true);
    for (QRadioButton* choice : {htmlRadioButton, txtRadioButton, excelRadioButton})
        choices->addWidget(choice);
    layout->addWidget(page);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Ok(&S)"), this), "RzBitBtn2");
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close(&C)"), this), "RzBitBtn3");
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TexportForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TexportForm::RzBitBtn3Click);
}

void TexportForm::RzBitBtn2Click() {
    // Format codes are HTML 3, text 1 and Excel 2; any state that is neither HTML nor text falls
    // to 2.
    const int kind = htmlRadioButton->isChecked() ? 3 : txtRadioButton->isChecked() ? 1 : 2;
    platform::ExportGridToFile(grid_, true, kind);
    // The dialog closes once the export call returns.
    close();
}
