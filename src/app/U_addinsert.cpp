#include "app/U_addinsert.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "platform/clock.h"
#include "platform/components.h"

using platform::Named;

TAddInsertForm* AddInsertForm = nullptr;

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "AddInsertForm", QStringLiteral("Add Drawings"),
                                         QStringLiteral("Add Drawings"), QSize(300, 170));
    RzPageControl1 = frame.tabs;
    QWidget* page = frame.page;
    auto* grid = new QGridLayout(page);
    RzDateTimePicker1 = Named(new QDateEdit(page), "RzDateTimePicker1");
    RzDateTimePicker1->setCalendarPopup(true);
    grid->addWidget(RzDateTimePicker1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Drawn Numbers:"), page), 1, 0);
    RzEdit1 = Named(new QLineEdit(page), "RzEdit1");
    grid->addWidget(RzEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Formate: 1 0 7"), page), 2, 1);
    grid->setColumnStretch(1, 1);
    RzBitBtn2 = frame.AddButton("RzBitBtn2", QStringLiteral("Ok(&S)"));
    RzBitBtn3 = frame.AddButton("RzBitBtn3", QStringLiteral("Close(&C)"));
    connect(RzBitBtn2, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn3Click);
}

void TAddInsertForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TAddInsertForm::FormShow() { RzDateTimePicker1->setDate(platform::Today()); }

void TAddInsertForm::RzBitBtn2Click() {
    // Blanks count as numbers typed: only an empty box is refused.
    if (RzEdit1->text().isEmpty()) return;
    OkClicked = true;
    accept();
}

void TAddInsertForm::RzBitBtn3Click() {
    OkClicked = false;
    reject();
}
