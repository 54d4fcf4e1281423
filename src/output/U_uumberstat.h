#pragma once
#include "core/common/ini_file.h"
#include "output/output_dialog.h"

class QCheckBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

// "Tickets Numbers Statistics": how many tickets hold each combination of one, two or three
// digits on consecutive positions; the counts go to table nsStat.
class TnumstatForm : public TOutputDialog {
    Q_OBJECT
public:
    explicit TnumstatForm(QWidget* owner);

    void FormShow() override;
    void FormClose() override;
    void statBitBtnClick();
    void onlyCheckBoxClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    QPushButton* statBitBtn = nullptr;
    QPushButton* MenuButtonOne = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    QTabWidget* RzPageControl = nullptr;
    QRadioButton* nsRadioButton1 = nullptr;
    QRadioButton* nsRadioButton2 = nullptr;
    QRadioButton* nsRadioButton3 = nullptr;
    QCheckBox* onlyCheckBox = nullptr;
    QTableView* nsDBGridEh = nullptr;
    QMenu* editPopupMenu = nullptr;
    IniFile RzRegIniFile;

private:
    void SetGridColumns();
};

extern TnumstatForm* numstatForm;
