/*
 * Checks that ShowModalWindow and OwnedWindow set a global dialog pointer while the window exists.
 * Once the window is done, whether it finished or an exception escaped, the pointer is back at
 * null and the window is destroyed. SetUp routes modal showing to a RecordingDialogs handler, and
 * TearDown removes it.
 */
#include "platform/owned_window.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <stdexcept>

#include "program_fixture.h"

namespace {

// Starts null, and every check expects it to be null again afterwards.
QDialog* g_testWindow = nullptr;

class OwnedWindowTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetDialogHandler(&dialogs_); }
    void TearDown() override { platform::SetDialogHandler(nullptr); }

    RecordingDialogs dialogs_;
    // A QPointer turns null when its dialog is deleted, which is how the tests see that the window
    // was destroyed.
    QPointer<QDialog> shown_;
};

TEST_F(OwnedWindowTest, TheGlobalPointsAtTheWindowOnlyWhileItIsShown) {
    dialogs_.onModal = [this](QDialog* dialog) {
        EXPECT_EQ(g_testWindow, dialog);
        shown_ = dialog;
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(platform::ShowModalWindow(g_testWindow, nullptr), QDialog::Accepted);
    EXPECT_EQ(g_testWindow, nullptr);
    EXPECT_TRUE(shown_.isNull()) << "the window outlived its showing";
}

TEST_F(OwnedWindowTest, AFailureWhileShownOrPreparedLeavesNoWindowBehind) {
    dialogs_.onModal = [this](QDialog* dialog) -> int {
        shown_ = dialog;
        throw std::runtime_error("shown");
    };
    EXPECT_THROW(platform::ShowModalWindow(g_testWindow, nullptr), std::runtime_error);
    EXPECT_EQ(g_testWindow, nullptr);
    EXPECT_TRUE(shown_.isNull());

    QPointer<QDialog> prepared;
    // OwnedWindow sets the global on construction. The throw inside its scope tests that unwinding
    // clears the global and deletes the window.
    EXPECT_THROW(
        {
            platform::OwnedWindow<QDialog> window(g_testWindow, nullptr);
            prepared = &*window;
            EXPECT_EQ(g_testWindow, prepared.data());
            throw std::runtime_error("prepared");
        },
        std::runtime_error);
    EXPECT_EQ(g_testWindow, nullptr);
    EXPECT_TRUE(prepared.isNull());
}

}  // namespace
