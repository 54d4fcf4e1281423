// Project files, the window openers and the links of the main window.
#include <QPushButton>
#include <filesystem>

#include "app/U_aboutform.h"
#include "app/U_drawingsupdateform.h"
#include "app/U_editdrawings.h"
#include "app/U_main.h"
#include "app/U_selectlottery.h"
#include "app/U_ticketpanel.h"
#include "app/U_video.h"
#include "app/links.h"
#include "core/common/exception.h"
#include "core/common/file_change.h"
#include "core/common/file_util.h"
#include "core/common/project_file.h"
#include "core/drawings/drawing_history.h"
#include "filter_editing/U_filterpanel.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/protected_files.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "statistics/U_statisticform.h"

namespace fs = std::filesystem;
using platform::ToQString;
using platform::ToStdString;

namespace {
const QString kProjectFilter = QStringLiteral("Project file(*.pr2)");
const QString kTip = QStringLiteral("Tip!");
const char* const kProjectNotLoaded =
    "The project was not loaded: the current tickets, filters and settings are as they were.";
const char* const kSaveNotChecked =
    "An interrupted save of the project could not be checked, so the project may be partly old and partly "
    "new.";
}  // namespace

// ---- lotteries and their drawing histories ----
// Each of these changes the drawings under the statistics window, so that window goes first.

void TfrmMaim::MnuWelcomeClick() {
    CloseStatisticsWindow();
    DataMod->SaveFiltersToLotteryFolder();
    platform::ShowModalWindow(LotteryForm, this);
    LoadCurrentSettings();
}

void TfrmMaim::EditDraingsClick() {
    CloseStatisticsWindow();
    platform::ShowModalWindow(DrawingsForm, this);
}

void TfrmMaim::DrawingsUpdate2Click() {
    CloseStatisticsWindow();
    platform::OwnedWindow<TupdateForm> form(updateForm, this);
    form->PreviousCount = static_cast<int>(ReadDrawingHistory(g_sDrawingsFile).size());
    form.ShowModal();
}

// ---- project files ----

void TfrmMaim::BtnSaveClick() {
    const auto chosen =
        platform::GetSaveFileName(this, QStringLiteral("Save As"), ToQString(g_sAppDir), kProjectFilter);
    if (!chosen) return;
    const fs::path name = ProjectFileName(ToStdString(*chosen));
    const fs::path folder = ProjectFolder(name);
    for (const fs::path& target : {name, folder / kProjectTickets, folder / kProjectFilters})
        if (platform::RefuseProtectedTarget(this, ToQString(target.string()))) return;
    SaveCurrentSettings();
    std::error_code ec;
    if (fs::exists(name, ec) &&
        platform::MessageBox(this, QStringLiteral("File already exists, overwrite") + QChar(0xFF1F), kTip,
                             platform::Buttons::YesNo, platform::Icon::Warning) != platform::Answer::Yes)
        return;
    const std::string carrier = DataMod->FillFiltersCarrier();
    const std::string setAside = SaveProject(
        {g_sLotteryDir + "Current_Set.ini", g_sTicketsFile, carrier, g_sAppDir + "randomlines.txt"}, name);
    // The save rewrote every piece, so only the record itself is left to tell of.
    if (!setAside.empty()) ShowSetAsideRecord(setAside, nullptr);
    platform::MessageBox(this, QStringLiteral("Project has been saved to: ") + *chosen, kTip);
}

void TfrmMaim::BtnOpenClick() {
    const auto chosen =
        platform::GetOpenFileName(this, QStringLiteral("Open"), ToQString(g_sAppDir), kProjectFilter);
    if (chosen && !LoadProject(ToStdString(*chosen))) return;
    FormShow();
}

bool TfrmMaim::LoadProject(const std::string& projectFile) {
    ProjectParts parts;
    try {
        parts = CheckProject(projectFile);
    } catch (const Exception& e) {
        platform::MessageBox(this, ToQString(std::string(e.what()) + "\n" + kProjectNotLoaded),
                             QStringLiteral("Information"), platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    if (!parts.setAsideSave.empty()) ShowSetAsideRecord(parts.setAsideSave, kSaveNotChecked);
    // All or nothing: the files and the filter rows are one change, committed with the rows.
    std::string setAsideLoad;
    try {
        const auto files = ProjectLoadReplacements(
            parts, {g_sLotteryDir + "Current_Set.ini", g_sTicketsFile, {}, g_sAppDir + "randomlines.txt"},
            g_sAppDir + "Current_Set.ini");
        DataMod->CopyFiltersFromFile(parts.filters.string(), [&](const std::function<void()>& commitRows) {
            setAsideLoad = ReplaceFilesAsOneChange(TDataMod::ProjectLoadJournal(), files, {},
                                                   DataMod->ProjectLoadCommit(commitRows));
        });
    } catch (const ChangeNotUndone&) {
        ShowFilterRowsAgain();
        throw;
    } catch (const std::exception& e) {
        ShowFilterRowsAgain();
        throw Exception(std::string(e.what()) + "\n" + kProjectNotLoaded);
    }
    RzPanel3->RestartTicketPages();
    RzPanel2->RzPageControl2Change();
    // The load that record was of was overtaken by this one, which replaced every working file.
    if (!setAsideLoad.empty()) ShowSetAsideRecord(setAsideLoad, nullptr);
    platform::MessageBox(this, QStringLiteral("Project has been open from: ") + ToQString(projectFile), kTip);
    return true;
}

// A record of an interrupted change that was not acted on; `consequence` says what the user may
// find because of it.
void TfrmMaim::ShowSetAsideRecord(const std::string& record, const char* consequence) {
    platform::MessageBox(this, ToQString(consequence ? record + "\n" + consequence : record),
                         QStringLiteral("Information"), platform::Buttons::Ok, platform::Icon::Warning);
}

// After a failed load: the copy lets go of the grid's rows before it replaces them, so the grid
// reads its rows again. What that read meets (a database still busy) is not the load's failure,
// which the user is told of.
void TfrmMaim::ShowFilterRowsAgain() {
    if (DataMod->QueFilters.Active()) return;
    try {
        RzPanel2->RzPageControl2Change();
    } catch (const std::exception&) {
    }
}

// ---- modal windows ----

void TfrmMaim::BtnOKClick() { RzPanel3->BtnOKClick(); }
void TfrmMaim::BitBtnPrintClick() { RzPanel3->BitBtnPrintClick(); }
void TfrmMaim::RzBitBtn13Click() { RzPanel3->RzBitBtn13Click(); }
void TfrmMaim::RzBitBtn11Click() { RzPanel3->RzBitBtn11Click(); }
void TfrmMaim::About1Click() { platform::ShowModalWindow(aboutForm, this); }

void TfrmMaim::BtnVideoClick() {
    std::error_code ec;
    if (fs::is_regular_file(g_sAppDir + "read2.ini", ec)) platform::ShowModalWindow(FormVideo, this);
}

// ---- links ----

void TfrmMaim::BtnNewClick() { OpenWebLink(this, links::HomePage()); }
void TfrmMaim::VisitHomepage1Click() { OpenWebLink(this, links::HomePage()); }
void TfrmMaim::BtnInternetClick() { OpenWebLink(this, links::CompanySite()); }
void TfrmMaim::Manual1Click() { OpenWebLink(this, links::VideoChannel()); }
void TfrmMaim::DrawingsUpdate1Click() { OpenWebLink(this, links::ChannelSubscription()); }
void TfrmMaim::RzToolButton1Click() { OpenWebLink(this, links::ChannelSubscription()); }
void TfrmMaim::RzToolButton2Click() { OpenWebLink(this, links::ProductPage()); }
void TfrmMaim::ContactUs1Click() { OpenMailLink(this, links::ContactMail()); }
void TfrmMaim::SubmitBug1Click() { OpenMailLink(this, ToQString(Mailtourl)); }
void TfrmMaim::onlineToolButtonClick() { OpenWebLink(this, ToQString(Websitehelpurl)); }
void TfrmMaim::playRzBitBtnClick() { OpenWebLink(this, ToQString(Websitemylotto)); }
void TfrmMaim::Share1Click() { OpenWebLink(this, ToQString(Websiteshare)); }
void TfrmMaim::VisitUsOnFacebook1Click() { OpenWebLink(this, ToQString(Facebook)); }
void TfrmMaim::VisitUsOnTwitter1Click() { OpenWebLink(this, ToQString(Twritter)); }
void TfrmMaim::VisitUsBlog1Click() { OpenWebLink(this, ToQString(Blog)); }
// Updates come with the package; the program's page says so and where to get it.
void TfrmMaim::CheckUpdate1Click() { OpenWebLink(this, links::UpdatePage()); }

void TfrmMaim::Notepad1Click() {
    static const QString editor = FindInstalledProgram(
        {"/usr/bin/gnome-text-editor", "/usr/bin/gedit", "/usr/bin/mousepad", "/usr/bin/kate",
         "/usr/bin/kwrite", "/usr/bin/pluma", "/usr/bin/xed", "/usr/bin/featherpad", "/usr/bin/leafpad"});
    StartDesktopProgram(this, editor, QStringLiteral("text editor"));
}

void TfrmMaim::calculatorcounter1Click() {
    static const QString calculator =
        FindInstalledProgram({"/usr/bin/gnome-calculator", "/usr/bin/kcalc", "/usr/bin/galculator",
                              "/usr/bin/mate-calc", "/usr/bin/qalculate-gtk", "/usr/bin/xcalc"});
    StartDesktopProgram(this, calculator, QStringLiteral("calculator"));
}
