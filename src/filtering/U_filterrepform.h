#pragma once
#include <QDialog>

class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

// The report of the last completed filtering run (table FilterReport). Lives from start to
// end; closing only hides it, and each time it becomes visible it reads the table afresh.
class TfilterrepForm : public QDialog {
    Q_OBJECT
public:
    explicit TfilterrepForm(QWidget* owner = nullptr);
    ~TfilterrepForm() override;

    void FormShow();
    void BitBtnCnacelClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

    // Shows the window without waiting; a visible window only comes to the front.
    void ShowModeless();

    QTabWidget* RzPageControl1 = nullptr;
    QTableView* DBGridEhFBase = nullptr;
    QMenu* editPopupMenu = nullptr;
    QPushButton* BitBtnCnacel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitColumns();
};

extern TfilterrepForm* filterrepForm;

// The main window's "Filters Report" command.
void ShowLastFilteringReport1Click();
