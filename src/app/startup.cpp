#include "app/startup.h"

#include "app/U_datamod.h"
#include "app/U_main.h"
#include "platform/application.h"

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
