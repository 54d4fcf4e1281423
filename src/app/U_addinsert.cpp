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
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/drawings/drawing_history.h"
#include "platform/clock.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::ToQString;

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

std::string TAddInsertForm::NewLine() const {
    const QDate date = RzDateTimePicker1->date();
    return NewDrawingLine(date.year(), date.month(), date.day(), platform::ToStdString(RzEdit1->text()));
}

void TAddInsertForm::RzBitBtn2Click() {
    // Blanks count as numbers typed: only an empty box is refused.
    if (RzEdit1->text().isEmpty()) return;
    // A refused line stays in the dialog, so the user can correct what was typed.
    if (RefuseBadDrawing(this, NewLine())) return;
    OkClicked = true;
    accept();
}

void TAddInsertForm::RzBitBtn3Click() {
    OkClicked = false;
    reject();
}

bool RefuseBadDrawing(QWidget* owner, const std::string& line) {
    const std::string problem = DrawingLineProblem(line, {g_iMatch, g_iBouns});
    if (problem.empty()) return false;
    platform::MessageBox(owner,
                         QStringLiteral("\"%1\" is not a drawing line: %2.\nThe drawings were not changed.")
                             .arg(ToQString(QuotedText(line)), ToQString(problem)),
                         QStringLiteral("Information"));
    return true;
}
