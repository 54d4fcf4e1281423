#include "app/startup.h"

#include "app/U_main.h"
#include "filtering/U_filterrepform.h"
#include "platform/application.h"
#include "shared/U_datamod.h"

TfrmMaim* CreateProgramWindows() {
    auto* mainWindow = new TfrmMaim;
    auto* dataModule = new TDataMod;
    try {
        dataModule->DataModuleCreate();
    } catch (...) {
        platform::ShowCurrentException();
    }
    new TfilterrepForm(mainWindow);
    return mainWindow;
}

void DestroyProgramWindows() {
    delete filterrepForm;
    delete frmMaim;
    delete DataMod;
}
