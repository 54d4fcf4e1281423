#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Create a New Lottery": appends a lottery under a group and state the table already holds.
class TNewLotteryForm : public QDialog {
public:
    explicit TNewLotteryForm(QWidget* owner);

    QComboBox* ComboGroups = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBoxState = nullptr;
    QComboBox* RzComboBox2 = nullptr;  // From
    QComboBox* RzComboBox3 = nullptr;  // Match
    QLineEdit* Edit1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;  // "Ok(&S)"
    QPushButton* RzBitBtn3 = nullptr;  // "Close(&C)"

    void ComboGroupsChange();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern TNewLotteryForm* NewLotteryForm;
