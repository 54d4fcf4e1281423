/*
 * Drives the main window's ticket panel through its buttons, popup actions and dialogs, and checks
 * paging, counts, marks and file contents against ticket files that each test writes into the
 * fixture's folder. The fixture reads the grid through its model, finds popup actions by object
 * name, and gives each test a freshly started window in w. dialogs_ supplies scripted answers,
 * file names and modal handlers, and records the messages shown, so tests can check both the data
 * and what the user was told.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/U_gotopage.h"
#include "app/U_main.h"
#include "app/U_numbersfrequency.h"
#include "app/U_ticketpanel.h"
#include "core/common/exception.h"
#include "core/tickets/ticket_file.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

namespace fs = std::filesystem;

namespace {

class TicketViewTest : public ProgramTest {
protected:
    // `count` Pick 3 tickets: ticket i holds i % 10, (i / 10) % 10, 5; every third is filtered out.
    void WriteTickets(int count) {
        // Example: ticket 12 holds 2 1 5 and, since 12 % 3 == 0, is written with false, which the
        // grid shows as an x in column 2.
        WriteTicketFile(folder_ / "Data/Tickets.Txt", "File error!", [count](TicketWriter& writer) {
            for (int i = 1; i <= count; ++i) {
                const int numbers[] = {i % 10, (i / 10) % 10, 5};
                writer.Write(numbers, i % 3 != 0);
            }
        });
    }
    // Display text of a cell on the current page, read through the model: column 0 is the ticket's
    // number, 1 its numbers joined by spaces, 2 its mark, x or a space.
    QString Cell(int row, int column) const {
        return w->RzPanel3->DBGridEhTickets->model()->index(row, column).data().toString();
    }
    int Rows() const { return w->RzPanel3->DBGridEhTickets->model()->rowCount(); }
    // Looks the action up by object name among the popup menu's children; the result is null when
    // no child has that name.
    QAction* PopupAction(const char* name) const {
        return w->RzPanel3->PopupMenu3->findChild<QAction*>(QString::fromLatin1(name));
    }

    // The window returned by Start is the one every test in this fixture drives through w.
    void SetUp() override {
        ProgramTest::SetUp();
        w = Start();
    }
    TfrmMaim* w = nullptr;
};

// 250 tickets at 100 per page give 3 pages: pages 1 and 2 are full and page 3 holds tickets 201 to
// 250.
TEST_F(TicketViewTest, RestartShowsFirstPageCountsAndHint) {
    WriteTickets(250);
    w->RzPanel3->RestartTicketPages();
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 3 Pages."));
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
    ASSERT_EQ(Rows(), 100);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1 0 5"));
    // Ticket 1 is written with true (1 % 3 != 0), so its mark is a space; ticket 3, in row 2,
    // shows x.
    EXPECT_EQ(Cell(0, 2), QStringLiteral(" "));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("x"));

    w->RzPanel3->BitBtnNext->click();
    w->RzPanel3->BitBtnNext->click();
    EXPECT_EQ(g_iCurrentPage, 3);
    ASSERT_EQ(Rows(), 50);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("201"));
    EXPECT_EQ(Cell(49, 0), QStringLiteral("250"));
    w->RzPanel3->BitBtnNext->click();  // at the last page nothing more is loaded
    EXPECT_EQ(g_iCurrentPage, 3);
    EXPECT_EQ(Rows(), 50);
    // Prior stops at page 1: three presses from page 3 reach it, and the last press does nothing.
    for (int i = 0; i < 3; ++i) w->RzPanel3->BitBtnPrior->click();
    EXPECT_EQ(g_iCurrentPage, 1);
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
    SaveScreenshot("ticket_page");
}

TEST_F(TicketViewTest, WithoutTicketFileEverythingIsZeroAndEmpty) {
    // With no ticket file both counts are zero, and Next cannot move past page 1.
    w->RzPanel3->RestartTicketPages();
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 0 Pages."));
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 0 Tickets."));
    EXPECT_EQ(Rows(), 0);
    w->RzPanel3->BitBtnNext->click();
    EXPECT_EQ(g_iCurrentPage, 1);
    // Runs the popup handler as opening the menu would, before the actions' enabled states are
    // read; only loading stays enabled of the three checked.
    w->RzPanel3->PopupMenu3Popup();
    EXPECT_FALSE(PopupAction("Goto1")->isEnabled());
    EXPECT_FALSE(PopupAction("DeleteTagX1")->isEnabled());
    EXPECT_TRUE(PopupAction("LoadFromTxtFile1")->isEnabled());
}

TEST_F(TicketViewTest, GotoDialogChoosesPageAndCancelChangesNothing) {
    WriteTickets(250);
    w->RzPanel3->RestartTicketPages();
    QStringList offered;
    // The handler records the pages offered, picks the second and confirms; its return value is
    // taken as the dialog's result.
    dialogs_.onModal = [&offered](QDialog* dialog) {
        auto* form = static_cast<TgotoForm*>(dialog);
        for (int i = 0; i < form->ComboPage->count(); ++i) offered << form->ComboPage->itemText(i);
        form->ComboPage->setCurrentIndex(1);
        form->BitBtnOk->click();
        return 1;
    };
    Press("Goto1");
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Page 2 starts at ticket 101, and gotoForm is back to null once the command returns.
    EXPECT_EQ(g_iCurrentPage, 2);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("101"));
    EXPECT_EQ(gotoForm, nullptr);

    // Choosing page 3 but returning 0 leaves page 2 on display: the choice counts only when the
    // dialog is accepted.
    dialogs_.onModal = [](QDialog* dialog) {
        static_cast<TgotoForm*>(dialog)->ComboPage->setCurrentIndex(2);
        return 0;  // closed by the title bar
    };
    Press("Goto1");
    EXPECT_EQ(g_iCurrentPage, 2);
}

TEST_F(TicketViewTest, GotoWithoutPagesFailsWithConversionError) {
    // With no ticket file the combo offers no page, so confirming gives nothing to convert and the
    // command throws Exception.
    dialogs_.onModal = [](QDialog* dialog) {
        static_cast<TgotoForm*>(dialog)->BitBtnOk->click();
        return 1;
    };
    EXPECT_THROW(Press("Goto1"), Exception);
}

TEST_F(TicketViewTest, DeleteCommandsRewriteAndRestartAtPageOne) {
    WriteTickets(12);
    w->RzPanel3->RestartTicketPages();
    // 12 tickets fit on one page, so Next stays there; RzBitBtn14 then removes the x-marked
    // tickets 3, 6, 9 and 12, leaving 8 with a blank mark.
    w->RzPanel3->BitBtnNext->click();
    w->findChild<QPushButton*>(QStringLiteral("RzBitBtn14"))->click();
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 8 Tickets."));
    EXPECT_EQ(Rows(), 8);
    for (int row = 0; row < Rows(); ++row) EXPECT_EQ(Cell(row, 2), QStringLiteral(" "));

    PopupAction("DeleteTag1")->trigger();  // drops the kept ones: nothing is left
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 0 Tickets."));
    EXPECT_EQ(Rows(), 0);
    // The rewritten file is empty rather than removed.
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "");
}

TEST_F(TicketViewTest, DeleteDoesNothingWhileGridIsEmpty) {
    WriteTickets(5);
    // RestartTicketPages is not called here, so the grid stays empty and the delete must leave the
    // file exactly as written.
    const std::string before = ReadFile("Data/Tickets.Txt");
    Press("DeleteTag2");  // the Tickets menu's "Delete 'x' Tag Tickets"
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), before);
}

TEST_F(TicketViewTest, ClearAllAsksFirst) {
    WriteTickets(5);
    w->RzPanel3->RestartTicketPages();
    // The scripted No keeps the file; the single recorded question carries its text and caption.
    dialogs_.answers = {platform::Answer::No};
    Press("ClearTickets1");
    EXPECT_TRUE(fs::exists(folder_ / "Data/Tickets.Txt"));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Clear All Tickets? "));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
    dialogs_.answers = {platform::Answer::Yes};
    // RzBitBtn10 asks the same question; with Yes the file is deleted and the page label drops to
    // zero.
    Press("RzBitBtn10");
    EXPECT_FALSE(fs::exists(folder_ / "Data/Tickets.Txt"));
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 0 Pages."));
}

TEST_F(TicketViewTest, TextExportImportRoundTripThroughDialogs) {
    WriteTickets(3);
    w->RzPanel3->RestartTicketPages();
    const QString listName = QString::fromStdString((folder_ / "list").string());
    // The save dialog returns a name without extension; the export writes list.Txt, one ticket per
    // line, each number followed by a space, with CRLF endings.
    dialogs_.fileNames = {listName};
    Press("SaveToTxtFile1");
    EXPECT_EQ(ReadFile("list.Txt"), "1 0 5 \r\n2 0 5 \r\n3 0 5 \r\n");

    // The blank middle line of the import becomes an empty ticket, so the grid has 3 rows and row
    // 1's numbers are blank.
    WriteFile("import.Txt", "9 8 7\r\n\r\n 1 2 3 \r\n");
    dialogs_.fileNames = {QString::fromStdString((folder_ / "import.Txt").string())};
    w->RzPanel3->LoadFromTxtFile1Click();
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "9k8k7ktwtw1k2k3ktwp");
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(1, 1), QString());
}

TEST_F(TicketViewTest, BadImportReportsAndKeepsTicketsAndGrid) {
    WriteTickets(3);
    w->RzPanel3->RestartTicketPages();
    const std::string before = ReadFile("Data/Tickets.Txt");
    // The second line holds t, which is not a number: the import throws, and neither the file nor
    // the grid changes.
    WriteFile("bad.Txt", "1 2 3\r\n4 t 6\r\n");
    dialogs_.fileNames = {QString::fromStdString((folder_ / "bad.Txt").string())};
    EXPECT_THROW(w->RzPanel3->LoadFromTxtFile1Click(), Exception);
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), before);
    EXPECT_EQ(Rows(), 3);

    dialogs_.fileNames = {};  // cancelled
    // With no file name returned, the import does nothing.
    w->RzPanel3->LoadFromTxtFile1Click();
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), before);
}

TEST_F(TicketViewTest, SortKeepsPageAndMarks) {
    WriteFile("Data/Tickets.Txt", "3k1k2ktw9k0k4kywp");
    w->RzPanel3->RestartTicketPages();
    // Sorting orders the numbers inside each ticket, as 1 2 3 and 0 4 9 show, leaves the rows in
    // place and keeps row 1's x mark.
    w->RzPanel3->ArraySmallBig1Click();
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1 2 3"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("0 4 9"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("x"));
}

TEST_F(TicketViewTest, NumbersHitsWindowRanksDigits) {
    WriteFile("Data/Tickets.Txt", "1k2k3ktw3k4k5kywp");
    QString text;
    // The handler copies the report from the frequency form's memo while the form is still open.
    dialogs_.onModal = [&text](QDialog* dialog) {
        text = static_cast<TfrequencyForm*>(dialog)->Memo->toPlainText();
        return 0;
    };
    w->RzPanel3->StatNumbersCont1Click();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // 14 lines: the header at 0, the ranking at 2, then the ten digit lines from 4 to 13, hottest
    // first.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("Tickets Store Numbers Hits: "));
    // Digit 3 appears in both tickets; ties rank by ascending digit, so 1, 2, 4 and 5 (once each)
    // come next, then 0 and 6 to 9 (never).
    EXPECT_EQ(lines[2], QStringLiteral("Numbers (Hot->Cold): 3 1 2 4 5 0 6 7 8 9 "));
    EXPECT_EQ(lines[4], QStringLiteral("3: 2 times "));
    EXPECT_EQ(lines[13], QStringLiteral("9: 0 times "));
    EXPECT_EQ(frequencyForm, nullptr);
}

TEST_F(TicketViewTest, ReductionKeepsShareOnceAndReloadsCurrentPage) {
    WriteTickets(250);
    w->RzPanel3->RestartTicketPages();
    w->RzPanel3->BitBtnNext->click();
    // Halving 250 tickets leaves 125; page 2 stays on display with tickets 101 to 125, and the
    // combo is disabled once the reduction has completed.
    w->RzPanel3->wrgRzComboBox->setCurrentIndex(2);  // "50%"
    w->RzPanel3->wrgRzComboBoxChange();
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 125 Tickets."));
    EXPECT_EQ(g_iCurrentPage, 2);
    EXPECT_EQ(Rows(), 25);
    EXPECT_FALSE(w->RzPanel3->wrgRzComboBox->isEnabled());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("After optimization, 125 lines are left!"));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Tip"));
}

// 1,000 tickets on 10 pages, reduced to 300 on page 10: the view shows page 3, the last one
// left, instead of an empty page 10 that greys the commands out.
TEST_F(TicketViewTest, ReductionOnALatePageShowsTheLastPageLeft) {
    WriteTickets(1000);
    w->RzPanel3->RestartTicketPages();
    // Setting g_iCurrentPage and calling ShowTicketPage jumps straight to page 10, tickets 901 to
    // 1000.
    g_iCurrentPage = 10;
    w->RzPanel3->ShowTicketPage();
    ASSERT_EQ(Cell(0, 0), QStringLiteral("901"));
    // 30% of 1000 leaves 300 tickets on 3 pages, so the current page drops from 10 to 3, which
    // starts at ticket 201.
    w->RzPanel3->wrgRzComboBox->setCurrentIndex(3);  // "30%"
    w->RzPanel3->wrgRzComboBoxChange();
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 3 Pages."));
    EXPECT_EQ(g_iCurrentPage, 3);
    ASSERT_EQ(Rows(), 100);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("201"));
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 3"));
    EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("After optimization, 300 lines are left!"));
    // With tickets on display, the popup enables its commands again.
    w->RzPanel3->PopupMenu3Popup();
    EXPECT_TRUE(PopupAction("Goto1")->isEnabled());
    EXPECT_TRUE(PopupAction("ClearTickets1")->isEnabled());
}

// Each long command of the ticket panel, cancelled from its progress dialog, leaves the file, the
// page on display and the counters as they were, and says it was cancelled.
TEST_F(TicketViewTest, CancelledCommandsLeaveTheFileAndThePage) {
    WriteTickets(250);
    std::string list;
    std::string drawings;
    // 5000 import lines and 5000 drawings give the import and drawing commands enough work to show
    // their progress form.
    for (int i = 0; i < 5000; ++i) {
        list += "1 2 3\r\n";
        drawings += "1/1/2000 1 2 3 4\r\n";
    }
    WriteFile("list.Txt", list);
    WriteFile("Drawings/Delaware_Midday_Pick-4.dat", drawings);
    w->RzPanel3->RestartTicketPages();
    w->RzPanel3->BitBtnNext->click();
    const std::string before = ReadFile("Data/Tickets.Txt");
    // Each entry starts one command the way the user does; reduce picks index 2, the 50% share.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"sort", [this] { Press("ArraySmallBig1"); }},
        {"duplicates", [this] { Press("RemoveDuplicates1"); }},
        {"delete x", [this] { Press("DeleteTagX1"); }},
        {"delete blank", [this] { Press("DeleteTag1"); }},
        {"reduce",
         [this] {
             w->RzPanel3->wrgRzComboBox->setCurrentIndex(2);
             w->RzPanel3->wrgRzComboBoxChange();
         }},
        {"import",
         [this] {
             dialogs_.fileNames = {QString::fromStdString((folder_ / "list.Txt").string())};
             Press("LoadFromTxtFile1");
         }},
        {"drawings", [this] { Press("AllDrawings1"); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // The zero-delay timer fires once the command's progress form runs the event loop, and
        // presses Cancel there; ASSERT_NE inside the lambda ends only the lambda, not the test.
        QTimer::singleShot(0, [] {
            ASSERT_NE(progresForm, nullptr);
            progresForm->CancelButton->click();
        });
        // Any std::exception is caught so its message can be compared; a command that throws
        // nothing leaves no error and fails the check.
        std::string error = "no error";
        try {
            command();
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, "Cancelled. Nothing has been changed.");
        EXPECT_EQ(progresForm, nullptr);
        EXPECT_TRUE(dialogs_.messages.empty());
        // The files are compared with == inside EXPECT_TRUE, so a failure does not print both
        // files.
        EXPECT_TRUE(ReadFile("Data/Tickets.Txt") == before);
        EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));
        // Page 2, tickets 101 to 200, is still on display after each cancel.
        EXPECT_EQ(g_iCurrentPage, 2);
        EXPECT_EQ(Rows(), 100);
        EXPECT_EQ(Cell(0, 0), QStringLiteral("101"));
    }
    EXPECT_TRUE(w->RzPanel3->wrgRzComboBox->isEnabled()) << "a cancelled reduction may run again";
}

TEST_F(TicketViewTest, ReductionOfFewTicketsDoesNothing) {
    WriteTickets(9);
    w->RzPanel3->RestartTicketPages();
    iz_Count = 0;  // a count gone stale, as after a command that did not recount
    // With only 9 tickets, this reduction stops early: no message is shown and the combo stays
    // enabled, yet the count is rebuilt from the file.
    w->RzPanel3->wrgRzComboBox->setCurrentIndex(1);
    w->RzPanel3->wrgRzComboBoxChange();
    EXPECT_TRUE(w->RzPanel3->wrgRzComboBox->isEnabled());
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(iz_Count, 9) << "the early stop still counts the tickets";
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 9 Tickets."));
}

TEST_F(TicketViewTest, RemoveDuplicatesReportsCount) {
    WriteFile("Data/Tickets.Txt", "1k2k3ktw1k2k3kyw03k01k12ktwp");
    w->RzPanel3->RestartTicketPages();
    // One duplicate is removed; row 0 keeps the first copy's blank mark, and row 1 shows its
    // numbers unsorted, the two-digit 12 included.
    w->RzPanel3->RemoveDuplicates1Click();
    EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("Total Remove Duplicates: 1 lines!"));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1 2 3"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral(" "));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("3 1 12"));
}

TEST_F(TicketViewTest, DrawingsBecomeTickets) {
    WriteFile("Drawings/Delaware_Midday_Pick-4.dat",
              "1/1/2020 1 0 7 3\r\n1/2/2020 2 2 5 1 12\r\n1/3/2020 9 9 9 9\r\n");
    // The ticket drops the drawing's date but keeps every number after it, so the second drawing
    // shows five numbers, 12 included.
    w->findChild<QAction*>(QStringLiteral("Last20Drawings1"))->trigger();
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 3 Tickets."));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("2 2 5 1 12"));
    // Asking for the last 10 still loads all 3, because the history holds fewer drawings than
    // that.
    w->findChild<QAction*>(QStringLiteral("Last10Drawings1"))->trigger();
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 3 Tickets."))
        << "fewer drawings than asked";
    fs::remove(folder_ / "Drawings/Delaware_Midday_Pick-4.dat");
    const std::string before = ReadFile("Data/Tickets.Txt");
    // With the history removed, loading neither throws nor changes the tickets file.
    w->RzPanel3->LoadDrawingsAsTickets(9999);
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), before);
}

// Only a history that the drawing reader takes, with at least one drawing, replaces the tickets.
TEST_F(TicketViewTest, DrawingsAsTicketsRefuseAHistoryWithoutGoodDrawings) {
    WriteTickets(3);
    w->RzPanel3->RestartTicketPages();
    const std::string before = ReadFile("Data/Tickets.Txt");
    const struct {
        const char* name;
        std::string history;
        std::string message;
    } cases[] = {
        {"Empty", "", g_sDrawingsFile + " holds no drawing."},
        {"BlankLines", "\r\n \r\n", g_sDrawingsFile + " holds no drawing."},
        {"ThreeDigitsOnPick4", "1/1/2020 1 0 7 3\r\n1/2/2020 1 2 9-1\r\n",
         "Line 2 of " + g_sDrawingsFile + ": expected 4 digits and at most 1 bonus numbers after the date."},
    };
    // Each case writes a history and chooses AllDrawings1 from the popup; only Exception is
    // caught, its message must match exactly, and the file and total must stay as before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("Drawings/Delaware_Midday_Pick-4.dat", c.history);
        std::string message = "no error";
        try {
            user_input::Trigger(w->RzPanel3->PopupMenu3, "AllDrawings1");
        } catch (const Exception& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(ReadFile("Data/Tickets.Txt"), before);
        EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 3 Tickets."));
    }
}

TEST_F(TicketViewTest, CopySelectedPutsRowsOnClipboard) {
    WriteTickets(3);
    w->RzPanel3->RestartTicketPages();
    // selectRow(2) picks ticket 3; the copy joins its three cells with tabs, the x mark last.
    w->RzPanel3->DBGridEhTickets->selectRow(2);
    w->RzPanel3->CopySelected1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3\t3 0 5\tx"));
}

TEST_F(TicketViewTest, SavedTicketsFileLoadsBack) {
    WriteTickets(3);
    w->RzPanel3->RestartTicketPages();
    // The save appends .Tck to the chosen name even though that name already ends in .tck.
    dialogs_.fileNames = {QString::fromStdString((folder_ / "mine.tck").string())};
    Press("SavetoTicketsFile1");
    EXPECT_TRUE(fs::exists(folder_ / "mine.tck.Tck"));
    const std::string saved = ReadFile("Data/Tickets.Txt");
    // A single ticket overwrites the file, so loading the saved file must bring back the
    // three-ticket contents and total.
    WriteTickets(1);
    dialogs_.fileNames = {QString::fromStdString((folder_ / "mine.tck.Tck").string())};
    w->RzPanel3->LoadTicketsFile1Click();
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), saved);
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 3 Tickets."));
}

}  // namespace
