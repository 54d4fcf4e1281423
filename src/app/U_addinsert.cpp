#include "app/U_addinsert.h"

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

namespace {

const QString kDateFormat = QStringLiteral("M/d/yyyy");

// Tells why a drawing was not written; the dialog stays open, so the user corrects what was typed.
void RefuseDrawing(QWidget* owner, const QString& why) {
    platform::MessageBox(owner, why + QStringLiteral("\nThe drawings were not changed."),
                         QStringLiteral("Information"));
}

// A date not typed whole, or one still to come, is refused with a message on `owner`; returns
// whether it was refused.
bool RefuseBadDate(QWidget* owner, const platform::DateField* field) {
    const QDate date = field->date();
    const QDate today = platform::Today();
    if (date.isValid() && date <= today) return false;
    const QString todayText = today.toString(kDateFormat);
    const QString typed = ToQString(QuotedText(platform::ToStdString(field->text())));
    RefuseDrawing(owner,
                  date.isValid()
                      ? QStringLiteral("%1 is after today, %2: a drawing is added once it is drawn.")
                            .arg(date.toString(kDateFormat), todayText)
                      : QStringLiteral("\"%1\" is not a date: type the month, the day and the year, as %2.")
                            .arg(typed, todayText));
    return true;
}

}  // namespace

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "AddInsertForm", QStringLiteral("Add Drawings"),
                                         QStringLiteral("Add Drawings"), QSize(300, 170));
    RzPageControl1 = frame.tabs;
    QWidget* page = frame.page;
    auto* grid = new QGridLayout(page);
    // The date shows as the drawing's key writes it, so what the user types is what is written.
    RzDateTimePicker1 = Named(new platform::DateField(kDateFormat, page), "RzDateTimePicker1");
    grid->addWidget(RzDateTimePicker1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Drawn Numbers:"), page), 1, 0);
    RzEdit1 = Named(new QLineEdit(page), "RzEdit1");
    grid->addWidget(RzEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Formate: 1 0 7"), page), 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);  // a larger dialog keeps the hint under its box
    RzBitBtn2 = frame.AddButton("RzBitBtn2", QStringLiteral("Ok(&S)"));
    RzBitBtn3 = frame.AddButton("RzBitBtn3", QStringLiteral("Close(&C)"));
    connect(RzBitBtn2, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn3Click);
}

void TAddInsertForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TAddInsertForm::FormShow() {
    RzDateTimePicker1->setDate(platform::Today());
    // Most drawings are today's: the user types the numbers first.
    RzEdit1->setFocus();
}

std::string TAddInsertForm::NewLine() const {
    const QDate date = RzDateTimePicker1->date();
    return NewDrawingLine(date.year(), date.month(), date.day(), platform::ToStdString(RzEdit1->text()));
}

void TAddInsertForm::RzBitBtn2Click() {
    // Blanks count as numbers typed: only an empty box is refused.
    if (RzEdit1->text().isEmpty()) return;
    if (RefuseBadDate(this, RzDateTimePicker1) || RefuseBadDrawing(this, NewLine())) return;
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
    RefuseDrawing(owner, QStringLiteral("\"%1\" is not a drawing line: %2.")
                             .arg(ToQString(QuotedText(line)), ToQString(problem)));
    return true;
}
