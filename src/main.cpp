#include "U_main.h"
#include "application.h"
#include "dialogs.h"
#include "startup.h"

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
