// The windows over the drawing history read it by the drawing-line rule of import and download:
// a line that breaks it is refused, naming the file and the line and where it is mended, and no
// window opens without its drawings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/U_ticketpanel.h"
#include "condition_editors_fixture.h"
#include "core/common/file_util.h"
#include "generation/U_numberpanel.h"
#include "output/U_checkwinningform.h"
#include "permission_bits.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"
#include "statistics/U_statisticform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDrawings = 40;
constexpr int kBadLine = 35;  // inside the range every window opens on
const std::string kMend = "\nThe drawings editor (File > Edit Drawings) shows this line; mend it there.";

struct BadLine {
    const char* name;
    std::string numbers;  // after the date of line kBadLine
    const char* problem;  // after "Line <n> of <file>: "; empty where only the start is checked
};

// Lines the windows used to read by another rule: a range item read as 89,220 numbers, a range
// with its bounds reversed read as no number, a NUL byte, and more numbers than the game has.
const std::vector<BadLine> kBadLines = {
    {"RangeItem", "1 2 3 1-89220", "'1-89220' is not a digit."},
    {"ReversedRangeItem", "1 2 3 9-1", "'9-1' is not a digit."},
    // How the message shows the NUL byte is the message's own matter.
    {"NulByte", std::string("1 2\0 3 4", 8), ""},
    {"SevenNumbers", "1 2 3 4 5 6 7", "expected 4 digits and at most 1 bonus numbers after the date."},
};

std::string HistoryWith(const std::string& badNumbers) {
    std::string text;
    for (int i = 1; i <= kDrawings; ++i) {
        text += std::to_string(1 + (i - 1) / 28) + "/" + std::to_string(1 + (i - 1) % 28) + "/2006 ";
        text += i == kBadLine ? badNumbers : std::to_string(i % 10) + " 1 2 3";
        text += "\r\n";
    }
    return text;
}

class HistoryReadersTest : public ConditionEditorsTest {
protected:
    void SetUp() override {
        ConditionEditorsTest::SetUp();
        ASSERT_NE(frm, nullptr);
        ASSERT_EQ(g_iMatch, 4);
        ASSERT_EQ(g_iBouns, 1);
    }
    void WriteHistory(const std::string& badNumbers) const {
        WriteFile(fs::relative(g_sDrawingsFile, folder_).string(), HistoryWith(badNumbers));
    }
    // The one message shown since the last call names the bad line and its problem, and tells
    // where the line is mended.
    void ExpectRefusal(const BadLine& bad, const QWidget* owner) {
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const std::string text = platform::ToStdString(dialogs_.messages[0].text);
        const std::string start = "Line " + std::to_string(kBadLine) + " of " + g_sDrawingsFile + ": ";
        EXPECT_EQ(text.substr(0, start.size()), start);
        if (*bad.problem)
            EXPECT_EQ(text, start + bad.problem + kMend);
        else
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), kMend.size())), kMend);
        EXPECT_EQ(dialogs_.messages[0].owner, owner);
        dialogs_.messages.clear();
    }
    // The windows that opened modally since the last call, by class.
    QStringList TakeOpened() { return std::exchange(opened_, {}); }
    static QString ClassOf(const QDialog& dialog) {
        return QString::fromLatin1(dialog.metaObject()->className());
    }
    void RecordModals() {
        dialogs_.onModal = [this](QDialog* dialog) {
            opened_ << ClassOf(*dialog);
            return int(QDialog::Rejected);
        };
    }

    // A history that the reader cannot open is no line to mend: every opener says that the file
    // cannot be read, sends the user to no editor and opens nothing.
    void ExpectCannotBeRead() {
        for (const char* opener : {"BtnInsertImage", "BttPrediction"}) {
            SCOPED_TRACE(opener);
            dialogs_.messages.clear();
            RecordModals();
            user_input::Click(frm, opener);
            EXPECT_EQ(TakeOpened(), QStringList());
            EXPECT_EQ(statisticForm, nullptr);
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            const std::string text = platform::ToStdString(dialogs_.messages[0].text);
            EXPECT_THAT(text, ::testing::StartsWith(CannotReadMessage(g_sDrawingsFile)));
            EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("mend it there")));
            EXPECT_EQ(dialogs_.messages[0].owner, frm);
        }
    }

    QStringList opened_;
};

TEST_F(HistoryReadersTest, NoWindowOverTheDrawingsOpensOnARefusedHistory) {
    const BadLine& bad = kBadLines.front();
    WriteHistory(bad.numbers);
    const auto inEditor = [this](int tag, const char* button) {
        return [this, tag, button]() -> const QWidget* {
            const QWidget* editor = nullptr;
            Edit(tag, [&](QDialog& d) {
                editor = &d;
                OnNextModal([this](QDialog& opened) { opened_ << ClassOf(opened); });
                user_input::Click(&d, button);
            });
            return editor;
        };
    };
    const auto inMain = [this](std::function<void()> press) {
        return [this, press]() -> const QWidget* {
            RecordModals();
            press();
            return frm;
        };
    };
    const auto tab = [this](int page) {
        QTabBar* pages = frm->RzPanel4->GenRzPageControl->tabBar();
        user_input::Click(pages, pages->tabRect(page).center());
    };
    const struct {
        const char* name;
        std::function<const QWidget*()> press;  // gives the window the user asked in
    } openers[] = {
        {"ToolBarStatistics", inMain([this] { user_input::Click(frm, "BtnInsertImage"); })},
        {"MenuBase", inMain([this] { user_input::Trigger(frm, "ComprehensiveAnalyze1"); })},
        {"MenuHitsSkip", inMain([this] { user_input::Trigger(frm, "HitsSkip1"); })},
        {"MenuChartGraph", inMain([this] { user_input::Trigger(frm, "ChartGraph1"); })},
        {"ToolBarPrediction", inMain([this] { user_input::Click(frm, "BttPrediction"); })},
        {"MenuPrediction", inMain([this] { user_input::Trigger(frm, "Prediction1"); })},
        {"PositionAssistant", inMain([&] {
             tab(0);
             user_input::Click(frm, "gensteRzBitBtn");
         })},
        {"SumAssistant", inMain([&] {
             tab(2);
             user_input::Click(frm, "assistantRzBitBtn2");
         })},
        {"BaseEditorAssistant", inEditor(6, "RzBitBtn1")},
        {"DividedEditorAssistant", inEditor(30, "assitBtn")},
        {"DividedEditorStatistic", inEditor(30, "StatisticBitBtn")},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.name);
        dialogs_.messages.clear();
        const QWidget* asked = opener.press();
        EXPECT_EQ(TakeOpened(), QStringList());
        EXPECT_EQ(statisticForm, nullptr);
        EXPECT_FALSE(g_bStatisticFormOpen);
        ExpectRefusal(bad, asked);
    }
}

TEST_F(HistoryReadersTest, TheRefusalNamesEveryKindOfBadLine) {
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.name);
        WriteHistory(bad.numbers);
        dialogs_.messages.clear();
        user_input::Click(frm, "BtnInsertImage");
        EXPECT_EQ(statisticForm, nullptr);
        ExpectRefusal(bad, frm);
    }
    // The whole reason reads in the box the user sees.
    WriteHistory(kBadLines.back().numbers);
    user_input::Click(frm, "BtnInsertImage");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    const auto& shown = dialogs_.messages[0];
    const auto box = platform::CreateMessageBox(frm, {shown.text, shown.caption, shown.buttons, shown.icon});
    box->show();
    SaveScreenshot(box.get(), "refused_history_message");
}

TEST_F(HistoryReadersTest, StatisticsRefreshRefusesTheLine) {
    WriteHistory("5 1 2 3");
    user_input::Click(frm, "BtnInsertImage");
    ASSERT_NE(statisticForm, nullptr);
    ASSERT_TRUE(dialogs_.messages.empty());
    QTabBar* pages = statisticForm->RzPageControl->tabBar();
    int page = 0;
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.name);
        WriteHistory(bad.numbers);
        // Another page: its refresh reads the history again.
        user_input::Click(pages, pages->tabRect(++page).center());
        ExpectRefusal(bad, statisticForm);
    }
}

TEST_F(HistoryReadersTest, AFolderInTheHistorysPlaceIsAFileThatCannotBeRead) {
    fs::remove(g_sDrawingsFile);
    fs::create_directory(g_sDrawingsFile);
    ExpectCannotBeRead();
    const auto& shown = dialogs_.messages.at(0);
    const auto box = platform::CreateMessageBox(frm, {shown.text, shown.caption, shown.buttons, shown.icon});
    box->show();
    SaveScreenshot(box.get(), "unreadable_history_message");
}

TEST_F(HistoryReadersTest, AHistoryWithoutReadPermissionIsAFileThatCannotBeRead) {
    WriteHistory("5 1 2 3");
    fs::permissions(g_sDrawingsFile, fs::perms::none);
    const PermissionBitsHold bitsHold;
    if (std::ifstream(g_sDrawingsFile)) GTEST_SKIP() << "this user reads the file without read permission";
    ExpectCannotBeRead();
}

// The winnings check also takes typed numbers, so it opens; its drawing list holds no key of a
// refused history.
TEST_F(HistoryReadersTest, WinningsCheckListsNoDrawingOfARefusedHistory) {
    const BadLine& bad = kBadLines.front();
    WriteHistory(bad.numbers);
    const QWidget* check = nullptr;
    dialogs_.onModal = [&](QDialog* dialog) {
        auto* form = qobject_cast<TcheckForm*>(dialog);
        if (!form) return int(QDialog::Rejected);
        form->show();
        check = form;
        EXPECT_EQ(form->fromComboBox->count(), 0);
        EXPECT_EQ(form->winRzEdit->text(), QString());
        EXPECT_GT(form->winfhRzComboBox->count(), 0) << "the bet types are there to check typed numbers";
        SaveScreenshot(form, "check_refused_history");
        form->showMaximized();
        QCoreApplication::processEvents();
        SaveScreenshot(form, "check_refused_history_maximised");
        form->close();
        return int(QDialog::Rejected);
    };
    user_input::Click(frm->RzPanel3, "RzBitBtn5");  // Check Win
    ExpectRefusal(bad, check);
}

}  // namespace
