#include "app/startup.h"

#include <exception>
#include <string>

#include "app/U_main.h"
#include "core/common/file_util.h"
#include "filtering/U_filterrepform.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"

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

}  // namespace

TfrmMaim* CreateProgramWindows() {
    if (!PrepareProgramFolders()) return nullptr;
    auto* mainWindow = new TfrmMaim;
    auto* dataModule = new TDataMod;
    try {
        dataModule->DataModuleCreate();
        // A project load or a save of the filter rows that a kill cut short is made whole before
        // anything reads the files it changes.
        dataModule->SettleProjectLoad();
        TDataMod::SettleCarrier();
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
