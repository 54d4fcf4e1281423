#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "test_folder.h"
#include "user_input.h"

class TfrmMaim;

// Records every message and file dialog, answers them from queues (OK/No and
// "cancelled" when a queue is empty), and runs modal dialogs through a callback.
// Every message must belong to a window and show with no progress dialog on screen: the user
// would otherwise see it behind the wrong window or under a dialog that is still working.
class RecordingDialogs : public platform::DialogHandler {
public:
    struct Shown {
        QString text;
        QString caption;
        platform::Buttons buttons;
        platform::Icon icon;
        QWidget* owner = nullptr;  // the window the message belongs to
    };
    std::vector<Shown> messages;
    std::deque<platform::Answer> answers;
    std::deque<QString> fileNames;
    std::function<int(QDialog*)> onModal;

    // A test whose messages break a rule on purpose says so, with the reason.
    void AllowWithoutOwner(std::string reason) { withoutOwner_ = std::move(reason); }
    void AllowUnderProgressDialog(std::string reason) { underProgress_ = std::move(reason); }

    platform::Answer Message(QWidget* owner, const platform::MessageRequest& request) override;
    std::optional<QString> FileName(QWidget* owner, const platform::FileDialogRequest& request) override;
    int Modal(QDialog* dialog) override;

private:
    void CheckBelongs(const Shown& shown) const;

    std::string withoutOwner_;
    std::string underProgress_;
};

// A fresh program folder laid out from the supplied files, with the program started on it.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the windows and shows the main window (its show handler runs); null when the
    // start-up ended with a message.
    TfrmMaim* Start();
    // Closes the main window (its close handler saves) and frees the windows.
    void Stop();
    void Restart() {
        Stop();
        Start();
    }

    // Runs a command as the user does, through the main window's menu item or button of that
    // object name, so a command whose item is not connected fails its test.
    void Press(const char* name) const;
    std::string AppDir() const { return folder_.string() + "/"; }
    void WriteFile(const std::string& relative, const std::string& content) const;
    std::string ReadFile(const std::string& relative) const;
    void SaveScreenshot(const char* name) const;
    // Saves a PNG of `window` (a dialog, for example) instead of the main window.
    void SaveScreenshot(QWidget* window, const char* name) const;

    RecordingDialogs dialogs_;
    TestFolder testFolder_{"tickets_gui"};
    std::filesystem::path folder_ = testFolder_.path();
};
