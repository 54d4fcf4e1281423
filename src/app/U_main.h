#pragma once
#include <QKeySequence>
#include <QMainWindow>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/common/ini_file.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolBar;
class QToolButton;
class TFilterPanel;
class TNumberPanel;
class TTicketPanel;
struct TFilters_Structure;

// The main window: the shell (menus, tool bar, bottom bar, status bar, settings) around one
// panel per subsystem region, which it wires together.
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

    using Handler = void (TfrmMaim::*)();
    // One main-menu entry; an entry without a name is a separator.
    struct MenuItem {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        Handler handler;  // nullptr: an item without a command
    };

    // The main window's ini component, pointed at its file before each use.
    IniFile RzRegIniFile;

    // Shell
    // Binds the panels to the data module's rows, once: the data module is created after this
    // window, and "Load Project" shows the window again without binding anew.
    void BindDataModule();
    // A message about the settings or files the window loads; during the start it is shown over
    // this window once the window is up.
    void TellOfSettings(const QString& text);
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
    void BttPredictionClick();

    // Project files
    void BtnSaveClick();
    void BtnOpenClick();

    // Modal windows
    void BtnOKClick();
    void BitBtnPrintClick();
    void RzBitBtn13Click();
    void RzBitBtn11Click();
    void About1Click();
    void BtnVideoClick();

    // Links and the desktop's helper programs
    void BtnNewClick();
    void VisitHomepage1Click();
    void BtnInternetClick();
    void Manual1Click();
    void DrawingsUpdate1Click();
    void RzToolButton1Click();
    void RzToolButton2Click();
    void ContactUs1Click();
    void SubmitBug1Click();
    void onlineToolButtonClick();
    void playRzBitBtnClick();
    void Share1Click();
    void VisitUsOnFacebook1Click();
    void VisitUsOnTwitter1Click();
    void VisitUsBlog1Click();
    void CheckUpdate1Click();
    void Notepad1Click();
    void calculatorcounter1Click();

    // Lotteries and their drawing histories
    void MnuWelcomeClick();
    void EditDraingsClick();
    void DrawingsUpdate2Click();
    // Statistics menu and tool bar: the one statistics window, at a page.
    void BtnInsertImageClick();
    void ComprehensiveAnalyze1Click();
    void DrawingsDistributing1Click();
    void DrawingsNumber1Click();
    void HotColdAnalyze1Click();
    void OddEvenAnalyze1Click();
    void BigSmallAnalyze1Click();
    void BeJoinedAnalyze1Click();
    void SumAnalyze1Click();
    void ApartAnalyze1Click();
    void IntervalAnalyze1Click();
    void ACAnalyze1Click();
    void ResidueAnalyze1Click();
    void MultipleAnalyze1Click();
    void SameTheTimeAppearCountAnalyze1Click();
    void DraingsAnalyze1Click();
    void HitsSkip1Click();
    void ChartGraph1Click();

    // Filtering run
    void BitBtnFilteringClick();
    void ShowLastFilteringReport1Click();

    // Components named as the form names them (tests and other windows reach them).
    QToolBar* TbrMain = nullptr;
    QToolButton* BttPrediction = nullptr;
    QAction* Prediction1 = nullptr;
    QToolButton* BtnExit = nullptr;
    QToolButton* BtnOK = nullptr;     // "Check Win"
    QToolButton* BtnPrint = nullptr;  // "Print"
    QToolButton* BtnNew = nullptr;
    QToolButton* BtnOpen = nullptr;
    QToolButton* BtnSave = nullptr;
    QToolButton* BtnVideo = nullptr;
    QToolButton* onlineToolButton = nullptr;
    QToolButton* BtnInternet = nullptr;
    QToolButton* RzToolButton3 = nullptr;
    QToolButton* RzToolButton1 = nullptr;
    QToolButton* RzToolButton2 = nullptr;
    QMenu* MnuDemo = nullptr;  // "File"
    QMenu* System1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* MnuExit = nullptr;
    QAction* MnuWelcome = nullptr;
    QAction* EditDraings = nullptr;
    QAction* DrawingsUpdate2 = nullptr;
    QToolButton* BtnJumptoLine = nullptr;
    QAction* FilteringNow2 = nullptr;  // "Started Filtering..."

    // The panels, named as the regions they fill.
    TNumberPanel* RzPanel4 = nullptr;
    QSplitter* RzSplitter = nullptr;
    TFilterPanel* RzPanel2 = nullptr;
    TTicketPanel* RzPanel3 = nullptr;
    QMenu* Filters1 = nullptr;  // "&Filters(&F)", filled by the filter panel
    QMenu* MnuView = nullptr;   // "&Tickets(&T)"
    QMenu* StatCharts1 = nullptr;
    QToolButton* BtnInsertImage = nullptr;

    QComboBox* ComboRight = nullptr;
    QPushButton* BitBtnFiltering = nullptr;
    QPushButton* RzBitBtn1 = nullptr;  // "Check Winning", which opens the print dialog

    QLabel* RzFieldStatus = nullptr;
    QLabel* RzGlyphStatus1 = nullptr;
    QLabel* RzClockStatus1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void NarrowTicketPanel();
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the whole project, then replaces the filter rows, the ticket file, the settings and
    // the random lines; false (with a message) when the project was refused.
    bool LoadProject(const std::string& projectFile);
    void ShowFilterRowsAgain();
    void ShowSetAsideRecord(const std::string& record, const char* consequence);
    QMenu* AddMenu(const char* name, const char* caption, std::initializer_list<MenuItem> items);
    void BuildMenus();
    // Menu items of the ticket menus whose commands the number panel runs.
    void WireGenerationCommands();
    // "Started Filtering..." of the filter menu.
    void WireFilteringCommands();
    void BuildToolBar();
    QWidget* BuildBottomBar();
    void BuildStatusBar();
    void ShowTitle();
    void ShowStartMessages();

    bool shown_ = false;
    bool starting_ = true;
    // What the start has to tell, shown over the window once it is up.
    std::vector<QString> startMessages_;
    bool startFailed_ = false;  // then the window closes after its message, saving nothing
};

extern TfrmMaim* frmMaim;
