// The statistics window, the prediction window's trend table and the filter assistant read the
// history by the drawing-line rule of import and download: a line that breaks it is refused,
// naming the file and the line, instead of being read by another rule.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/U_main.h"
#include "assistant/U_assistantfilter.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "statistics/U_predictionform.h"
#include "statistics/U_statisticform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDrawings = 40;
constexpr int kBadLine = 35;  // inside the range every window opens on

struct BadLine {
    const char* name;
    std::string numbers;  // after the date of line kBadLine
    const char* problem;  // after "Line <n> of <file>: "; empty where only the start is checked
};

// Lines the windows used to read by another rule: a range item read as 89,220 numbers, a range
// with its bounds reversed read as no number, a NUL byte, and a line of 10 MB.
std::vector<BadLine> BadLines() {
    std::string longLine = "1 2 3 4";
    while (longLine.size() < 10'000'000) longLine += " 5";
    return {
        {"RangeItem", "1 2 3 1-89220", "'1-89220' is not a digit."},
        {"ReversedRangeItem", "1 2 3 9-1", "'9-1' is not a digit."},
        // How the message shows the NUL byte is the message's own matter.
        {"NulByte", std::string("1 2\0 3 4", 8), ""},
        {"TenMegabyteLine", longLine, "expected 4 digits and at most 1 bonus numbers after the date."},
    };
}

std::string HistoryWith(const std::string& badNumbers) {
    std::string text;
    for (int i = 1; i <= kDrawings; ++i) {
        text += std::to_string(1 + (i - 1) / 28) + "/" + std::to_string(1 + (i - 1) % 28) + "/2006 ";
        text += i == kBadLine ? badNumbers : std::to_string(i % 10) + " 1 2 3";
        text += "\r\n";
    }
    return text;
}

class HistoryReadersTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        main_ = Start();
        ASSERT_NE(main_, nullptr);
        ASSERT_EQ(g_iMatch, 4);
        ASSERT_EQ(g_iBouns, 1);
    }
    void WriteHistory(const std::string& badNumbers) const {
        WriteFile(fs::relative(g_sDrawingsFile, folder_).string(), HistoryWith(badNumbers));
    }
    // The one message shown since the last call names the bad line and its problem.
    void ExpectRefusal(const BadLine& bad, const QWidget* owner) {
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const std::string text = platform::ToStdString(dialogs_.messages[0].text);
        const std::string start = "Line " + std::to_string(kBadLine) + " of " + g_sDrawingsFile + ": ";
        EXPECT_EQ(text.substr(0, start.size()), start);
        if (*bad.problem) {
            EXPECT_EQ(text, start + bad.problem);
        }
        EXPECT_EQ(dialogs_.messages[0].owner, owner);
        dialogs_.messages.clear();
    }

    TfrmMaim* main_ = nullptr;
};

TEST_F(HistoryReadersTest, StatisticsRefreshRefusesTheLine) {
    WriteHistory("5 1 2 3");
    Press("BtnInsertImage");
    ASSERT_NE(statisticForm, nullptr);
    ASSERT_TRUE(dialogs_.messages.empty());
    QTabBar* pages = statisticForm->RzPageControl->tabBar();
    int page = 0;
    for (const BadLine& bad : BadLines()) {
        SCOPED_TRACE(bad.name);
        WriteHistory(bad.numbers);
        // Another page: its refresh reads the history again.
        user_input::Click(pages, pages->tabRect(++page).center());
        ExpectRefusal(bad, statisticForm);
    }
}

TEST_F(HistoryReadersTest, TrendTableRefusesTheLineOnce) {
    for (const BadLine& bad : BadLines()) {
        SCOPED_TRACE(bad.name);
        WriteHistory(bad.numbers);
        const QWidget* prediction = nullptr;
        int trendRows = -1;
        dialogs_.onModal = [&](QDialog* dialog) {
            auto* form = qobject_cast<TPredictionForm*>(dialog);
            if (!form) return 0;
            form->show();
            prediction = form;
            trendRows = form->distributingDBGridEh->model()->rowCount();
            EXPECT_EQ(form->LabelTotal->text(), QStringLiteral("Total Drawings: 0"));
            form->close();
            return 0;
        };
        user_input::Click(main_, "BttPrediction");
        EXPECT_EQ(trendRows, 0) << "no row of a refused history, not even the Next Drawing row";
        ExpectRefusal(bad, prediction);
    }
}

TEST_F(HistoryReadersTest, AssistantRefusesTheLine) {
    for (const BadLine& bad : BadLines()) {
        SCOPED_TRACE(bad.name);
        WriteHistory(bad.numbers);
        const QWidget* assistant = nullptr;
        dialogs_.onModal = [&](QDialog* dialog) {
            dialog->show();
            assistant = dialog;
            EXPECT_EQ(static_cast<TassistantfilterForm*>(dialog)->fromComboBox->count(), 0);
            dialog->close();
            return 0;
        };
        OpenFilterAssistant(main_, {6, " - Number Sum", MainPositionItems(4, 0), {}});
        ExpectRefusal(bad, assistant);
    }
}

}  // namespace
