#include "startup.h"

#include "U_datamod.h"
#include "U_main.h"
#include "application.h"

TfrmMaim* CreateProgramWindows() {
    auto* mainWindow = new TfrmMaim;
    auto* dataModule = new TDataMod;
    try {
        dataModule->DataModuleCreate();
    } catch (...) {
        platform::ShowCurrentException();
    }
    return mainWindow;
}

void DestroyProgramWindows() {
    delete frmMaim;
    delete DataMod;
}
