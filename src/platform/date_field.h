#pragma once
#include <QDate>
#include <QLineEdit>

namespace platform {

// A date typed whole ("6/23/2005") or picked from a drop-down calendar. The text stays what the
// user typed, an unfinished date too, until it is read: a field that edits its date part by part
// would take a date typed over one part as that part's digits.
class DateField : public QLineEdit {
public:
    // `format` is a QDate format of numbers, as "M/d/yyyy".
    DateField(const QString& format, QWidget* parent);

    // The day the text names in the field's format, or an invalid date while it names none.
    QDate date() const;
    void setDate(const QDate& date);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowCalendar();

    QString format_;
    // Entered or clicked, and nothing typed since: the next character typed starts a new date.
    bool startsNewDate_ = false;
};

}  // namespace platform
