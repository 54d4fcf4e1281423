#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

// Every message box, file dialog and modal window goes through here, so that a test
// can install a handler that records and answers them and nothing ever blocks a test.
namespace platform {

enum class Icon { None, Information, Warning, Question, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Information;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString caption;
    QString directory;
    QString filter;
};

class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual Answer Message(QWidget* owner, const MessageRequest& request) = 0;
    // The chosen file name, or nothing when the user cancelled.
    virtual std::optional<QString> FileName(QWidget* owner, const FileDialogRequest& request) = 0;
    // Runs `dialog` modally and returns its result code.
    virtual int Modal(QDialog* dialog) = 0;
};

// Installs `handler` (not owned); nullptr restores the real, interactive one.
void SetDialogHandler(DialogHandler* handler);
DialogHandler& CurrentDialogHandler();

// The message box the interactive handler runs. Its text is always plain: a message may carry
// outside text (a server's answer, a file's line, what the user typed) that must not render as
// rich text.
std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* owner, const MessageRequest& request);

// The file dialog the interactive handler runs. A save dialog leaves the "replace?" question
// to the command, which asks its own.
std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* owner, const FileDialogRequest& request);

Answer MessageBox(QWidget* owner, const QString& text, const QString& caption, Buttons buttons = Buttons::Ok,
                  Icon icon = Icon::Information);
// The class library's plain message box: the application title as caption, an OK button.
void ShowMessage(const QString& text, QWidget* owner);
std::optional<QString> GetOpenFileName(QWidget* owner, const QString& caption, const QString& directory,
                                       const QString& filter);
std::optional<QString> GetSaveFileName(QWidget* owner, const QString& caption, const QString& directory,
                                       const QString& filter);
int ShowModal(QDialog* dialog);

// The application title (the taskbar text of the program).
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

}  // namespace platform
