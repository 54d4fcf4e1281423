#include "app/startup.h"

#include <QElapsedTimer>
#include <QThread>
#include <exception>
#include <optional>
#include <string>

#include "app/U_main.h"
#include "core/common/file_util.h"
#include "filtering/U_filterrepform.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_progressform.h"

namespace {

void ShowStartFailure(const std::string& problem) {
    platform::MessageBox(nullptr, platform::ToQString(problem + "\nThe program cannot start."),
                         platform::ApplicationTitle(), platform::Buttons::Ok, platform::Icon::Error);
}

// Work files that a killed rewrite or download left in the program's own folders (the program
// folder and the folders in it: Data, Drawings, the lottery folders, filter sets) go first; then
// every folder the program writes into must exist and take new files. False, after the message,
// when one does not.
bool PrepareProgramFolders() {
    RemoveStaleWorkFilesWithSubfolders(platform::ProgramFolder());
    try {
        for (const std::string& folder : platform::ProgramWriteFolders()) RequireWritableFolder(folder);
    } catch (const std::exception& e) {
        ShowStartFailure(e.what());
        return false;
    }
    return true;
}

// A load into this folder that another copy of the program is making leaves the files half
// replaced until it ends, so nothing is read before. False when the user stops waiting.
bool WaitForLoadElsewhere(TDataMod* dataModule, SettleResult& settled) {
    constexpr int kQuietWaitMs = 500;
    QElapsedTimer waited;
    waited.start();
    std::optional<ProgressScope> progress;
    while ((settled = dataModule->SettleProjectLoad()).state == Settled::StillRunning) {
        if (!progress && waited.elapsed() >= kQuietWaitMs)
            progress.emplace(nullptr, 0,
                             QStringLiteral("Another copy of the program is loading a project ..."),
                             Qt::ApplicationModal, Cancel::Allowed);
        if (progress && !progress->Report(0, 0)) return false;
        QThread::msleep(50);
    }
    return true;
}

// A project load or a save of the filter rows that a kill cut short is made whole before anything
// reads the files it changes. False when the start does not go on.
bool SettleInterruptedChanges(TfrmMaim* mainWindow, TDataMod* dataModule) {
    SettleResult load;
    if (!WaitForLoadElsewhere(dataModule, load)) return false;
    if (load.state == Settled::SetAside)
        mainWindow->TellOfSettings(platform::ToQString(
            load.setAside +
            "\nAn interrupted project load could not be checked, so the tickets, filters and settings may be "
            "partly old and partly new."));
    TDataMod::SettleCarrier();
    return true;
}

}  // namespace

TfrmMaim* CreateProgramWindows() {
    if (!PrepareProgramFolders()) return nullptr;
    auto* mainWindow = new TfrmMaim;
    auto* dataModule = new TDataMod;
    try {
        dataModule->DataModuleCreate();
        if (!SettleInterruptedChanges(mainWindow, dataModule)) {
            DestroyProgramWindows();
            return nullptr;
        }
    } catch (const std::exception& e) {
        DestroyProgramWindows();
        ShowStartFailure(e.what());
        return nullptr;
    }
    mainWindow->BindDataModule();
    new TfilterrepForm(mainWindow);
    return mainWindow;
}

void DestroyProgramWindows() {
    delete filterrepForm;
    delete frmMaim;
    delete DataMod;
}
