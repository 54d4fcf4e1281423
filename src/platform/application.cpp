#include "platform/application.h"

#include <exception>

#include "platform/dialogs.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

void ShowCurrentException() {
    QString text;
    try {
        throw;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        // Anything that is no exception object shows with an empty text.
    }
    MessageBox(nullptr, text, ApplicationTitle(), Buttons::Ok, Icon::Error);
}

}  // namespace platform
