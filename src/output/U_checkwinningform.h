#pragma once
#include "output/output_dialog.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;

// "Check Winning": every ticket of the ticket file against one drawing under one bet type;
// the winners go to table CheckWinning.
class TcheckForm : public TOutputDialog {
    Q_OBJECT
public:
    explicit TcheckForm(QWidget* owner);

    void FormShow() override;
    void fromComboBoxChange();
    void winfhRzComboBoxChange();
    void BtnPostClick();
    void Clear1Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void BtnCancelClick();
    void CheckTickets();

    QComboBox* fromComboBox = nullptr;
    QLineEdit* winRzEdit = nullptr;
    QComboBox* winfhRzComboBox = nullptr;
    QToolButton* BtnPost = nullptr;
    QToolButton* BtnHelp = nullptr;
    QToolButton* BtnCancel = nullptr;
    QTabWidget* RzPageControl = nullptr;
    QTableView* checkDBGridEh = nullptr;
    QPlainTextEdit* MemInfo = nullptr;
    QMenu* editPopupMenu = nullptr;
};

extern TcheckForm* checkForm;
