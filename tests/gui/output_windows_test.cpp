/*
 * Drives the program's output windows end to end: the winning check, printing to paper or PDF, the
 * print preview, the formatted export and the number statistics. Each test writes lottery
 * settings, drawings and a ticket file into the fixture folder before starting the main window,
 * then sets dialogs_.onModal. The program calls it in place of each modal dialog, so the test can
 * work the dialog's controls from inside the command. After the command returns, the test checks
 * the messages recorded in dialogs_, the files written and global state such as checkForm,
 * progresForm and g_iMatch. A ticket file only reaches the ticket pages once RestartTicketPages
 * runs after it is written.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <set>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "core/common/ini_file.h"
#include "output/U_checkwinningform.h"
#include "output/U_formateexp.h"
#include "output/U_printform.h"
#include "output/U_uumberstat.h"
#include "output/print_preview.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

namespace fs = std::filesystem;

namespace {

// Pick 3 tickets, the first one filtered out: 3 2 2, 1 2 3, 2 3 2.
const char* const kPick3Tickets = "3k2k2kyw1k2k3ktw2k3k2ktwp";

// Helpers that set up a lottery, open its windows and read back what they show.
class OutputWindowsTest : public ProgramTest {
protected:
    // A Pick 3 lottery whose newest drawing is 2 2 3.
    TfrmMaim* StartPick3(const std::string& tickets) {
        // Written before Start so the program loads this lottery at startup. Its name is also the
        // folder that later holds Tickets_Print.Txt.
        WriteFile("Lottery_Set.ini",
                  "[PlayLottery]\r\nLotteryName=Test Pick 3\r\nFrom=9\r\nMatch=3\r\nBouns=0\r\n"
                  "LotteryFile=pick3.txt\r\n");
        // The newest drawing comes last. The check window preselects it, at combo index 1, as 2 2
        // 3.
        WriteFile("Drawings/pick3.txt", "3/14/2024 1 2 3\r\n3/15/2024 2 2 3\r\n");
        // The ticket file has to exist before Start; StartWithTickets rebuilds the ticket pages
        // after starting.
        return StartWithTickets(tickets);
    }
    TfrmMaim* StartWithTickets(const std::string& tickets) {
        WriteFile("Data/Tickets.Txt", tickets);
        // RestartTicketPages follows Start because a ticket file written after startup stays
        // invisible until the pages are rebuilt, as the empty-page guard test shows.
        TfrmMaim* w = Start();
        w->RzPanel3->RestartTicketPages();
        return w;
    }
    // Reads the display text of one column, top row first. A grid with no rows gives an empty
    // list.
    static QStringList Column(const QTableView* grid, int column) {
        QStringList cells;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            cells << grid->model()->index(row, column).data().toString();
        return cells;
    }
    // Shows the dialog the command opened (its show handler runs), lets `use` drive it, then closes it.
    template <class Form>
    void OnForm(std::function<void(Form*)> use) {
        // Replaces any earlier onModal handler. Dialogs of another type get result 0 and are never
        // shown. `use` runs synchronously inside the command's modal call, so the references it
        // captures stay valid.
        dialogs_.onModal = [use](QDialog* dialog) {
            auto* form = qobject_cast<Form*>(dialog);
            if (!form) return 0;
            form->show();
            use(form);
            form->close();
            return 0;
        };
    }
    // Only the texts, in the order the program showed them; captions and icons are dropped.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& message : dialogs_.messages) texts << message.text;
        return texts;
    }
    // `count` Pick 3 tickets.
    static std::string ManyTickets(int count) {
        // Every ticket is 1 2 3, so line N of a print reads "N. 1 2 3". The preview test relies on
        // this to find ticket 1233 on page 1233.
        std::string bytes;
        for (int i = 0; i < count; ++i) bytes += "1k2k3ktw";
        return bytes + "p";
    }
    // Lists file names only, one level deep. Comparing two snapshots shows whether a command left
    // files behind.
    std::set<std::string> Entries(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Presses Cancel on the progress dialog once it shows `caption`.
    static QTimer* CancelWhenProgressShows(const QString& caption, QObject* parent) {
        // With a zero interval the timer fires on each pass of whatever event loop is running,
        // including the progress dialog's own loop. It stops after its one click. The parent owns
        // the timer, and callers delete it once the command returns.
        auto* timer = new QTimer(parent);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, caption] {
            // progresForm is the global that points at the progress dialog while it is shown. The
            // caption check picks the phase to cancel.
            if (progresForm && progresForm->Panel->text() == caption) {
                progresForm->CancelButton->click();
                timer->stop();
            }
        });
        timer->start(0);
        return timer;
    }
};

TEST_F(OutputWindowsTest, CheckListsWinnersOfTheChosenBetTypeAndTotal) {
    // Against 2 2 3, a 3-Way Box wins for tickets 1 (3 2 2) and 3 (2 3 2), but not for ticket 2 (1
    // 2 3).
    TfrmMaim* w = StartPick3(kPick3Tickets);
    QStringList winners, tickets, numbers, drawings;
    OnForm<TcheckForm>([&](TcheckForm* form) {
        for (int i = 0; i < form->fromComboBox->count(); ++i) drawings << form->fromComboBox->itemText(i);
        EXPECT_EQ(form->fromComboBox->currentIndex(), 1);
        EXPECT_EQ(form->winRzEdit->text(), QStringLiteral("2 2 3"));
        // Six bet types for Pick 3; the Pick 4 test below sees five.
        EXPECT_EQ(form->winfhRzComboBox->count(), 6);
        EXPECT_TRUE(form->MemInfo->toPlainText().startsWith(
            QStringLiteral("Straight: 3 digits in exact order,1 way to win Odds: 1 in 1,000\n")));
        form->winfhRzComboBox->setCurrentIndex(1);
        // The test calls the change handler itself, then reads the description it refreshed.
        form->winfhRzComboBoxChange();
        EXPECT_TRUE(form->MemInfo->toPlainText().startsWith(QStringLiteral("3-Way Box: ")));
        form->BtnPost->click();
        winners = Column(form->checkDBGridEh, 0);
        tickets = Column(form->checkDBGridEh, 1);
        numbers = Column(form->checkDBGridEh, 2);
        SaveScreenshot(form, "check_winning");
    });
    // The whole onModal callback runs inside this click. Values gathered there are checked only
    // after it returns.
    w->BtnOK->click();
    EXPECT_EQ(drawings, (QStringList{QStringLiteral("3/14/2024"), QStringLiteral("3/15/2024")}));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Total Win: 2 tickets."));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(winners, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(tickets, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // The grid shows each number followed by a blank, so the cells end with a space.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("3 2 2 "), QStringLiteral("2 3 2 ")}));
    // Closing the check window sets its global pointer back to null.
    EXPECT_EQ(checkForm, nullptr);

    // The winners outlive the window; "Clear" empties them at once.
    OnForm<TcheckForm>([&](TcheckForm* form) {
        EXPECT_EQ(form->checkDBGridEh->model()->rowCount(), 2);
        form->BtnHelp->click();
        EXPECT_EQ(form->checkDBGridEh->model()->rowCount(), 0);
    });
    // Opened again from the menu action this time, the window still shows the two winners from the
    // first check.
    w->findChild<QAction*>(QStringLiteral("CheckWinning1"))->trigger();
}

TEST_F(OutputWindowsTest, BadDrawingLeavesPreviousWinners) {
    StartPick3(kPick3Tickets);
    const struct {
        const char* name;
        const char* drawing;
        const char* message;
    } cases[] = {
        {"two blanks in a row", "2  2 3", "Win number formate error!"},
        {"too few numbers", "2 2", "The drawing must hold 3 numbers to check the tickets."},
        {"no drawing", "", "The drawing must hold 3 numbers to check the tickets."},
    };
    // Two posts come first so the grid holds winners. Each bad drawing must then leave those same
    // rows in place.
    OnForm<TcheckForm>([&](TcheckForm* form) {
        form->BtnPost->click();  // Straight against 2 2 3: no winner
        form->winfhRzComboBox->setCurrentIndex(1);
        form->BtnPost->click();  // 3-Way Box: two winners
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared on each pass, so exactly one error per case is counted.
            dialogs_.messages.clear();
            form->winRzEdit->setText(QString::fromLatin1(c.drawing));
            form->BtnPost->click();
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_EQ(dialogs_.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Error"));
            // Tickets 1 and 3 are the 3-Way Box winners posted before the loop.
            EXPECT_EQ(Column(form->checkDBGridEh, 1),
                      (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        }
    });
    user_input::Click(frmMaim->RzPanel3, "RzBitBtn5");  // Check Win
}

// Without a Lottery_Set.ini the lottery has four numbers, so neither the three-number ticket nor
// the two-number one can win any bet type.
TEST_F(OutputWindowsTest, Pick3TicketsInPick4GameNeverWin) {
    StartWithTickets("2k2k3ktw1k2ktw");  // a Pick 3 ticket and one of two numbers
    ASSERT_EQ(g_iMatch, 4);
    QStringList betTypes;
    OnForm<TcheckForm>([&](TcheckForm* form) {
        form->winRzEdit->setText(QStringLiteral("2 2 3 3"));
        for (int i = 0; i < form->winfhRzComboBox->count(); ++i) {
            betTypes << form->winfhRzComboBox->itemText(i);
            form->winfhRzComboBox->setCurrentIndex(i);
            form->BtnPost->click();
        }
    });
    user_input::Click(frmMaim->RzPanel3, "RzBitBtn5");  // Check Win
    EXPECT_EQ(betTypes.size(), 5);
    // One "Total Win: 0 tickets." per bet type: five posts give five messages.
    EXPECT_EQ(Messages(), QStringList(5, QStringLiteral("Total Win: 0 tickets.")));
}

TEST_F(OutputWindowsTest, TicketsGuardWhileTicketPageIsEmpty) {
    // Starts with no ticket file, so the ticket page is empty.
    TfrmMaim* w = Start();
    // Every print opener of the main window, the ticket panel and the menus.
    const std::vector<std::pair<const char*, std::function<void()>>> openers = {
        {"BtnPrint", [w] { w->BtnPrint->click(); }},
        {"RzBitBtn1", [w] { w->RzBitBtn1->click(); }},
        {"BitBtnPrint", [w] { w->findChild<QPushButton*>(QStringLiteral("BitBtnPrint"))->click(); }},
        {"RzBitBtn7", [w] { w->findChild<QPushButton*>(QStringLiteral("RzBitBtn7"))->click(); }},
        {"PrintTickets1", [w] { w->findChild<QAction*>(QStringLiteral("PrintTickets1"))->trigger(); }},
        {"PrintTickets2", [w] { w->findChild<QAction*>(QStringLiteral("PrintTickets2"))->trigger(); }},
        {"FormateExport1", [w] { w->findChild<QAction*>(QStringLiteral("FormateExport1"))->trigger(); }},
    };
    QStringList opened;
    // Records each dialog and returns 0 without showing it. The list must stay empty while the
    // guard refuses.
    dialogs_.onModal = [&opened](QDialog* dialog) {
        opened << dialog->objectName();
        return 0;
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        dialogs_.messages.clear();
        open();
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        // Each of the seven openers shows the same message instead of a dialog.
        EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Tickets is emptry!"));
        EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
    }
    EXPECT_TRUE(opened.isEmpty());

    // The check window opens, but its check refuses while the page is empty.
    WriteFile("Data/Tickets.Txt", kPick3Tickets);
    dialogs_.messages.clear();
    OnForm<TcheckForm>([](TcheckForm* form) { form->BtnPost->click(); });
    w->findChild<QPushButton*>(QStringLiteral("RzBitBtn5"))->click();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Tickets is emptry!")});

    w->RzPanel3->RestartTicketPages();
    // The earlier OnForm call replaced the recording handler, so it is set again here.
    dialogs_.onModal = [&opened](QDialog* dialog) {
        opened << dialog->objectName();
        return 0;
    };
    for (const auto& [name, open] : openers) open();
    // Once the pages are rebuilt, all seven openers reach printForm, the export menu item
    // included. The count is cast because QStringList's repeat constructor takes a qsizetype.
    EXPECT_EQ(opened, QStringList(static_cast<qsizetype>(openers.size()), QStringLiteral("printForm")));
}

TEST_F(OutputWindowsTest, PrintGoesToPdfAndSettingsAreKept) {
    StartPick3(kPick3Tickets);
    const fs::path pdf = folder_ / "tickets.pdf";
    const fs::path printFile = folder_ / "Test Pick 3/Tickets_Print.Txt";
    std::string printed;
    QStringList modals;
    dialogs_.onModal = [&](QDialog* dialog) {
        modals << dialog->objectName();
        auto* form = qobject_cast<TprintForm*>(dialog);
        // The preview, opened by RzBitBtn1, gets result 0 and closes at once. It is still recorded
        // in `modals`.
        if (!form) return 0;  // the preview
        form->show();
        EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("1")) << "a new installation prints";
        SaveScreenshot(form, "print_to_paper");
        form->CheckBox4->setChecked(false);
        form->CheckBox3->setChecked(false);
        form->ComboBox1->setCurrentIndex(1);
        form->RzBitBtn1->click();
        // Sends the next print into a PDF file, so no real printer is needed.
        form->Printer().setOutputFormat(QPrinter::PdfFormat);
        form->Printer().setOutputFileName(QString::fromStdString(pdf.string()));
        form->RzBitBtn2->click();
        // Read while the form is open, because pressing BitBtnOk removes the print file.
        printed = ReadFile("Test Pick 3/Tickets_Print.Txt");
        form->BitBtnOk->click();
        return 0;
    };
    user_input::Click(frmMaim->RzPanel3, "BitBtnPrint");
    EXPECT_EQ(modals, (QStringList{QStringLiteral("printForm"), QStringLiteral("PrintPreview")}));
    // Two tickets fit on a line: tickets 1 and 2 share the first line and ticket 3 starts the
    // second. The print begins with an empty line.
    EXPECT_EQ(printed, "\r\n    1. 3 2 2       2. 1 2 3   \r\n    3. 2 3 2   \r\n");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(ReadFile("tickets.pdf").substr(0, 5), "%PDF-");
    EXPECT_FALSE(fs::exists(printFile)) << "closing removes the print file";
    IniFile settings(folder_ / "Print_Set.ini");
    // The print settings persist when the form closes: ComboBox1 at index 1, CheckBox4 off, and
    // CheckBox1 left at its checked default.
    EXPECT_EQ(settings.ReadInteger("Print_Set", "ComboBox1", -1), 1);
    EXPECT_EQ(settings.ReadInteger("Print_Set", "CheckBox4", -1), 0);
    EXPECT_EQ(settings.ReadInteger("Print_Set", "CheckBox1", -1), 1);
}

TEST_F(OutputWindowsTest, SelectPrinterPrintsIntoTheChosenFileAndSaysSo) {
    StartPick3(kPick3Tickets);
    const fs::path pdf = folder_ / "chosen.pdf";
    QStringList modals;
    dialogs_.onModal = [&](QDialog* dialog) {
        modals << QString::fromLatin1(dialog->metaObject()->className());
        // Accepting the system print dialog with a PDF output file stands in for a user choosing
        // to print to a file.
        if (auto* printDialog = qobject_cast<QPrintDialog*>(dialog)) {
            // What "Print to File (PDF)" and the dialog's "Print" leave on the printer.
            printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            printDialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
            return int(QDialog::Accepted);
        }
        auto* form = qobject_cast<TprintForm*>(dialog);
        if (!form) return 0;
        form->show();
        // RzBitBtn3 opens the printer choice. Its Print sends the tickets there and reports the
        // file's path.
        form->RzBitBtn3->click();
        form->BitBtnOk->click();
        return 0;
    };
    user_input::Click(frmMaim->RzPanel3, "BitBtnPrint");
    EXPECT_EQ(modals, (QStringList{QStringLiteral("TprintForm"), QStringLiteral("QPrintDialog")}));
    ASSERT_TRUE(fs::exists(pdf)) << "the dialog's Print printed";
    EXPECT_EQ(ReadFile("chosen.pdf").substr(0, 5), "%PDF-");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(
        dialogs_.messages[0].text,
        QStringLiteral("The tickets have been printed to %1.").arg(QString::fromStdString(pdf.string())));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
}

TEST_F(OutputWindowsTest, CancelledPrintLeavesTheChosenFileAsItWas) {
    // Twenty thousand tickets keep each progress phase on screen long enough for the timer to find
    // it.
    StartPick3(ManyTickets(20000));
    const fs::path pdf = folder_ / "kept.pdf";
    const fs::path lotteryFolder = folder_ / "Test Pick 3";
    // One pass per phase: cancelling while the print file is written, and cancelling while
    // printing.
    for (const QString& caption :
         {QStringLiteral("Writing the print file..."), QStringLiteral("Printing...")}) {
        SCOPED_TRACE(caption.toStdString());
        // Refilled on each pass, so each cancel is checked against the same earlier content.
        WriteFile("kept.pdf", "the user's earlier file");
        // Taken before printing, to prove that cancelling deletes any work file it created.
        const auto lotteryFiles = Entries(lotteryFolder);
        dialogs_.messages.clear();
        bool sawProgress = false;
        OnForm<TprintForm>([&](TprintForm* form) {
            form->Printer().setOutputFormat(QPrinter::PdfFormat);
            form->Printer().setOutputFileName(QString::fromStdString(pdf.string()));
            QTimer* cancel = CancelWhenProgressShows(caption, form);
            // A second handler on the same timer takes one screenshot of the progress dialog. It
            // also proves the dialog appeared at all.
            QObject::connect(cancel, &QTimer::timeout, form, [&] {
                if (progresForm && !sawProgress) {
                    sawProgress = true;
                    SaveScreenshot(progresForm, "print_progress");
                }
            });
            form->RzBitBtn2->click();
            // Deleted right after the print returns, so this timer cannot fire during the next
            // pass.
            delete cancel;
        });
        user_input::Click(frmMaim->RzPanel3, "BitBtnPrint");
        EXPECT_TRUE(sawProgress);
        EXPECT_EQ(ReadFile("kept.pdf"), "the user's earlier file");
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Cancelled. Nothing has been changed.")});
        EXPECT_EQ(dialogs_.messages.back().icon, platform::Icon::Information);
        EXPECT_EQ(Entries(lotteryFolder), lotteryFiles) << "no work file is left behind";
    }
}

TEST_F(OutputWindowsTest, PreviewShowsItsFirstPageAtOncePagesToTheLastAndCanBeCancelled) {
    // A page that holds one line: an empty line and 2,500 tickets make 2,501 pages.
    StartPick3(ManyTickets(2500));
    // A page 6 mm high with no margins holds one line. The empty first line plus 2,500 tickets
    // give 2,501 pages.
    const auto onePerPage = [](QPrinter& printer) {
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(120, 6), QPageSize::Millimeter),
                                          QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    };
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        const char* cancelCaption;  // pressed on the progress dialog, or null
    } cases[] = {
        {"preview", nullptr},
        {"cancel while the pages are found", "Preparing the preview..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        bool previewOpened = false;
        dialogs_.onModal = [&](QDialog* dialog) {
            if (auto* preview = qobject_cast<TPrintPreview*>(dialog)) {
                previewOpened = true;
                preview->show();
                QCoreApplication::processEvents();
                PrintPageView* view = preview->View;
                // pageCount is known as soon as the preview shows. Page numbers are zero-based,
                // and page 0 holds the empty line.
                EXPECT_EQ(view->pageCount(), 2501u);
                EXPECT_EQ(preview->PageCountLabel->text().trimmed(), QStringLiteral("/ 2,501"));
                EXPECT_EQ(preview->PageEdit->text(), QStringLiteral("1"));
                EXPECT_EQ(view->shownPages().at(1), Lines{"    1. 1 2 3"});
                // Fewer than 200 pages have been read out of 2,501, so pages are read only as they
                // come into view.
                EXPECT_LT(view->shownPages().size(), 200u) << "only the pages in view are read";
                SaveScreenshot(preview, "print_preview");
                preview->findChild<QAction*>(QStringLiteral("LastPage"))->trigger();
                QCoreApplication::processEvents();
                // The last page has index 2500, while the edit shows it as 2501.
                EXPECT_EQ(view->currentPage(), 2500u);
                EXPECT_EQ(preview->PageEdit->text(), QStringLiteral("2501"));
                EXPECT_EQ(view->shownPages().at(2500), Lines{" 2500. 1 2 3"});
                // Ctrl+A selects the current number so the typed digits replace it. Typing 1234
                // lands on index 1233.
                QTest::keyClick(preview->PageEdit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(preview->PageEdit, QStringLiteral("1234"));
                QTest::keyClick(preview->PageEdit, Qt::Key_Return);
                QCoreApplication::processEvents();
                EXPECT_EQ(view->currentPage(), 1233u);
                EXPECT_EQ(view->shownPages().at(1233), Lines{" 1233. 1 2 3"});
                preview->findChild<QAction*>(QStringLiteral("PreviousPage"))->trigger();
                EXPECT_EQ(view->currentPage(), 1232u);
                preview->close();
                return 0;
            }
            auto* form = qobject_cast<TprintForm*>(dialog);
            if (!form) return 0;
            form->show();
            // Unchecking the three boxes leaves one ticket per line, which the one-line page turns
            // into one ticket per page.
            for (QCheckBox* box : {form->CheckBox1, form->CheckBox3, form->CheckBox4}) box->setChecked(false);
            onePerPage(form->Printer());
            // Only the cancel case gets a timer. Deleting a null pointer does nothing.
            QTimer* cancel = c.cancelCaption
                                 ? CancelWhenProgressShows(QString::fromLatin1(c.cancelCaption), form)
                                 : nullptr;
            form->RzBitBtn1->click();
            delete cancel;
            form->close();
            return 0;
        };
        user_input::Click(frmMaim->RzPanel3, "BitBtnPrint");
        if (c.cancelCaption) {
            EXPECT_EQ(Messages(), QStringList{QStringLiteral("Cancelled. Nothing has been changed.")});
            // A cancel while pages are counted shows the message and never opens the preview.
            EXPECT_FALSE(previewOpened);
        } else {
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(previewOpened);
        }
    }
}

TEST_F(OutputWindowsTest, PrintWithoutPrinterAsksForOne) {
    // Skipped on any machine with a printer, because the error only appears when none is
    // installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this desktop has a printer";
    StartPick3(kPick3Tickets);
    OnForm<TprintForm>([](TprintForm* form) { form->RzBitBtn2->click(); });
    user_input::Click(frmMaim->RzPanel3, "BitBtnPrint");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Please install the printer!"));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Error!"));
    EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Error);
}

TEST_F(OutputWindowsTest, FormattedExportWritesTheChosenLayout) {
    // The second ticket's 05 is exported as 5 in the output below.
    TfrmMaim* w = StartPick3("1k0k7ktw2k05k3kywp");
    // Serves as the answer of the save-file dialog. The export adds ".txt" to this name.
    dialogs_.fileNames = {QString::fromStdString((folder_ / "export").string())};
    OnForm<TforexpForm>([this](TforexpForm* form) {
        EXPECT_EQ(form->RzListBox->currentRow(), 0);
        SaveScreenshot(form, "formate_export");
        // Row 3 is the numbered, dash-separated layout. Row 0 is preselected.
        form->RzListBox->setCurrentRow(3);
        form->RzBitBtn2->click();
    });
    w->findChild<QPushButton*>(QStringLiteral("RzBitBtn13"))->click();
    EXPECT_EQ(ReadFile("export.txt"), "1. 1-0-7\r\n2. 2-5-3\r\n");
}

TEST_F(OutputWindowsTest, NumberStatisticsCountsAndFilters) {
    // Two tickets, 1 1 2 and 3 4 5.
    TfrmMaim* w = StartPick3("1k1k2ktw3k4k5kywp");
    QStringList shown, all;
    QStringList counts, shares, titles;
    OnForm<TnumstatForm>([&](TnumstatForm* form) {
        // A fresh window starts with nsRadioButton2 and onlyCheckBox checked.
        EXPECT_TRUE(form->nsRadioButton2->isChecked());
        EXPECT_TRUE(form->onlyCheckBox->isChecked());
        form->nsRadioButton1->setChecked(true);
        EXPECT_FALSE(form->nsRadioButton2->isChecked());
        form->statBitBtn->click();
        shown = Column(form->nsDBGridEh, 0);
        counts = Column(form->nsDBGridEh, 2);
        shares = Column(form->nsDBGridEh, 3);
        titles << form->nsDBGridEh->model()->headerData(2, Qt::Horizontal).toString();
        SaveScreenshot(form, "numbers_statistics");
        form->onlyCheckBox->click();
        all = Column(form->nsDBGridEh, 1);
    });
    w->findChild<QPushButton*>(QStringLiteral("RzBitBtn11"))->click();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_EQ(counts, QStringList(5, QStringLiteral("1")));
    // Five rows, each with a count of 1, give 20.00% apiece.
    EXPECT_EQ(shares, QStringList(5, QStringLiteral("20.00%")));
    EXPECT_EQ(titles, QStringList{QStringLiteral("Appear Count")});
    // Unchecking onlyCheckBox redraws the grid at once with ten rows.
    EXPECT_EQ(all.size(), 10);
    // The window's choices are saved to Current_Set.ini in the lottery's own folder.
    IniFile settings(g_sLotteryDir + "Current_Set.ini");
    EXPECT_TRUE(settings.ReadBool("Multi-Number Combination of Stat", "nsRadioButton1", false));
    EXPECT_FALSE(settings.ReadBool("Multi-Number Combination of Stat", "nsRadioButton2", true));
    EXPECT_FALSE(settings.ReadBool("Multi-Number Combination of Stat", "onlyCheckBox", true));
}

}  // namespace
