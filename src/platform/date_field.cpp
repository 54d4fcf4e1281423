/*
 * A line edit that holds a date as free text and reads it in one fixed format only when asked.
 * Focus or a click arms a flag; the next typed character selects all so the new date replaces the
 * old one, and any key that is not a lone modifier disarms it. A trailing action opens a pop-up
 * calendar that writes the chosen day back as text.
 */
#include "platform/date_field.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>

#include "platform/clock.h"

namespace platform {
namespace {

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

// A key that writes a character, not a command such as Ctrl+C.
bool TypesCharacter(const QKeyEvent* event) {
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Empty or non-printing text, as from Backspace or arrows, and any Ctrl, Alt or Meta
    // combination type nothing.
    return !event->text().isEmpty() && event->text().at(0).isPrint() && !(event->modifiers() & commands);
}

}  // namespace

DateField::DateField(const QString& format, QWidget* parent) : QLineEdit(parent), format_(format) {
    QAction* dropDown = addAction(
        QIcon::fromTheme(QStringLiteral("x-office-calendar"), style()->standardIcon(QStyle::SP_ArrowDown)),
        QLineEdit::TrailingPosition);
    dropDown->setObjectName(QStringLiteral("calendarButton"));
    connect(dropDown, &QAction::triggered, this, &DateField::ShowCalendar);
}

QDate DateField::date() const { return QDate::fromString(text().trimmed(), format_); }

void DateField::setDate(const QDate& date) { setText(date.toString(format_)); }

void DateField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    startsNewDate_ = true;
}

void DateField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    startsNewDate_ = true;
}

void DateField::keyPressEvent(QKeyEvent* event) {
    // A date is typed whole: typed over the month, the day or the year alike, it replaces them all.
    if (startsNewDate_ && TypesCharacter(event)) selectAll();
    // A lone Shift keeps the flag, so a Shift-typed first character still replaces the date; any
    // other key, an arrow too, ends it.
    if (!IsModifierKey(event->key())) startsNewDate_ = false;
    QLineEdit::keyPressEvent(event);
}

void DateField::ShowCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("calendar"));
    // As a pop-up it closes on a click outside, and on close it deletes itself.
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    // An empty or unfinished text opens the calendar on today.
    calendar->setSelectedDate(date().isValid() ? date() : Today());
    const auto choose = [this, calendar](QDate day) {
        setDate(day);
        calendar->close();
    };
    // A mouse click and Enter both choose the day.
    connect(calendar, &QCalendarWidget::clicked, this, choose);
    connect(calendar, &QCalendarWidget::activated, this, choose);
    // The calendar drops down from the field's bottom-left corner.
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
}

}  // namespace platform
