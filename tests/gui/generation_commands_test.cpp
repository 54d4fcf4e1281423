/*
 * Runs the ticket generation commands through the main window's number panel and checks the
 * messages, the ticket file bytes and the ticket grid. It covers picks by position, the Wheel and
 * SUM pages, saving and loading pick files, the bonus dialog, and runs that are too large, short
 * of disk space or cancelled. The fixture keeps the main window and its number panel. Helpers read
 * the grid's total and row count, values saved in Current_Set.ini and the names in the Data
 * folder. ErrorOf turns a thrown error into its text, and CancelAtFirstReport queues a Cancel
 * click for the progress dialog.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "available_space.h"
#include "core/common/disk_space.h"
#include "core/common/exception.h"
#include "core/common/ini_file.h"
#include "core/common/work_progress.h"
#include "core/generation/generators.h"
#include "generation/U_addbonus.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/generation_globals.h"

namespace fs = std::filesystem;

namespace {

// Creates the screenshot directory if needed and saves the window's grab as name plus ".png".
void SaveScreenshotOf(QWidget* window, const char* name) {
    fs::create_directories(TICKETS_SCREENSHOT_DIR);
    window->grab().save(QString::fromStdString(std::string(TICKETS_SCREENSHOT_DIR) + "/" + name + ".png"));
}

class GenerationTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        w = Start();
        panel = w->RzPanel4;
    }
    // Index 1 of the game combo selects pick 4; any other argument selects index 0, pick 3.
    void ShowGame(int pick) { panel->ballsRzComboBox->setCurrentIndex(pick == 4 ? 1 : 0); }
    // An empty string when nothing has been asked, so comparisons fail instead of reading past the
    // end.
    QString LastMessage() const {
        return dialogs_.messages.empty() ? QString() : dialogs_.messages.back().text;
    }
    // Text of the ticket grid's total label, for example "Total: 250 Tickets.".
    QString Total() const { return w->RzPanel3->LabelTotal->text(); }
    // Rows on the grid's current page only, at most 100 in these tests.
    int Rows() const { return w->RzPanel3->DBGridEhTickets->model()->rowCount(); }
    std::string CurrentSetValue(const char* section, const char* key) const {
        // The default "?" makes a missing key fail a comparison rather than match an empty value.
        return IniFile(g_sLotteryDir + "Current_Set.ini").ReadString(section, key, "?");
    }

    // The names in the Data folder: the ticket file and the supplied files, and any work file.
    std::set<std::string> DataEntries() const {
        // File names only, in a set, so two listings compare regardless of directory order.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "Data"))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The text of the Exception that `command` throws, or "no error".
    static std::string ErrorOf(const std::function<void()>& command) {
        // Only std::exception and its subclasses are caught; any other thrown type propagates.
        try {
            command();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
    // Clicks Cancel on the progress dialog the first time the command lets events through.
    static void CancelAtFirstReport() {
        // A zero-delay timer without a context object fires the first time the command processes
        // events, which is when the progress dialog is already up.
        QTimer::singleShot(0, [] {
            ASSERT_NE(progresForm, nullptr);
            EXPECT_TRUE(progresForm->isVisible());
            progresForm->CancelButton->click();
        });
    }
    // 250 tickets shown on page 2.
    void ShowSecondPageOfOldTickets() {
        std::string bytes;
        // Writes 250 tickets of 1, 2, 3. The extra "p" after every hundredth ticket (i = 99 and
        // 199) and at the end gives three pages, and Next moves the grid to page 2.
        for (int i = 0; i < 250; ++i) bytes += std::string("1k2k3ktw") + ((i + 1) % 100 == 0 ? "p" : "");
        WriteFile("Data/Tickets.Txt", bytes + "p");
        w->RzPanel3->RestartTicketPages();
        w->RzPanel3->BitBtnNext->click();
    }

    TfrmMaim* w = nullptr;
    TNumberPanel* panel = nullptr;
};

TEST_F(GenerationTest, EmptyPositionRefusedWithNothingWritten) {
    WriteFile("Data/Tickets.Txt", "1k2k3k4ktwp");
    w->RzPanel3->RestartTicketPages();
    ShowGame(4);
    // Buttons 0 and 10 pick digit 0 at positions 1 and 2, leaving positions 3 and 4 of the pick-4
    // game empty; the message names the first empty one.
    panel->DigitButtons[0]->click();
    panel->DigitButtons[10]->click();
    user_input::Click(panel->BitBtnBuild);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Positon 3 can't empty."));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
    // The refusal happens before anything is written, so the old single ticket remains.
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "1k2k3k4ktwp");
    EXPECT_EQ(Rows(), 1);
}

TEST_F(GenerationTest, Pick4ProductFromTheMenuKeyFillsHundredPages) {
    ShowGame(4);
    // Every digit at all four positions gives 10^4 = 10000 tickets, which is 100 pages of 100
    // rows.
    Press("SelectAllNumbers1");
    auto* item = w->findChild<QAction*>(QStringLiteral("buildTickets1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(item->text(), QStringLiteral("Tickets Generate "));
    item->trigger();
    EXPECT_EQ(LastMessage(), QStringLiteral("Total generated: 10000 lines!"));
    EXPECT_EQ(dialogs_.messages.back().caption, QStringLiteral("Tip"));
    EXPECT_EQ(Total(), QStringLiteral("Total: 10000 Tickets."));
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 100 Pages."));
    EXPECT_EQ(Rows(), 100);
    EXPECT_EQ(panel->PositionLabels[0]->text(), QStringLiteral("Positon 1:"));
    EXPECT_TRUE(w->RzPanel3->wrgRzComboBox->isEnabled());
}

TEST_F(GenerationTest, RunAboveTheLimitAsksFirst) {
    WriteFile("Data/Tickets.Txt", "1k2k3k4ktwp");
    ShowGame(4);
    // 100 values at each of four positions give 100^4 = 100000000 lines; the count appears in a
    // Yes/No question.
    panel->ApplySelectedNumbers("0-99", "0-99", "0-99", "0-99");
    user_input::Click(panel->BitBtnBuild);  // answered No
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("100000000")));
    EXPECT_EQ(dialogs_.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "1k2k3k4ktwp");
}

TEST_F(GenerationTest, StructureClassFiltersAndPanelMenuGenerates) {
    // Pick 3 with 1, 1 and 1 or 2 gives two candidates, 1 1 1 and 1 1 2. The Double structure
    // keeps only 1 1 2, so one line is written.
    panel->ApplySelectedNumbers("1", "1", "1 2", "");
    panel->sdtRzComboBox->setCurrentIndex(kStructureDouble);
    panel->PopupMenu1->findChild<QAction*>(QStringLiteral("BuildeTickets1"))->trigger();
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "1k1k2ktwp");
    EXPECT_EQ(LastMessage(), QStringLiteral("Total generated: 1 lines!"));
}

TEST_F(GenerationTest, GameSwitchLaysThePanelOut) {
    auto items = [this] {
        QStringList texts;
        for (int i = 0; i < panel->sdtRzComboBox->count(); ++i) texts << panel->sdtRzComboBox->itemText(i);
        return texts.join(QLatin1Char(','));
    };
    EXPECT_EQ(items(), QStringLiteral("All,Single,Double,Triple"));
    // Pick 3 sums top out at 27, so box 28 is hidden; pick 4 reaches 36, and box 36 is shown.
    EXPECT_TRUE(panel->Panel13->isHidden());
    EXPECT_TRUE(panel->SumCheckBoxes[28]->isHidden());
    ShowGame(4);
    EXPECT_EQ(items(), QStringLiteral("All,Single,Double,Triple,Quadruple"));
    EXPECT_FALSE(panel->Panel13->isHidden());
    EXPECT_FALSE(panel->SumCheckBoxes[36]->isHidden());
    EXPECT_EQ(panel->PositionLabels[3]->text(), QStringLiteral("Position 4:"));
    EXPECT_TRUE(panel->MemInfo->toPlainText().contains(QStringLiteral("Position 4: ")));
    // Quadruple is offered only for pick 4, so switching back to pick 3 resets the structure combo
    // to "All".
    panel->sdtRzComboBox->setCurrentIndex(kStructureQuadruple);
    ShowGame(3);
    EXPECT_EQ(panel->sdtRzComboBox->currentText(), QStringLiteral("All"));
    EXPECT_TRUE(panel->Panel13->isHidden());
    panel->GenRzPageControl->setCurrentIndex(kWheelPage);
    EXPECT_TRUE(panel->sdtRzComboBox->isHidden());
    panel->GenRzPageControl->setCurrentIndex(kPositionPage);
    EXPECT_FALSE(panel->sdtRzComboBox->isHidden());
}

// Generate on the Wheel and SUM pages; no picked list is tested there.
struct PageRunCase {
    // Test name suffix produced by the instantiation's name generator.
    const char* name;
    int pick;
    int page;
    std::vector<int> wheelDigits;  // clicked in order
    std::vector<int> sumBoxes;     // ticked
    const char* message;
    // Expected total on the grid; -1 means the total is not checked.
    long long tickets;
};

class PageRunTest : public GenerationTest, public ::testing::WithParamInterface<PageRunCase> {};

TEST_P(PageRunTest, WritesThePagesTickets) {
    const auto& c = GetParam();
    // Two old tickets are already present, so a run that writes nothing can be told apart from one
    // that writes.
    WriteFile("Data/Tickets.Txt", "1k2k3ktw4k5k6ktwp");
    ShowGame(c.pick);
    for (int digit : c.wheelDigits) panel->WheelButtons[digit]->click();
    for (int sum : c.sumBoxes) panel->SumCheckBoxes[sum]->setChecked(true);
    panel->GenRzPageControl->setCurrentIndex(c.page);
    panel->BitBtnBuild->click();
    EXPECT_EQ(LastMessage(), QString::fromLatin1(c.message));
    // Only cases with a count check the total; the refused empty-wheel case does not.
    if (c.tickets >= 0) {
        EXPECT_EQ(Total(), QStringLiteral("Total: %1 Tickets.").arg(c.tickets));
    }
}

// Ten wheel digits give C(10,3) = 120 lines for pick 3 and C(10,4) = 210 for pick 4, whatever the
// click order. Sum boxes 0 and 27 match only 000 and 999, and box 36 matches only 9999.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageRunTest,
    ::testing::Values(
        PageRunCase{"WheelTenDigitsPick3",
                    3,
                    kWheelPage,
                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                    {},
                    "Total generated: 120 lines!",
                    120},
        PageRunCase{"WheelTenDigitsPick4",
                    4,
                    kWheelPage,
                    {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                    {},
                    "Total generated: 210 lines!",
                    210},
        PageRunCase{
            "WheelTooSmallKeepsOldTickets", 3, kWheelPage, {3, 1}, {}, "Total generated: 2 lines!", 2},
        PageRunCase{"WheelEmpty", 3, kWheelPage, {}, {}, "Generate by One Line can't empty.", -1},
        PageRunCase{"SumsZeroAndTwentySeven", 3, kSumPage, {}, {0, 27}, "Total generated: 2 lines!", 2},
        PageRunCase{"SumThirtySixPick4", 4, kSumPage, {}, {36}, "Total generated: 1 lines!", 1},
        PageRunCase{"NoSumTicked", 3, kSumPage, {}, {}, "Total generated: 0 lines!", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GenerationTest, SumBoxesCountLinesAndHiddenBoxesDoNotCount) {
    ShowGame(4);
    // Box 30 exists only for pick 4; once pick 3 is shown it is hidden and must not count toward
    // the sums.
    panel->SumCheckBoxes[30]->setChecked(true);
    ShowGame(3);
    panel->SumCheckBoxes[0]->setChecked(true);
    panel->SumCheckBoxes[27]->setChecked(true);
    EXPECT_EQ(panel->sumRzMemo->toPlainText(),
              QStringLiteral("Checked SUM Value: 0 27 \nTotal: 2 Combinations."));
    EXPECT_EQ(panel->CheckedSums(), (std::vector<int>{0, 27}));
    panel->GenRzPageControl->setCurrentIndex(kSumPage);
    user_input::Click(panel->BitBtnBuild);
    // Sums 0 and 27 write exactly 000 and 999.
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "0k0k0ktw9k9k9ktwp");
    // The counts were read once: a missing source no longer matters to a tick.
    fs::remove(folder_ / "Data/1000.Txt");
    user_input::Click(panel, "sumchekedRzBitBtn");
    // Ticking every pick-3 sum covers all 10^3 = 1000 combinations.
    EXPECT_EQ(panel->sumRzMemo->toPlainText().section(QLatin1Char('\n'), 1),
              QStringLiteral("Total: 1000 Combinations."));
    panel->GenRzPageControl->setCurrentIndex(kSumPage);
    SaveScreenshot("sum_page");
    user_input::Click(panel, "sumclearRzBitBtn");
    EXPECT_EQ(panel->sumRzMemo->toPlainText(), QStringLiteral("Checked SUM Value: \nTotal: 0 Combinations."));
}

TEST_F(GenerationTest, NumbersFileRoundTripThroughTheDialogs) {
    panel->ApplySelectedNumbers("1 5 7", "", "3 12", "0");
    dialogs_.fileNames = {QString::fromStdString((folder_ / "picks").string())};
    Press("SaveSelectedNumbers1");
    // Each position is saved on its own line with a trailing space after each value, an empty
    // position becomes an empty line, and lines end in CRLF.
    EXPECT_EQ(ReadFile("picks.Num"), "1 5 7 \r\n\r\n3 12 \r\n0 \r\n");
    panel->RzButton41->click();
    dialogs_.fileNames = {QString::fromStdString((folder_ / "picks.Num").string())};
    Press("LoadSelectedNumbers1");
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"1", "5", "7"}));
    EXPECT_EQ(g_vSelectedNumbers3, (std::vector<std::string>{"3", "12"}));
    // Button 23 is position 3, digit 3.
    EXPECT_EQ(panel->DigitButtons[20 + 3]->FontColor(), kPickedColor);

    WriteFile("two.Num", "3 1 3\r\nabc\r\n");
    dialogs_.fileNames = {QString::fromStdString((folder_ / "two.Num").string())};
    Press("LoadSelectedNumbers1");
    // Duplicates and order are kept as written. The non-numeric second line leaves position 2
    // empty, and missing lines leave the later positions empty.
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"3", "1", "3"}));
    EXPECT_TRUE(g_vSelectedNumbers2.empty());
    EXPECT_TRUE(g_vSelectedNumbers3.empty());
    EXPECT_EQ(panel->DigitButtons[3]->FontColor(), kPickedColor);

    dialogs_.fileNames = {QString::fromStdString((folder_ / "missing.Num").string())};
    // A missing file throws, and the selections loaded before stay as they were.
    EXPECT_THROW(Press("LoadSelectedNumbers1"), Exception);
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"3", "1", "3"})) << "nothing changed";
}

TEST_F(GenerationTest, BonusDialogRewritesSmallFileAndRemembersEntries) {
    WriteFile("Data/Tickets.Txt", "1k0k7ktwp");
    w->RzPanel3->RestartTicketPages();
    bool refused = false;
    dialogs_.onModal = [&](QDialog* dialog) {
        // Only the bonus dialog is opened as a modal here, so the cast is exact.
        auto* form = static_cast<TbounsForm*>(dialog);
        SaveScreenshotOf(form, "TbounsForm");
        form->RzEdit1->setText(QStringLiteral("1 1 2"));
        form->RzComboBox1->setCurrentIndex(2);
        form->RzBitBtn1->click();  // random mode: three different values are not there
        // The refusal counts only if the dialog was not accepted and the message mentions the
        // different values it needs.
        refused = !form->OkClicked && LastMessage().contains(QStringLiteral("different values"));
        form->RzCheckBox1->setChecked(false);
        // 01, 02 and 10-12 give five bonus values. Combo index 1 (shown as "2") takes two per
        // ticket, C(5,2) = 10 pairs, hence 10 tickets.
        form->RzEdit1->setText(QStringLiteral("01 02 10-12"));
        form->RzComboBox1->setCurrentIndex(1);
        form->RzBitBtn1->click();
        return QDialog::Accepted;
    };
    w->findChild<QAction*>(QStringLiteral("AddBounsNumber1"))->trigger();
    EXPECT_TRUE(refused);
    const std::string file = ReadFile("Data/Tickets.Txt");
    // The old ticket 1 0 7 is padded to two digits and extended with the pairs 01 02 and then 01
    // 10.
    EXPECT_EQ(file.substr(0, 36), "01k00k07k01k02ktw01k00k07k01k10ktw01");
    EXPECT_EQ(Total(), QStringLiteral("Total: 10 Tickets."));
    EXPECT_EQ(CurrentSetValue("AddBouns", "Count"), "1");
    EXPECT_EQ(CurrentSetValue("AddBouns", "Bumbers"), "01 02 10-12");
    EXPECT_EQ(CurrentSetValue("AddBouns", "RandomChecked"), "0");

    // Opened again from the ticket grid's menu, it shows the saved entries; a close writes nothing.
    dialogs_.onModal = [](QDialog* dialog) {
        auto* form = static_cast<TbounsForm*>(dialog);
        EXPECT_EQ(form->RzEdit1->text(), QStringLiteral("01 02 10-12"));
        EXPECT_EQ(form->RzComboBox1->currentText(), QStringLiteral("2"));
        EXPECT_FALSE(form->RzCheckBox1->isChecked());
        // This closing button returns Rejected, and the ticket file must stay unchanged.
        form->RzBitBtn3->click();
        return QDialog::Rejected;
    };
    w->RzPanel3->PopupMenu3->findChild<QAction*>(QStringLiteral("AddBonusNumber1"))->trigger();
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), file);
}

// The runaway run: 100,000 picks on every position, 10^20 lines, once shown and asked about as
// 7766279631452241920. The memo and the question name the count as beyond the range, and on
// Yes the run is refused for want of disk space before anything is written.
TEST_F(GenerationTest, RunBeyondTheRangeIsAskedAboutThenRefusedForTheDisk) {
    ShowSecondPageOfOldTickets();
    const std::string before = ReadFile("Data/Tickets.Txt");
    const auto entries = DataEntries();
    ShowGame(4);
    // 100000 values at each of four positions give 10^20 lines, more than 2^64 - 1 =
    // 18446744073709551615.
    panel->ApplySelectedNumbers("0-99999", "0-99999", "0-99999", "0-99999");
    const QString memo = panel->MemInfo->toPlainText();
    EXPECT_TRUE(memo.endsWith(QStringLiteral("\nTotal: more than 18446744073709551615 Combinations.")))
        << memo.right(80).toStdString();
    panel->MemInfo->moveCursor(QTextCursor::End);
    SaveScreenshot("number_panel_count_beyond_range");
    // Yes continues past the question, and the disk check then refuses as the second message.
    dialogs_.answers = {platform::Answer::Yes};
    user_input::Click(panel->BitBtnBuild);
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0].text,
              QStringLiteral("This run can write up to more than 18446744073709551615 tickets. Continue?"));
    EXPECT_THAT(dialogs_.messages[1].text.toStdString(),
                ::testing::StartsWith("Not enough disk space to write " + g_sTicketsFile +
                                      ": it needs up to more than 18446744073709551615 bytes"));
    EXPECT_TRUE(ReadFile("Data/Tickets.Txt") == before);
    EXPECT_EQ(DataEntries(), entries);
    // The grid stays on page 2 of the old file with its 100 rows.
    EXPECT_EQ(Total(), QStringLiteral("Total: 250 Tickets."));
    EXPECT_EQ(g_iCurrentPage, 2);
    EXPECT_EQ(Rows(), 100);
}

// A run that fits the disk but would go on for hours: Cancel stops it, the work file goes, and
// the page on display and the counters stay as they were.
TEST_F(GenerationTest, RunawayRunIsCancelledAndTheTicketFileShownAsItIs) {
    ShowSecondPageOfOldTickets();
    const std::string before = ReadFile("Data/Tickets.Txt");
    const auto entries = DataEntries();
    ShowGame(4);
    // 1000 * 1000 * 1000 * 100 = 10^11 lines, the count named in the question.
    panel->ApplySelectedNumbers("0-999", "0-999", "0-999", "0-99");
    dialogs_.answers = {platform::Answer::Yes};
    // Reports the largest free space while in scope, so the disk check passes and the run actually
    // starts.
    AvailableSpace space(SaturatingCount::kLargest);
    // Queued before the click so that it fires inside the run, at its first progress report.
    CancelAtFirstReport();
    user_input::Click(panel->BitBtnBuild);
    EXPECT_EQ(progresForm, nullptr) << "the progress dialog is gone";
    ASSERT_EQ(dialogs_.messages.size(), 2u) << "the question and the cancel; no \"Total generated\"";
    EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("100000000000")));
    EXPECT_EQ(dialogs_.messages[1].text, QStringLiteral("Cancelled. Nothing has been changed."));
    EXPECT_TRUE(ReadFile("Data/Tickets.Txt") == before);
    EXPECT_EQ(DataEntries(), entries);
    EXPECT_EQ(Total(), QStringLiteral("Total: 250 Tickets."));
    EXPECT_EQ(g_iCurrentPage, 2);
    EXPECT_EQ(Rows(), 100);
    // The tooltip still names page 2, so the page display was not reset.
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 2"));
}

TEST_F(GenerationTest, BonusRunIsCancelledOrRefusedWithTheTicketFileAsItWas) {
    ShowSecondPageOfOldTickets();
    const std::string before = ReadFile("Data/Tickets.Txt");
    const auto entries = DataEntries();
    dialogs_.onModal = [](QDialog* dialog) {
        auto* form = static_cast<TbounsForm*>(dialog);
        form->RzCheckBox1->setChecked(false);
        // 01-15 with two values per ticket is C(15,2) = 105 new lines per old ticket, 26250 for
        // 250 tickets.
        form->RzEdit1->setText(QStringLiteral("01-15"));
        form->RzComboBox1->setCurrentIndex(1);
        form->RzBitBtn1->click();
        return QDialog::Accepted;
    };
    const auto addBonus = [this] { user_input::Trigger(w->RzPanel3->PopupMenu3, "AddBonusNumber1"); };
    CancelAtFirstReport();
    // Here the cancel is thrown out of the menu command rather than shown as a message, so ErrorOf
    // catches its text.
    EXPECT_EQ(ErrorOf(addBonus), "Cancelled. Nothing has been changed.");
    {
        // 1000 bytes of free space is too little for the rewritten file; the limit applies only
        // inside this block.
        AvailableSpace space(1000);
        EXPECT_THAT(ErrorOf(addBonus),
                    ::testing::StartsWith("Not enough disk space to write " + g_sTicketsFile));
    }
    // Neither failure shows a message; both come back as errors from the command.
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_TRUE(ReadFile("Data/Tickets.Txt") == before);
    EXPECT_EQ(DataEntries(), entries);
    EXPECT_EQ(Total(), QStringLiteral("Total: 250 Tickets."));
    EXPECT_EQ(g_iCurrentPage, 2);
    EXPECT_EQ(Rows(), 100);
}

}  // namespace
