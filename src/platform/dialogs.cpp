#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>

namespace platform {
namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

Answer FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

// Room a title bar keeps beside its caption for the window's icon and buttons.
constexpr int kTitleBarButtons = 120;

// A message box is as wide as its text asks; a short text would shorten a long caption.
void WidenForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    grid->addItem(new QSpacerItem(title.horizontalAdvance(box.windowTitle()) + kTitleBarButtons, 0),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The window the user worked in when `owner` raised a message. A pop-up menu is a window of its
// own that closes as its command runs, so a message of its command stands on the window the menu
// was opened over; a message without an owner stands on the window in use.
QWidget* UserWindow(QWidget* owner) {
    QWidget* window = owner ? owner->window() : nullptr;
    while (window && window->windowType() == Qt::Popup)
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (window) return window;
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

// A message box stands centred on the window that raised it, wherever that window stands: the
// platform's own placement would keep it near the screen's middle.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // takes the box's final size
        if (const QWidget* window = parentWidget()) {
            QRect box = geometry();
            box.moveCenter(window->frameGeometry().center());
            setGeometry(box);
        }
    }
};

class InteractiveHandler : public DialogHandler {
public:
    Answer Message(QWidget* owner, const MessageRequest& request) override {
        return FromQtButton(CreateMessageBox(owner, request)->exec());
    }
    std::optional<QString> FileName(QWidget* owner, const FileDialogRequest& request) override {
        const auto dialog = CreateFileDialog(owner, request);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }
    int Modal(QDialog* dialog) override { return dialog->exec(); }
};

InteractiveHandler g_interactive;
DialogHandler* g_handler = &g_interactive;
QString g_applicationTitle;

}  // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* owner, const MessageRequest& request) {
    auto box = std::make_unique<CentredMessageBox>(ToQtIcon(request.icon), request.caption, request.text,
                                                   ToQtButtons(request.buttons), UserWindow(owner));
    box->setTextFormat(Qt::PlainText);
    // Questions default to the safe answer.
    if (request.buttons == Buttons::YesNo || request.buttons == Buttons::YesNoCancel)
        box->setDefaultButton(QMessageBox::No);
    WidenForCaption(*box);
    return box;
}

std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* owner, const FileDialogRequest& request) {
    auto dialog = std::make_unique<QFileDialog>(owner, request.caption, request.directory, request.filter);
    if (request.kind == FileDialogKind::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

void SetDialogHandler(DialogHandler* handler) { g_handler = handler ? handler : &g_interactive; }
DialogHandler& CurrentDialogHandler() { return *g_handler; }

Answer MessageBox(QWidget* owner, const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    return g_handler->Message(owner, MessageRequest{text, caption, buttons, icon});
}

void ShowMessage(const QString& text, QWidget* owner) {
    g_handler->Message(owner, MessageRequest{text, ApplicationTitle(), Buttons::Ok, Icon::None});
}

std::optional<QString> GetOpenFileName(QWidget* owner, const QString& caption, const QString& directory,
                                       const QString& filter) {
    return g_handler->FileName(owner, FileDialogRequest{FileDialogKind::Open, caption, directory, filter});
}

std::optional<QString> GetSaveFileName(QWidget* owner, const QString& caption, const QString& directory,
                                       const QString& filter) {
    return g_handler->FileName(owner, FileDialogRequest{FileDialogKind::Save, caption, directory, filter});
}

int ShowModal(QDialog* dialog) { return g_handler->Modal(dialog); }

void SetApplicationTitle(const QString& title) {
    g_applicationTitle = title;
    QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() { return g_applicationTitle; }

}  // namespace platform
