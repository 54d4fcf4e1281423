#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/common/ini_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;
class TRzButton;
class TRzCheckBox;
struct TFilters_Structure;

// The main window. Its handlers are spread over the subsystems' folders: the shell's
// here and in U_main.cpp, the number panel's in generation/, the filter pages' in
// filter_editing/.
class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* owner = nullptr);
    ~TfrmMaim() override;

    // Link texts of the current lottery (loaded from its Current_Set.ini).
    std::string ProgramName, Websiteurl, Websitehelpurl, WatchVideoTutorialurl, Mailtourl, Facebook, Twritter,
        Blog, Websitemylotto, Websiteshare;
    int Run = 0;
    std::vector<TFilters_Structure> CheckedFilters;

    // The main window's ini component, pointed at its file before each use.
    IniFile RzRegIniFile;

    // Shell
    void FormShow();
    void FormClose();
    void BtnExitClick();
    void ShowApplicationHint(const QString& hint);
    void LoadLotterySettings();
    void LoadCurrentSettings();
    void SaveCurrentSettings();
    void FillDrawingsCombo();
    void ComboDrawndataChange();
    void LoadFiltersFromFile(const std::string& path);

    // Ticket page view and ticket commands
    void ShowTicketPage();
    void RestartTicketPages();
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

    // Filter pages
    void RzPageControl2Change();
    void BuildDefaultFilterConditions(int drawingCount);

    // Number panel
    void ApplySelectedNumbers(std::string text1, std::string text2, std::string text3, std::string text4);
    void ShowSelectedNumbersInfo();
    void ShowWheelDigitsInfo();
    void DigitClick(int position, TRzButton* pressed);
    void ClearPosition(int position);
    void SelectAllOfPosition(int position);
    void SelectAllNumbers1Click();
    void RzButton41Click();
    void sumclearRzBitBtnClick();
    // The three parts of the game layout; they follow the game list, not the lottery.
    void ApplyFourthPositionLayout();
    void ApplyStructureClassLayout();
    void ApplySumBoxesLayout();
    bool IsPick4GameShown() const;

    // Components named as the form names them (tests and other windows reach them).
    QToolBar* TbrMain = nullptr;
    QToolButton* BtnExit = nullptr;
    QMenu* MnuFile = nullptr;
    QAction* MnuExit = nullptr;

    QWidget* RzPanel4 = nullptr;
    QComboBox* ComboDrawndata = nullptr;
    QPushButton* RzButton50 = nullptr;
    QLabel* LabelLotteryName = nullptr;
    QTabWidget* GenRzPageControl = nullptr;
    QComboBox* ballsRzComboBox = nullptr;
    std::array<QLabel*, 4> PositionLabels{};  // Label1 .. Label4
    QWidget* Panel13 = nullptr;               // the fourth position's row
    std::array<TRzButton*, 40> DigitButtons{};
    std::array<QPushButton*, 4> ClearButtons{};
    std::array<QPushButton*, 4> AllButtons{};
    std::array<QPushButton*, 4> InputButtons{};
    std::array<QComboBox*, 4> PresetCombos{};
    std::array<QPushButton*, 4> AssistantButtons{};
    QPushButton* RzButton41 = nullptr;  // Clear All
    QPushButton* RzButton51 = nullptr;  // Select All
    QPlainTextEdit* MemInfo = nullptr;
    std::array<TRzButton*, 10> WheelButtons{};
    QComboBox* randomRzComboBox = nullptr;
    QListWidget* randomRzListBox = nullptr;
    QPlainTextEdit* MemInfoBOX = nullptr;
    std::array<TRzCheckBox*, 37> SumCheckBoxes{};
    QPushButton* sumclearRzBitBtn = nullptr;

    QSplitter* RzSplitter = nullptr;
    QWidget* RzPanel2 = nullptr;
    QTabWidget* RzPageControl2 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QTableView* DBGridEhFBase = nullptr;
    QTableView* DBGridEhAdv1 = nullptr;
    QTableView* DBGridEhAdv2 = nullptr;

    QWidget* RzPanel3 = nullptr;
    QTabWidget* RzPageControl3 = nullptr;
    QTableView* DBGridEhTickets = nullptr;
    QPushButton* BitBtnPrior = nullptr;
    QPushButton* BitBtnNext = nullptr;
    QWidget* Panel14 = nullptr;  // the ticket command buttons beside the grid
    QComboBox* wrgRzComboBox = nullptr;
    QLabel* wrgLabel = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QMenu* MnuView = nullptr;  // "&Tickets(&T)"

    QComboBox* sdtRzComboBox = nullptr;
    QPushButton* BitBtnBuild = nullptr;
    QLabel* LabelTotal = nullptr;
    QLabel* LabelPage = nullptr;
    QComboBox* ComboRight = nullptr;
    QPushButton* BitBtnFiltering = nullptr;

    QLabel* RzFieldStatus = nullptr;
    QLabel* RzGlyphStatus1 = nullptr;
    QLabel* RzClockStatus1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildNumberPanel();
    QWidget* BuildPositionPage();
    QWidget* BuildWheelPage();
    QWidget* BuildSumPage();
    QWidget* BuildFilterPanel();
    QWidget* BuildTicketPanel();
    QWidget* BuildBottomBar();
    void BuildStatusBar();
    void BuildTicketCommands(QWidget* sheet);
    void EmptyTicketsTable();
    void ShowTicketCounts();
    void ShowCurrentPageHint();
    // Runs a command that rewrites the ticket file, then shows page 1 of the result.
    void RunTicketRewrite(const std::function<void()>& rewrite);
    void ShowTitle();
    TRzButton* DigitButton(int position, int digit) const {
        return DigitButtons[(position - 1) * 10 + digit];
    }

    bool shown_ = false;
};

extern TfrmMaim* frmMaim;

// The picked colour of the digit buttons ($0045FF).
constexpr int kPickedColor = 17919;
