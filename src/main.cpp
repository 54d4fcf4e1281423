#include "app/U_main.h"
#include "app/startup.h"
#include "core/common/heap_reuse.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/run_guarded.h"

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    platform::Application app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("Tandrel Tickets Generator"));
    int result = 1;
    // What escapes the whole run has no window left to belong to.
    platform::RunGuarded(nullptr, [&] {
        TfrmMaim* mainWindow = CreateProgramWindows();
        if (!mainWindow) return;  // the user has been told why
        mainWindow->show();
        result = app.exec();
    });
    DestroyProgramWindows();
    return result;
}
