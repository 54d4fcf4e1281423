#pragma once
#include <QDialog>

#include "core/common/ini_file.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// "Select Lottery": the lotteries of a group and state; "Ok(&S)" makes the chosen one current.
class TLotteryForm : public QDialog {
public:
    explicit TLotteryForm(QWidget* owner);

    QComboBox* ComboGroups = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBoxState = nullptr;
    QTableView* DBGridEhFBase = nullptr;
    QPushButton* RzBitBtn1 = nullptr;  // "New(&N)"
    QPushButton* RzBitBtn2 = nullptr;  // "Ok(&S)"
    QPushButton* RzBitBtn3 = nullptr;  // "Close(&C)"
    IniFile RzRegIniFile;

    void FormShow();
    void ComboGroupsChange();
    void ComboBoxStateChange();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void FormClose();

    // The record of the lottery query the grid shows as current (1-based, 0 without rows).
    int CurrentRecNo() const;
    void SetCurrentRecNo(int recNo);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillStates();
    bool shown_ = false;
};

extern TLotteryForm* LotteryForm;
