/*
 * Gives each GUI test a fresh program folder and a dialog recorder. SetUp copies the distributed
 * and generated trees into the test folder, points the program at that folder, and sends every
 * message, file dialog and modal dialog to RecordingDialogs. The recorder checks each message's
 * owner and whether a progress dialog is on screen, then answers from its queues. Start and Stop
 * create and destroy the program's windows. TearDown stops a program that is still running, then
 * undoes the folder, dialog and clock overrides. Helpers read and write files relative to the
 * folder, press named commands and save screenshots.
 */
#include "program_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/U_main.h"
#include "app/startup.h"
#include "copy_tree.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/generation_globals.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {
// True when any visible top-level window is a progress form; a progress form that exists but is
// hidden does not count.
bool ProgressDialogOnScreen() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return qobject_cast<const TprogresForm*>(window) && window->isVisible();
    });
}
}  // namespace

// A rule is skipped only when the test gave a non-empty reason. The failures are non-fatal, so the
// message is still recorded and answered.
void RecordingDialogs::CheckBelongs(const Shown& shown) const {
    if (!shown.owner && withoutOwner_.empty())
        ADD_FAILURE() << "a message without its owner window: " << shown.text.toStdString();
    if (ProgressDialogOnScreen() && underProgress_.empty())
        ADD_FAILURE() << "a message with a progress dialog on screen: " << shown.text.toStdString();
}

platform::Answer RecordingDialogs::Message(QWidget* owner, const platform::MessageRequest& request) {
    // Recorded before the check, so a message that breaks a rule still appears in messages for the
    // test to inspect.
    messages.push_back({request.text, request.caption, request.buttons, request.icon, owner});
    CheckBelongs(messages.back());
    // Queued answers are used in order, one per message, whatever buttons the message offers.
    if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With the queue empty, an Ok-only message gets Ok and any other set of buttons gets No, so an
    // unanswered question never confirms anything.
    return request.buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::No;
}

// Each file dialog takes the next queued name; an empty queue returns nullopt, which the program
// sees as a cancelled dialog.
std::optional<QString> RecordingDialogs::FileName(QWidget*, const platform::FileDialogRequest&) {
    if (fileNames.empty()) return std::nullopt;
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

// Without an onModal callback every modal dialog is rejected at once, so no test waits on a
// dialog's event loop.
int RecordingDialogs::Modal(QDialog* dialog) { return onModal ? onModal(dialog) : QDialog::Rejected; }

void ProgramTest::SetUp() {
    // Both trees go into the one test folder, which the next line makes the program's own folder.
    CopyTree(TICKETS_DIST_DIR, folder_);
    CopyTree(TICKETS_GENERATED_DIR, folder_);
    platform::SetProgramFolderForTests(folder_.string());
    platform::SetDialogHandler(&dialogs_);
    g_sLotteryDir.clear();  // no lottery is loaded until the program starts
    // Positions 1 to 4 of the selected numbers and the one-line numbers are globals that outlive a
    // test, so each one is emptied here.
    for (int position = 1; position <= 4; ++position) SelectedNumbers(position).clear();
    g_vOneLineNumbers.clear();
}

void ProgramTest::TearDown() {
    // Stop runs while the dialog handler and the folder override are still in place, so any
    // message or save made during closing goes to the recorder and the test folder.
    if (frmMaim) Stop();
    platform::SetDialogHandler(nullptr);
    platform::SetProgramFolderForTests("");
    platform::StopClockForTests({});
}

TfrmMaim* ProgramTest::Start() {
    TfrmMaim* window = CreateProgramWindows();
    if (window) window->show();
    return window;
}

void ProgramTest::Stop() {
    // Closing comes before destruction; destroying alone would skip the close handler and its
    // save.
    frmMaim->close();
    DestroyProgramWindows();
}

void ProgramTest::WriteFile(const std::string& relative, const std::string& content) const {
    const fs::path path = folder_ / relative;
    // Missing parent folders are created first. The stream is binary, so content is written byte
    // for byte, and "\r\n" stays two bytes.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ProgramTest::ReadFile(const std::string& relative) const {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(folder_ / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProgramTest::Press(const char* name) const {
    const QString objectName = QString::fromLatin1(name);
    // Menu actions are looked up before buttons, so when both carry the name, the action is the
    // one triggered.
    if (auto* item = frmMaim->findChild<QAction*>(objectName)) {
        item->trigger();
        return;
    }
    auto* button = frmMaim->findChild<QAbstractButton*>(objectName);
    // A name that matches neither fails the test and returns from Press at once.
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

void ProgramTest::SaveScreenshot(const char* name) const { SaveScreenshot(frmMaim, name); }

void ProgramTest::SaveScreenshot(QWidget* window, const char* name) const {
    // The folder is created on each call; the PNG is named after name, so a second screenshot with
    // the same name replaces the first.
    fs::create_directories(TICKETS_SCREENSHOT_DIR);
    window->grab().save(QString::fromStdString(std::string(TICKETS_SCREENSHOT_DIR) + "/" + name + ".png"));
}
