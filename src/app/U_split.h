#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;

// "Split Drawings": the weekday whose drawings alone stay in the history.
class TSplitForm : public QDialog {
public:
    explicit TSplitForm(QWidget* owner);

    QComboBox* SplitRzComboBox = nullptr;
    QPushButton* RzBitBtn2 = nullptr;  // "Ok(&S)"
    QPushButton* RzBitBtn3 = nullptr;  // "Close(&C)"
    bool OkClicked = false;

    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern TSplitForm* SplitForm;
