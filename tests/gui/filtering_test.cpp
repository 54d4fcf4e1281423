/*
 * Runs the filtering command end to end through the main window and checks what the user would see
 * and what ends up on disk. Each test writes a ticket file, ticks filters by updating the Filters
 * table directly, presses the filtering button, and then checks the recorded messages, the ticket
 * file and the report rows. The fixture sends every modal dialog through RunModal. There the wait
 * dialog really executes with the worker thread, and the report's grid is captured as it is shown.
 * HeldRun and the start hook hold the worker before its first ticket so a test can act mid-run,
 * and the hook has to be cleared before later runs. PassesBoth and its helpers work out the
 * expected outcome independently of the program.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "core/common/file_util.h"
#include "core/generation/generators.h"
#include "core/tickets/ticket_file.h"
#include "filter_editing/U_filterpanel.h"
#include "filtering/U_filteringform.h"
#include "filtering/U_filterrepform.h"
#include "filtering/U_threadfiltering.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"
#include "text_fit.h"
#include "tickets_test_support.h"

namespace fs = std::filesystem;
using platform::Answer;

namespace {

// Reads exactly the first three entries, so n must hold at least three. Ticket digits are
// non-negative, so each term is 0 or 1; for example {1, 2, 3} gives 1 + 0 + 1 = 2.
int OddCount(std::span<const int> n) { return n[0] % 2 + n[1] % 2 + n[2] % 2; }
// Like OddCount, reads only the first three entries; {9, 9, 9} gives the largest pick-3 sum, 27.
int Sum(std::span<const int> n) { return n[0] + n[1] + n[2]; }
// What the two filters ticked by TickTwoFilters let through together.
bool PassesBoth(std::span<const int> n) {
    // Example: {1, 2, 4} has one odd number and sums to 7, so it passes. {2, 4, 6} has no odd
    // number and fails, and {1, 3, 5} has three odd numbers and also fails.
    const int odd = OddCount(n);
    return odd >= 1 && odd <= 2 && Sum(n) <= 12;
}

// Fixture that starts the main window once per test and records the report and ticket grid rows
// captured while the report dialog is up.
class FilteringTest : public ProgramTest {
protected:
    // The base SetUp has to run before Start. Replacing onModal afterwards makes every modal
    // dialog the program opens go through RunModal.
    void SetUp() override {
        ProgramTest::SetUp();
        w = Start();
        dialogs_.onModal = [this](QDialog* dialog) { return RunModal(dialog); };
    }

    // The wait dialog runs for real; the report's rows are taken as the user sees them.
    int RunModal(QDialog* dialog) {
        // The per-test hook runs before exec, so any zero-delay timer it queues fires inside the
        // wait dialog's own event loop, while the run is in progress.
        if (auto* wait = qobject_cast<TfilteringForm*>(dialog)) {
            ++waitDialogs;
            if (onWaitDialog) onWaitDialog(wait);
            return wait->exec();
        }
        // The report is shown so its grid is populated for reading. The ticket grid is read at the
        // same moment, so its marks reflect the run before any later delete question takes effect.
        if (auto* report = qobject_cast<TfilterrepForm*>(dialog)) {
            report->show();
            reportRows = GridRows(report->DBGridEhFBase);
            ticketRowsAtReport = GridRows(w->RzPanel3->DBGridEhTickets);
            Screenshot(report, "filter_report");
            report->close();
            return QDialog::Accepted;
        }
        // Any other modal dialog is dismissed as Rejected without being shown.
        return QDialog::Rejected;
    }

    // Copies each cell's display text row by row; a model with no rows gives an empty vector.
    static std::vector<std::vector<QString>> GridRows(const QTableView* grid) {
        std::vector<std::vector<QString>> rows;
        const QAbstractItemModel* model = grid->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < model->columnCount(); ++column)
                rows.back().push_back(model->index(row, column).data().toString());
        }
        return rows;
    }

    // Creates the screenshot directory if it is missing and writes the grab as name plus ".png"
    // inside it.
    static void Screenshot(QWidget* window, const char* name) {
        fs::create_directories(TICKETS_SCREENSHOT_DIR);
        window->grab().save(
            QString::fromStdString(std::string(TICKETS_SCREENSHOT_DIR) + "/" + name + ".png"));
    }

    // Keeps only file names in a set, so two listings compare without regard to order; tests use
    // it to prove no work file is left behind.
    std::set<fs::path> DataFiles() const {
        std::set<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "Data"))
            names.insert(entry.path().filename());
        return names;
    }

    // Path of the ticket file that the filtering run reads and rewrites.
    fs::path Tickets() const { return folder_ / "Data/Tickets.Txt"; }

    // Ticket i holds i % 10, (i / 7) % 10, (i / 3) % 10, all marked filtered out.
    void WriteTickets(int count) {
        // Example: ticket 20 holds 0, 2, 6; it has no odd number, so PassesBoth rejects it. Ticket
        // 21 holds 1, 3, 7, which has three odd numbers and is rejected too.
        WriteTicketFile(Tickets(), "File error!", [count](TicketWriter& writer) {
            for (int i = 0; i < count; ++i) {
                const int numbers[] = {i % 10, (i / 7) % 10, (i / 3) % 10};
                writer.Write(numbers, false);
            }
        });
        // Reloads the grid pages so the window shows the file just written rather than the one
        // present at start.
        w->RzPanel3->RestartTicketPages();
    }

    static void Sql(const QString& statement) {
        // Uses the program's existing named connection without opening it. On failure the
        // statement text is printed; a failed ASSERT inside this helper returns only from Sql, so
        // the calling test carries on.
        QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect, false));
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }

    // "Odd": one or two odd numbers among the first three; "Number Sum": at most 12.
    static void TickTwoFilters() {
        // Every filter is unticked first so that only these two count; that is why the report
        // later shows "Total Selected" as 2.
        Sql(QStringLiteral("update Filters set Checked='0'"));
        Sql(QStringLiteral(
            "update Filters set Checked='1', Condition='1-2', IncludePos='1 2 3', HoldRemove='1' "
            "where Condition_Caption='Odd'"));
        // The range '0-12' on positions 1 2 3 corresponds to Sum(n) <= 12 in PassesBoth.
        Sql(
            QStringLiteral("update Filters set Checked='1', Condition='0-12', IncludePos='1 2 3', "
                           "HoldRemove='1' where Condition_Caption='Number Sum'"));
    }

    // The combo text is the logical condition the run reads. "AND" and "OR" are accepted, and the
    // report test shows that lowercase "and" is refused with a format error. The click returns
    // only after the modal dialogs it opens have been handled, so callers can check results
    // straight away.
    void StartFilteringRun(const char* logicalCondition = "AND") {
        w->ComboRight->setEditText(QString::fromLatin1(logicalCondition));
        w->BitBtnFiltering->click();
    }

    // Returns -1 when the query yields no row, so a failed query cannot be mistaken for an empty
    // report.
    static int ReportRowCount() {
        QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect, false));
        query.exec(QStringLiteral("select count(*) from FilterReport"));
        return query.next() ? query.value(0).toInt() : -1;
    }

    // Needs an exact text match against any message recorded so far.
    bool Asked(const QString& text) const {
        for (const auto& m : dialogs_.messages)
            if (m.text == text) return true;
        return false;
    }

    TfrmMaim* w = nullptr;
    // Number of wait dialogs opened, which lets a test prove that a run opened exactly one.
    int waitDialogs = 0;
    // Optional per-test action run on the wait dialog before its exec; empty means the dialog
    // simply runs.
    std::function<void(TfilteringForm*)> onWaitDialog;
    // Report grid rows from the latest report dialog; tests clear it to detect that no report was
    // shown.
    std::vector<std::vector<QString>> reportRows;
    // Ticket grid rows captured together with the report; the ticket-generating test uses them to
    // check the per-ticket marks on page 1.
    std::vector<std::vector<QString>> ticketRowsAtReport;
};

// Text of the question the program asks after a completed run; several tests compare message texts
// against it.
const QString kDeleteQuestion = QStringLiteral("Delete all Filtered out lines ?");

// Separators are skipped, so the check is only about the last two real entries of the panel menu
// and the last entry of the Filters menu.
TEST_F(FilteringTest, FilterMenusEndWithTheRunAndItsReport) {
    QStringList captions;
    for (QAction* action : w->RzPanel2->PopupMenu2->actions())
        if (!action->isSeparator()) captions << action->text();
    ASSERT_GE(captions.size(), 2);
    EXPECT_EQ(captions.mid(captions.size() - 2),
              (QStringList{QStringLiteral("Start Filtering..."), QStringLiteral("Filters Report")}));
    EXPECT_EQ(w->Filters1->actions().constLast()->text(), QStringLiteral("Started Filtering..."));
}

// Holds the worker before its first ticket until released.
class HeldRun {
public:
    // The hook blocks the worker thread on the atomic until it becomes true. A run started while a
    // HeldRun exists therefore stops before its first ticket until Release is called.
    HeldRun() {
        SetFilteringStartHookForTests([this] { release_.wait(false); });
    }
    // Clears the global hook so later runs in the same process are not held.
    ~HeldRun() { SetFilteringStartHookForTests({}); }
    void Release() {
        // The flag is stored before notify_all, so a waiter that wakes finds true and returns from
        // wait.
        release_ = true;
        release_.notify_all();
    }

private:
    std::atomic<bool> release_{false};
};

// Ticks no filter and runs with "OR", so every one of the 250 tickets ends up filtered out, and
// the wait dialog is checked while the worker is held.
TEST_F(FilteringTest, WaitDialogShowsProgressAndClosesByItselfWhenTheRunEnds) {
    WriteTickets(250);
    HeldRun held;
    bool openAfterCheck = false;
    QString progress;
    std::vector<std::string> cutTexts;
    onWaitDialog = [&](TfilteringForm* wait) {
        // A zero-delay timer with the dialog as context fires once exec has started its event
        // loop.
        QTimer::singleShot(0, wait, [&, wait] {
            while (wait->Worker()->TicketsTotal < 0) std::this_thread::yield();  // counted, then held
            // A manual check while the worker is still held must leave the dialog open; that is
            // recorded in openAfterCheck.
            wait->Timer1Timer();
            openAfterCheck = wait->isVisible();
            // The worker has counted the tickets but is held before the first one, so the progress
            // text is expected to read "0 of 250 tickets".
            wait->Timer2Timer();
            progress = wait->LabelProgress->text();
            // Counts of a file beyond the 32-bit range fit the fixed-size dialog.
            wait->LabelProgress->setText(QStringLiteral("4294967296 of 4294967296 tickets"));
            // CutTexts returns the texts that do not fit their widgets, and an empty result is
            // expected even for the widened progress text.
            cutTexts = text_fit::CutTexts(wait);
            Screenshot(wait, "filtering_wait");
            // No further check comes: the end of the run itself must close the dialog.
            wait->Timer1->stop();
            // Releasing only after Timer1 is stopped means the dialog can close only when the run
            // itself ends.
            held.Release();
        });
    };
    StartFilteringRun("OR");
    EXPECT_EQ(waitDialogs, 1);
    EXPECT_TRUE(openAfterCheck) << "a check while the run goes on leaves the dialog up";
    EXPECT_EQ(progress, QStringLiteral("0 of 250 tickets"));
    EXPECT_EQ(cutTexts, std::vector<std::string>{});
    ASSERT_EQ(dialogs_.messages.size(), 1u) << "no abort question, only the delete question";
    EXPECT_EQ(dialogs_.messages[0].text, kDeleteQuestion);
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Tip!"));
    EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Warning);
    // No filter ticked: "OR" lets nothing through, and every ticket was decided afresh.
    EXPECT_EQ(CountTicketLines(Tickets()), 250);
    // 250 tickets at 100 per page gives 3 pages.
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total 3 Pages."));
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total 250 Tickets."));
    // The last report row holds the total; all 250 tickets are filtered out.
    EXPECT_EQ(reportRows.back(),
              (std::vector<QString>{QString(), QStringLiteral("Total Filtered Out"), QStringLiteral("250")}));
}

// Aborts a long run in two ways and checks that nothing changes: the ticket file, the report table
// and the Data folder.
TEST_F(FilteringTest, AbortByButtonOrEscapeLeavesTheTicketFileAndAsksNothingMore) {
    const struct {
        const char* name;
        std::function<void(TfilteringForm*)> abort;
    } cases[] = {
        {"Abort", [](TfilteringForm* wait) { wait->BitBtnBuild->click(); }},
        {"Escape",
         [](TfilteringForm* wait) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(wait->BitBtnBuild, &escape);
         }},
    };
    // 300000 tickets make sure the run is still underway when the abort arrives; the start hook
    // below also guarantees it.
    WriteTickets(300000);
    const std::string before = ReadFile("Data/Tickets.Txt");
    // An earlier report row is added so the row count can show whether an aborted run rewrote the
    // report table.
    Sql(QStringLiteral("insert into FilterReport values ('1', 'Earlier run', '7')"));
    const int reportBefore = ReportRowCount();
    TickTwoFilters();
    const auto dataFilesBefore = DataFiles();
    // The worker waits for the abort, so a fast machine cannot finish the run first.
    SetFilteringStartHookForTests([] {
        while (!g_bAbortFiltering) std::this_thread::yield();
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        // Answers are consumed in order: Yes to the abort question, then Ok to the notice that
        // follows. The final Yes would accept a delete question if one were wrongly asked, and the
        // file comparison would then catch it.
        dialogs_.answers = {Answer::Yes, Answer::Ok, Answer::Yes};
        reportRows.clear();
        onWaitDialog = [&c](TfilteringForm* wait) {
            QTimer::singleShot(0, wait, [&c, wait] {
                c.abort(wait);
                // AbortConfirmed reports that the question was asked and answered Yes. Otherwise
                // the global flag is set by hand so the spinning start hook can end.
                if (wait->AbortConfirmed()) return;
                ADD_FAILURE() << "the abort question was not asked";
                g_bAbortFiltering = true;  // lets the held worker end, so the test does too
            });
        };
        StartFilteringRun();

        std::vector<QString> texts;
        for (const auto& m : dialogs_.messages) texts.push_back(m.text);
        EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Abort filtering\uFF1F"),
                                               QStringLiteral("Filtering aborted. The ticket file has not "
                                                              "been changed.")}))
            << "neither the report nor the delete question follows";
        ASSERT_FALSE(dialogs_.messages.empty());
        // The caption and the question use the full-width forms of "!" and "?", not the ASCII
        // ones.
        EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Tip\uFF01"));
        EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Question);
        EXPECT_TRUE(reportRows.empty());
        EXPECT_TRUE(ReadFile("Data/Tickets.Txt") == before) << "the ticket file has changed";
        EXPECT_EQ(ReportRowCount(), reportBefore) << "an aborted run writes no report";
        EXPECT_EQ(DataFiles(), dataFilesBefore) << "no work file is left behind";
    }
    // The hook is global and spins until an abort, so it must be removed before any other run in
    // this process.
    SetFilteringStartHookForTests({});
}

// Lets a test act while a message is open, before it is answered.
class DialogsWithHook : public RecordingDialogs {
public:
    // Called with the message text before the recorded answer is returned; empty means messages
    // are just recorded and answered.
    std::function<void(const QString& text)> beforeAnswer;
    platform::Answer Message(QWidget* owner, const platform::MessageRequest& request) override {
        if (beforeAnswer) beforeAnswer(request.text);
        return RecordingDialogs::Message(owner, request);
    }
};

// The worker finishes while the abort question is still open. Whichever way the question is
// answered, the finished run's marks and report must stand.
TEST_F(FilteringTest, RunThatEndsWhileTheAbortQuestionIsOpenKeepsItsResult) {
    const QString abortQuestion = QStringLiteral("Abort filtering\uFF1F");
    const std::string tooLate =
        "Filtering had already finished when it was aborted: every ticket has been marked and the result "
        "stands.";
    const struct {
        const char* name;
        Answer answer;
        std::vector<std::string> messages;
    } cases[] = {
        {"Yes", Answer::Yes, {abortQuestion.toStdString(), tooLate, kDeleteQuestion.toStdString()}},
        {"No", Answer::No, {abortQuestion.toStdString(), kDeleteQuestion.toStdString()}},
    };
    // The filters are ticked once; each case then rewrites the ticket file, so both cases start
    // from the same 250 unmarked tickets.
    TickTwoFilters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTickets(250);
        int passed = 0;
        // The expected number of kept tickets is worked out from the file before the run, using
        // the same rule as the two ticked filters.
        ForEachTicket(Tickets(), "x", [&](const TicketView& t) { passed += PassesBoth(t.numbers); });
        // Held in a unique_ptr so it can be destroyed right after the run, which clears the hook
        // before the next case.
        auto held = std::make_unique<HeldRun>();
        DialogsWithHook dialogs;
        // The fixture's RunModal is reused, so the wait dialog still runs and the report is still
        // captured with this handler in place.
        dialogs.onModal = dialogs_.onModal;
        dialogs.answers = {c.answer, Answer::Ok, Answer::No};
        bool openWhileAsked = false;
        // The run ends, and its end is seen, before the question is answered.
        dialogs.beforeAnswer = [&](const QString& text) {
            if (text != abortQuestion) return;
            held->Release();
            while (!filteringForm->Worker()->Finished) std::this_thread::yield();
            QCoreApplication::processEvents();
            openWhileAsked = filteringForm->isVisible();
        };
        onWaitDialog = [](TfilteringForm* wait) {
            // With Timer1 stopped, only the end of the run and the answer can close the dialog.
            // The button click is what raises the abort question.
            QTimer::singleShot(0, wait, [wait] {
                // With no checks the dialog must close on the answer by itself.
                wait->Timer1->stop();
                wait->BitBtnBuild->click();
            });
        };
        // Messages go to this case's handler during the run. The fixture's handler is put back
        // straight after, so later code records into dialogs_ again.
        platform::SetDialogHandler(&dialogs);
        reportRows.clear();
        StartFilteringRun();
        held.reset();
        platform::SetDialogHandler(&dialogs_);

        EXPECT_TRUE(openWhileAsked) << "the dialog waits for the answer";
        std::vector<std::string> texts;
        for (const auto& m : dialogs.messages) texts.push_back(m.text.toStdString());
        EXPECT_EQ(texts, c.messages);
        ASSERT_FALSE(reportRows.empty()) << "the report of the finished run is shown";
        EXPECT_EQ(reportRows.back(), (std::vector<QString>{QString(), QStringLiteral("Total Filtered Out"),
                                                           QString::number(250 - passed)}));
        int kept = 0;
        ForEachTicket(Tickets(), "x", [&](const TicketView& t) { kept += t.kept; });
        EXPECT_EQ(kept, passed) << "the run's marks stand";
    }
}

// Refuses writes to the Data folder while the run is in progress and checks that the failure is
// reported and the ticket file stays byte for byte the same.
TEST_F(FilteringTest, UnwritableTicketFolderIsReportedWithNothingLost) {
    WriteTickets(250);
    const std::string before = ReadFile("Data/Tickets.Txt");
    TickTwoFilters();
    dialogs_.onModal = [this](QDialog* dialog) {
        // The refusal lasts for one modal dialog, which covers the run inside the wait dialog's
        // exec, and ends when RunModal returns.
        tickets_test::WritesRefused refused(folder_ / "Data");
        return RunModal(dialog);
    };
    StartFilteringRun();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // The error text combines the program's own cannot-write message for the ticket file with the
    // note that the file is unchanged.
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(), "Filtering failed: " + CannotWriteMessage(Tickets()) +
                                                           "\nThe ticket file has not been changed.");
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), before);
    EXPECT_TRUE(reportRows.empty()) << "no report of a run that failed";
}

// Checks every report row against counts made independently from the ticket file, then shows the
// same report again from the ticket grid menu and saves it as text.
TEST_F(FilteringTest, ReportShowsEveryFilterAndTheTotalsAndIsShownAgainFromTheTicketMenu) {
    WriteTickets(250);
    TickTwoFilters();
    int odd = 0, sum = 0, passed = 0;
    ForEachTicket(Tickets(), "x", [&](const TicketView& t) {
        // Each filter's own pass count is needed because the report lists, per filter, how many
        // tickets that filter removed.
        odd += OddCount(t.numbers) >= 1 && OddCount(t.numbers) <= 2;
        sum += Sum(t.numbers) <= 12;
        passed += PassesBoth(t.numbers);
    });
    StartFilteringRun();
    using Row = std::vector<QString>;
    const auto text = [](const char* t) { return QString::fromLatin1(t); };
    const std::vector<Row> expected{
        {text("1"), text("Odd"), QString::number(250 - odd)},
        {text("2"), text("Number Sum"), QString::number(250 - sum)},
        {text("======"), QString(42, QLatin1Char('=')), QString(18, QLatin1Char('='))},
        {QString(), text("Total Selected"), text("2")},
        {QString(), text("Total Tickets"), text("250")},
        {QString(), text("Total Passed"), QString::number(passed)},
        {QString(), text("Total Filtered Out"), QString::number(250 - passed)},
    };
    EXPECT_EQ(reportRows, expected);

    QAction* item = w->RzPanel3->PopupMenu3->findChild<QAction*>(QStringLiteral("ShowLastFilteringReport1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("Filters Report"));
    item->trigger();
    // The report opened from the menu is modeless, so it is visible as soon as trigger returns.
    ASSERT_TRUE(filterrepForm->isVisible()) << "shown without waiting";
    EXPECT_EQ(filterrepForm->windowTitle(), QStringLiteral("Filters Report"));
    EXPECT_EQ(GridRows(filterrepForm->DBGridEhFBase), expected);

    // The name is given without an extension, and the saved file is then read as report.txt.
    dialogs_.fileNames = {QString::fromStdString((folder_ / "report").string())};
    filterrepForm->editPopupMenu->findChild<QAction*>(QStringLiteral("SaveGridToTxtT1"))->trigger();
    EXPECT_NE(ReadFile("report.txt").find("Total Filtered Out"), std::string::npos);

    // The next run hides the modeless report first.
    StartFilteringRun("and");
    EXPECT_FALSE(filterrepForm->isVisible());
    EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("[Logical Condition] formate error!"));
}

TEST_F(FilteringTest, PickGenerateTickTwoFiltersRunAndDeleteTheFilteredOutLines) {
    // Picks: 1 3 5 7 8 at every position.
    const int positions = w->RzPanel4->IsPick4GameShown() ? 4 : 3;
    for (int position = 1; position <= positions; ++position)
        for (int digit : {1, 3, 5, 7, 8}) w->RzPanel4->DigitButtons[(position - 1) * 10 + digit]->click();
    // Five picks per position give 5^3 = 125 tickets for pick 3 or 5^4 = 625 for pick 4.
    const int generated =
        BuildTicketsByPosition(positions, g_vSelectedNumbers1, g_vSelectedNumbers2, g_vSelectedNumbers3,
                               g_vSelectedNumbers4, g_sTicketsFile, kStructureAll);
    w->RzPanel3->RestartTicketPages();
    ASSERT_EQ(generated, positions == 4 ? 625 : 125);
    ASSERT_EQ(iz_Count, generated);
    TickTwoFilters();

    std::vector<std::vector<int>> expectedKept;
    std::string expectedMarks;
    ForEachTicket(Tickets(), "x", [&](const TicketView& t) {
        // Only the first three numbers are judged, matching IncludePos '1 2 3'. A space marks a
        // kept ticket and 'x' a filtered one, as the grid's third column shows them.
        expectedMarks += PassesBoth(t.numbers) ? ' ' : 'x';
        if (PassesBoth(t.numbers)) expectedKept.emplace_back(t.numbers.begin(), t.numbers.end());
    });
    // The picks must yield both kept and filtered tickets, or the delete step would prove nothing.
    ASSERT_GT(expectedKept.size(), 0u);
    ASSERT_LT(expectedKept.size(), static_cast<std::size_t>(generated));

    // The single Yes answers the delete question, so the filtered-out lines are removed from the
    // file.
    dialogs_.answers = {Answer::Yes};
    StartFilteringRun();

    // Page 1 shows at most 100 rows, so for 125 or 625 tickets exactly 100 marks are compared.
    ASSERT_EQ(ticketRowsAtReport.size(), std::min<std::size_t>(100, generated)) << "page 1 after the run";
    for (std::size_t row = 0; row < ticketRowsAtReport.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ticketRowsAtReport[row][2], QString(QLatin1Char(expectedMarks[row])));
    }
    EXPECT_TRUE(Asked(kDeleteQuestion));
    std::vector<std::vector<int>> kept;
    ForEachTicket(Tickets(), "x", [&](const TicketView& t) {
        EXPECT_TRUE(t.kept);
        kept.emplace_back(t.numbers.begin(), t.numbers.end());
    });
    // After the delete, the file holds just the kept tickets, in their original order.
    EXPECT_EQ(kept, expectedKept);
    EXPECT_EQ(iz_Count, static_cast<int>(expectedKept.size()));
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->model()->index(0, 2).data().toString(), QStringLiteral(" "));
    SaveScreenshot("filtering_done");
}

}  // namespace
