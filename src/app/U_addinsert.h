#pragma once
#include <QDialog>
#include <string>

#include "platform/date_field.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

// The date and numbers of a drawing to add or insert.
class TAddInsertForm : public QDialog {
public:
    explicit TAddInsertForm(QWidget* owner);

    QTabWidget* RzPageControl1 = nullptr;
    platform::DateField* RzDateTimePicker1 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;  // "Ok(&S)"
    QPushButton* RzBitBtn3 = nullptr;  // "Close(&C)"
    bool OkClicked = false;

    // The drawing line the date and numbers make; the date must be one.
    std::string NewLine() const;

    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAddInsertForm* AddInsertForm;

// A line that breaks the drawing-line rule of the current lottery is refused with a message on
// `owner`; returns whether it was refused.
bool RefuseBadDrawing(QWidget* owner, const std::string& line);
