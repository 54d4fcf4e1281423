#include "app/U_addinsert.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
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

// A date field that takes a date typed whole, "3/14/2027": a part that is full moves on to the
// next part by itself, so the "/" the user types after it must not skip that part as well.
class TypedDateEdit : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text() == QLatin1String("/") && MovedOnByItself()) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
    }

private:
    // A part after a "/" is selected whole: the field has just moved there.
    bool MovedOnByItself() const {
        const QLineEdit* edit = lineEdit();
        const int start = edit->selectionStart();
        return start > 0 && edit->text().at(start - 1) == QLatin1Char('/');
    }
};

}  // namespace

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "AddInsertForm", QStringLiteral("Add Drawings"),
                                         QStringLiteral("Add Drawings"), QSize(300, 170));
    RzPageControl1 = frame.tabs;
    QWidget* page = frame.page;
    auto* grid = new QGridLayout(page);
    RzDateTimePicker1 = Named(new TypedDateEdit(page), "RzDateTimePicker1");
    RzDateTimePicker1->setCalendarPopup(true);
    // The date shows as the drawing's key writes it, so what the user types is what is written.
    RzDateTimePicker1->setDisplayFormat(QStringLiteral("M/d/yyyy"));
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
