#pragma once
#include <QDialog>
#include <vector>

#include "core/common/ini_file.h"
#include "core/generation/bonus_numbers.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QCheckBox;

// "Add Bouns Numbers": the list of candidate bonus numbers, how many go on each ticket, and
// whether they are drawn at random or every combination becomes its own ticket.
class TbounsForm : public QDialog {
    Q_OBJECT
public:
    explicit TbounsForm(QWidget* owner);

    QTabWidget* RzPageControl1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QComboBox* RzComboBox1 = nullptr;
    QCheckBox* RzCheckBox1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;  // Ok(&O)
    QPushButton* RzBitBtn3 = nullptr;  // Close(&C)
    IniFile RzRegIniFile;
    bool OkClicked = false;

    // The settings of section AddBouns in the lottery folder's Current_Set.ini.
    void LoadSettings(IniFile& ini);
    std::vector<int> Numbers() const;  // the trimmed list text as a number list; a bad text throws
    int Count() const;
    BonusMode Mode() const;

    void RzBitBtn1Click();
    void RzBitBtn3Click();
    void FormClose();

    // Every close, whatever closed the dialog, remembers the entries.
    void done(int result) override;
};

extern TbounsForm* bounsForm;
