/*
 * GUI tests of the main window on the ProgramTest fixture. Start() opens the window, and each test
 * then drives its panels directly through button clicks, grid resets and mouse moves. It checks
 * widget state, sizes, or the messages that the fixture's dialogs_ records in place of showing
 * them. A few tests build a platform dialog or a ProgressScope on their own and check only its
 * settings. Tests that save a screenshot create TICKETS_SCREENSHOT_DIR first, and table-driven
 * tests clear dialogs_.messages before each case so the message count belongs to that case alone.
 */
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "core/common/work_progress.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/run_guarded.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

namespace fs = std::filesystem;

namespace {

// Ticket file contents written before the export test; after every export attempt the file must
// still read exactly this, which proves nothing was written over it.
const char* const kTickets = "1k2k3ktw4k5k6kywp";

// One lambda holds the checks so the start state and the state after a ticket-less
// RestartTicketPages are measured identically.
TEST_F(ProgramTest, TicketGridShowsItsColumnWidthsAfterEveryReset) {
    TfrmMaim* w = Start();
    const auto expectWidths = [w] {
        EXPECT_EQ(w->RzPanel3->DBGridEhTickets->columnWidth(0), 45);
        // Tickets: their title and lines whole, and no wider, so the filter grid keeps the room.
        const QTableView* grid = w->RzPanel3->DBGridEhTickets;
        // Column 1 must fit both its header and every row's text, checked row by row with the same
        // width measure the platform code uses.
        EXPECT_GE(grid->columnWidth(1), grid->horizontalHeader()->sectionSizeHint(1));
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            EXPECT_GE(grid->columnWidth(1), platform::CellTextWidth(grid, grid->model()->index(row, 1).data().toString()));
        EXPECT_LT(grid->columnWidth(1), 96);
        EXPECT_EQ(w->RzPanel3->DBGridEhTickets->columnWidth(2), 26);
    };
    {
        // SCOPED_TRACE tags any failure inside the shared lambda with the state it was checked in.
        SCOPED_TRACE("at start");
        expectWidths();
    }
    w->RzPanel3->RestartTicketPages();
    {
        SCOPED_TRACE("after a restart without tickets");
        expectWidths();
    }
}

// The order of moves matters: going from a control with a hint to one without checks that the pane
// is emptied rather than keeping the last hint.
TEST_F(ProgramTest, StatusPaneShowsTheHintOfTheControlUnderTheMouseOrNothing) {
    TfrmMaim* w = Start();
    // Mouse moves only reach a window that is mapped, so the test waits for exposure first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Restarting the ticket pages sets up the grid so that its hint reads page 1 during the moves.
    w->RzPanel3->RestartTicketPages();
    // Qt delivers mouse events over a table's cells to its viewport, so the viewport is the widget
    // moved over.
    QWidget* grid = w->RzPanel3->DBGridEhTickets->viewport();
    const struct {
        const char* name;
        QWidget* control;
        QString hint;
    } moves[] = {
        {"NoHintRightAfterStart", w->RzPanel4->BitBtnBuild, QString()},
        {"GridHint", grid, QStringLiteral("Current Page: 1")},
        {"ButtonWithoutHint", w->RzPanel4->BitBtnBuild, QString()},
        {"ComboHint", w->RzPanel4->ComboDrawndata, QStringLiteral("Last Drawn Index")},
        {"LabelWithoutHint", w->RzPanel3->LabelTotal, QString()},
        {"GridHintAgain", grid, QStringLiteral("Current Page: 1")},
        {"DigitButtonWithoutHint", w->RzPanel4->DigitButtons[3], QString()},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        // The centre of each control keeps the cursor inside it regardless of its size.
        QTest::mouseMove(move.control, move.control->rect().center());
        EXPECT_EQ(w->RzFieldStatus->text(), move.hint);
    }
}

// Labels are filled with counts as large as an int holds (2147483647) to check that long counter
// text cannot push the window past its fixed size.
TEST_F(ProgramTest, WindowKeepsItsSizeWhenCountersGrow) {
    TfrmMaim* w = Start();
    SaveScreenshot("main_window_initial_size");
    EXPECT_EQ(w->size(), QSize(798, 568));
    // The size the layout would enforce is the larger of the hint and any explicit minimum; it
    // must fit in the window's own size.
    const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
    EXPECT_LE(minimum.width(), 798);
    EXPECT_LE(minimum.height(), 568);
    w->RzPanel3->LabelTotal->setText(QStringLiteral("Total: 2147483647 Tickets."));
    w->RzPanel3->LabelPage->setText(QStringLiteral("Total: 21474837 Pages."));
    // Processing events lets the relayout caused by the new label texts run before the size is
    // checked again.
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(798, 568));
}

// The filter page control keeps three tabs, but only the first two are visible.
TEST_F(ProgramTest, ThirdFilterTabIsHidden) {
    TfrmMaim* w = Start();
    ASSERT_EQ(w->RzPanel2->RzPageControl2->count(), 3);
    EXPECT_TRUE(w->RzPanel2->RzPageControl2->isTabVisible(0));
    EXPECT_TRUE(w->RzPanel2->RzPageControl2->isTabVisible(1));
    EXPECT_FALSE(w->RzPanel2->RzPageControl2->isTabVisible(2));
}

// The dialog is set not to confirm overwriting, so any replace question comes from the calling
// code and is never asked twice.
TEST(SaveDialog, LeavesTheReplaceQuestionToTheProgram) {
    const auto dialog = platform::CreateFileDialog(
        nullptr, {platform::FileDialogKind::Save, QStringLiteral("Save As"), QString(), QString()});
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

// Outside text in a message (a server's answer, a file's line) shows as it is, never as markup.
TEST(MessageBoxTest, ShowsItsTextAsPlainText) {
    // The text carries HTML tags; with plain text format they show literally and text() returns
    // the string unchanged.
    const QString answer =
        QStringLiteral("Line 1 of the downloaded file: '<html><b>503</b> Service' is not a date.");
    const auto box = platform::CreateMessageBox(
        nullptr, {answer, QStringLiteral("File Error"), platform::Buttons::Ok, platform::Icon::Error});
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), answer);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->show();
    fs::create_directories(TICKETS_SCREENSHOT_DIR);
    box->grab().save(QStringLiteral(TICKETS_SCREENSHOT_DIR "/message_box_outside_text.png"));
}

// A cancel is the user's own choice: it is told with the information icon, a failure with the
// error icon.
TEST_F(ProgramTest, ACancelIsToldAsInformationAndAFailureAsAnError) {
    // Each command throws; RunGuarded answers false and records one message whose icon follows the
    // exception type and whose owner is the window passed in.
    const struct {
        const char* name;
        std::function<void()> command;
        platform::Icon icon;
    } cases[] = {
        {"Cancelled", [] { throw WorkCancelled(); }, platform::Icon::Information},
        {"Failed", [] { throw Exception("Disk full"); }, platform::Icon::Error},
    };
    // A stack widget serves as the owner so the test can check the message is parented to it.
    QWidget window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        EXPECT_FALSE(platform::RunGuarded(&window, c.command));
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].icon, c.icon);
        EXPECT_EQ(dialogs_.messages[0].owner, &window);
    }
}

// The ticket file, the main database and the drawing file are reached by direct path, without
// extension, through "..", or through a symlink; every attempt must leave all three unchanged and
// show one "Information" message.
TEST_F(ProgramTest, TicketExportsRefuseTheProgramsOwnFiles) {
    Start();
    WriteFile("Data/Tickets.Txt", kTickets);
    // One link per extension, so both the text export and the ticket-file save meet the ticket
    // file through a link.
    for (const char* link : {"link.Txt", "link.Tck"})
        fs::create_symlink(folder_ / "Data/Tickets.Txt", folder_ / link);
    fs::create_symlink(folder_ / "Data/Kestrano_data.mdb", folder_ / "database.Txt");
    fs::create_symlink(folder_ / "Drawings/Delaware_Midday_Pick-4.dat", folder_ / "drawings.Txt");
    // Contents are taken before any attempt so each case can compare against them.
    const std::string database = ReadFile("Data/Kestrano_data.mdb");
    const std::string drawings = ReadFile("Drawings/Delaware_Midday_Pick-4.dat");
    const struct {
        const char* name;
        const char* chosen;
        bool asText;
    } cases[] = {
        {"TicketFileAsText", "Data/Tickets.Txt", true},
        {"TicketFileWithoutExtension", "Data/Tickets", true},
        {"TicketFileByWayOfDotDot", "Drawings/../Data/Tickets.Txt", true},
        {"TicketFileThroughALink", "link.Txt", true},
        {"MainDatabaseThroughALink", "database.Txt", true},
        {"DrawingFileThroughALink", "drawings.Txt", true},
        {"TicketFileThroughALinkAsCopy", "link.Tck", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        // The fixture answers the save dialog with this path.
        dialogs_.fileNames = {QString::fromStdString((folder_ / c.chosen).string())};
        // asText chooses which of the two export commands is pressed.
        if (c.asText)
            Press("LoadFromTxtFile2");  // the Tickets menu's "Save To Txt File"
        else
            Press("SaveTicketsFile1");
        EXPECT_EQ(ReadFile("Data/Tickets.Txt"), kTickets);
        EXPECT_EQ(ReadFile("Data/Kestrano_data.mdb"), database);
        EXPECT_EQ(ReadFile("Drawings/Delaware_Midday_Pick-4.dat"), drawings);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
    }
}

// The progress dialog of a long command: a click on Cancel, or Esc, while the command reports
// makes the report answer false; without them it answers true.
TEST(ProgressScopeTest, CancelOrEscDuringAReportAnswersFalse) {
    // Two ways of cancelling, each run from a timer while the test is busy in Report.
    const std::pair<const char*, std::function<void(TprogresForm*)>> ways[] = {
        {"Cancel button", [](TprogresForm* form) { form->CancelButton->click(); }},
        {"Esc", [](TprogresForm* form) { QTest::keyClick(form, Qt::Key_Escape); }},
    };
    for (const auto& [name, cancel] : ways) {
        SCOPED_TRACE(name);
        // A non-modal dialog lets the test's own loop keep running while the dialog is shown.
        ProgressScope scope(nullptr, 0, {}, Qt::NonModal, Cancel::Allowed);
        EXPECT_TRUE(scope->CancelButton->isVisible());
        // Before any cancel the report answers true.
        EXPECT_TRUE(scope.Report(1, 10));
        fs::create_directories(TICKETS_SCREENSHOT_DIR);
        scope->grab().save(QStringLiteral(TICKETS_SCREENSHOT_DIR "/progress_dialog_cancellable.png"));
        QTimer cancelling;  // gone with the scope, so it never fires into a later test
        cancelling.setSingleShot(true);
        // A zero-delay timer fires at the first event processing, which happens inside some Report
        // call, so the cancel arrives mid-report.
        QObject::connect(&cancelling, &QTimer::timeout, [&scope, &cancel] { cancel(scope.get()); });
        cancelling.start(0);
        // Reports come faster than the dialog looks at its events; the first that looks sees the cancel.
        QElapsedTimer reporting;
        reporting.start();
        bool going = true;
        while (going && reporting.elapsed() < 10000) going = scope.Report(2, 10);
        EXPECT_FALSE(going);
        EXPECT_TRUE(scope.Cancelled());
        EXPECT_FALSE(scope.Report(3, 10)) << "a cancel stays";
    }
    // Once every scope has ended, no progress form is left in progresForm.
    EXPECT_EQ(progresForm, nullptr);
}

}  // namespace
