#pragma once
#include <QMainWindow>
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

    // Filtering run
    void BitBtnFilteringClick();
    void ShowLastFilteringReport1Click();

    // Components named as the form names them (tests and other windows reach them).
    QToolBar* TbrMain = nullptr;
    QToolButton* BtnExit = nullptr;
    QMenu* MnuFile = nullptr;
    QAction* MnuExit = nullptr;
    QAction* FilteringNow2 = nullptr;  // "Started Filtering..."

    // The panels, named as the regions they fill.
    TNumberPanel* RzPanel4 = nullptr;
    QSplitter* RzSplitter = nullptr;
    TFilterPanel* RzPanel2 = nullptr;
    TTicketPanel* RzPanel3 = nullptr;
    QMenu* MnuView = nullptr;  // "&Tickets(&T)"

    QComboBox* ComboRight = nullptr;
    QPushButton* BitBtnFiltering = nullptr;

    QLabel* RzFieldStatus = nullptr;
    QLabel* RzGlyphStatus1 = nullptr;
    QLabel* RzClockStatus1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildBottomBar();
    void BuildStatusBar();
    void ShowTitle();

    bool shown_ = false;
};

extern TfrmMaim* frmMaim;
