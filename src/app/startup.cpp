#include "app/startup.h"

#include <filesystem>

#include "app/U_main.h"
#include "core/common/file_util.h"
#include "core/drawings/drawings_download.h"
#include "filtering/U_filterrepform.h"
#include "platform/application.h"
#include "platform/program_folder.h"
#include "platform/run_guarded.h"
#include "shared/U_datamod.h"

namespace fs = std::filesystem;

namespace {

// Work files that a killed rewrite or download left in the program's own folders: the program
// folder and the folders in it (Data, Drawings, the lottery folders, filter sets). Nothing
// writes yet.
void RemoveStaleWorkFilesOfProgram() {
    const fs::path programFolder = platform::ProgramFolder();
    RemoveStaleWorkFilesWithSubfolders(programFolder);
    std::error_code ignored;
    fs::remove(programFolder / kDownloadBodyFile, ignored);
}

}  // namespace

TfrmMaim* CreateProgramWindows() {
    RemoveStaleWorkFilesOfProgram();
    auto* mainWindow = new TfrmMaim;
    auto* dataModule = new TDataMod;
    platform::RunGuarded(mainWindow, [&] { dataModule->DataModuleCreate(); });
    mainWindow->BindDataModule();
    new TfilterrepForm(mainWindow);
    return mainWindow;
}

void DestroyProgramWindows() {
    delete filterrepForm;
    delete frmMaim;
    delete DataMod;
}
