#pragma once
#include <QDialog>

#include "core/common/ini_file.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a count ("Random") or a number list ("Input Numbers"); the caption decides what
// "Ok(&O)" accepts and where the typed text is remembered.
class TrandomForm : public QDialog {
    Q_OBJECT
public:
    explicit TrandomForm(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCnacel = nullptr;
    IniFile RzRegIniFile;
    bool OkClicked = false;

    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void FormClose();

    void Edit1KeyDown();

    // Every close, whatever closed the dialog, remembers the typed text.
    void done(int result) override;
};

extern TrandomForm* randomForm;

// Ini places of the remembered texts in the lottery folder's Current_Set.ini.
inline constexpr const char* kRandomSection = "Ramdom";
inline constexpr const char* kRandomKey = "RamdomNumbers";
inline constexpr const char* kInputSection = "Select";
inline constexpr const char* kInputKey = "SelectNumbers";
