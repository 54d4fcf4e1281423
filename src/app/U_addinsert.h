#pragma once
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The date and numbers of a drawing to add or insert.
class TAddInsertForm : public QDialog {
public:
    explicit TAddInsertForm(QWidget* owner);

    QTabWidget* RzPageControl1 = nullptr;
    QDateEdit* RzDateTimePicker1 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;  // "Ok(&S)"
    QPushButton* RzBitBtn3 = nullptr;  // "Close(&C)"
    bool OkClicked = false;

    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAddInsertForm* AddInsertForm;
