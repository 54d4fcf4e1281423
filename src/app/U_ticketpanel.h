#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/common/work_progress.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

// The ticket panel of the main window (`RzPanel3`): the page view of the ticket file with its
// pager and commands, and the two counters that the main window places on its bottom bar.
// `ticketsMenu` is the main menu's "&Tickets(&T)", which this panel fills.
class TTicketPanel : public QWidget {
    Q_OBJECT
signals:
    // The user moved to another column of the ticket grid.
    void TicketColumnEntered();

public:
    TTicketPanel(QMenu* ticketsMenu, QWidget* parent = nullptr);

    // Binds the grid to table Tickets; the data module exists only after the main window.
    void BindTicketRows();

    void ShowTicketPage();
    void RestartTicketPages();
    // Recounts the ticket file and shows page `page`, or its last page when the file has shrunk
    // below it: the one reload after a change of the file.
    void ReloadTicketPages(int page);
    // Empties table Tickets and fills it with page `page` of the ticket file, in one transaction.
    void LoadTicketPage(int page);
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void Goto1Click();
    void PopupMenu3Popup();
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void ArraySmallBig1Click();
    void CopySelected1Click();
    void DeleteTagX1Click();
    void DeleteTag1Click();
    void ClearTickets1Click();
    void StatNumbersCont1Click();
    void wrgRzComboBoxChange();
    void RemoveDuplicates1Click();
    void LoadDrawingsAsTickets(int count);
    // Openers of the output windows, each modal and owned by the main window.
    void BtnOKClick();
    void BitBtnPrintClick();
    void RzBitBtn13Click();
    void RzBitBtn11Click();

    QTabWidget* RzPageControl3 = nullptr;
    QTableView* DBGridEhTickets = nullptr;
    QPushButton* BitBtnPrior = nullptr;
    QPushButton* BitBtnNext = nullptr;
    QWidget* Panel14 = nullptr;  // the ticket command buttons beside the grid
    QComboBox* wrgRzComboBox = nullptr;
    QLabel* wrgLabel = nullptr;
    QMenu* PopupMenu3 = nullptr;
    // Shown on the main window's bottom bar.
    QLabel* LabelTotal = nullptr;
    QLabel* LabelPage = nullptr;

private:
    void BuildTicketCommands(QWidget* sheet, QMenu* ticketsMenu);
    void ShowTicketCounts();
    void ShowCurrentPageHint();
    void ApplyColumnWidths();
    // The grid's least width: its columns with an ID column `idWidth` wide, and its scroll bar.
    void FitGridToColumns(int idWidth, int ticketsWidth);
    // Shows the widest ticket ID whole.
    int IdColumnWidth() const;
    // The width that shows the title and every value of `column` on the page whole.
    int WidestCell(int column) const;
    // Runs a command that rewrites the ticket file behind the progress dialog (it can be
    // cancelled), then shows page 1 of the result.
    void RunTicketRewrite(const std::function<void(const WorkProgress&)>& rewrite);

    std::int64_t ticketCount_ = 0;  // of the ticket file when it was last counted
};
