#pragma once
#include <QApplication>

namespace platform {

// Shows what escapes an event handler as the class library's exception display did,
// and lets the message loop go on. A write past the file-size limit fails as a full disk does
// instead of ending the program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the message of the exception in flight (call from a catch block), owned by `owner`, the
// window whose command failed.
void ShowCurrentException(QWidget* owner);

}  // namespace platform
