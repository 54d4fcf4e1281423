#include "app/U_main.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/dialogs.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("Tandrel Tickets Generator"));
    int result = 0;
    try {
        CreateProgramWindows()->show();
        app.exec();
    } catch (...) {
        platform::ShowCurrentException();
    }
    DestroyProgramWindows();
    return result;
}
