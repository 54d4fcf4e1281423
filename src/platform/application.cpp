#include "platform/application.h"

#include <QWidget>
#include <exception>

#include "core/common/file_util.h"
#include "core/common/process_memory.h"
#include "core/common/work_progress.h"
#include "platform/dialogs.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    LetWritesPastTheFileSizeLimitFail();
    KeepFreedMemoryForReuse();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The window whose event failed owns the message.
        const auto* widget = qobject_cast<QWidget*>(receiver);
        ShowCurrentException(widget ? widget->window() : nullptr);
        return false;
    }
}

void ShowCurrentException(QWidget* owner) {
    QString text;
    Icon icon = Icon::Error;
    try {
        throw;
    } catch (const WorkCancelled& e) {
        // A cancel is the user's own choice, not a failure.
        text = QString::fromUtf8(e.what());
        icon = Icon::Information;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        // Anything that is no exception object shows with an empty text.
    }
    MessageBox(owner, text, ApplicationTitle(), Buttons::Ok, icon);
}

}  // namespace platform
