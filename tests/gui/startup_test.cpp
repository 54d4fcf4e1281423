/*
 * GUI tests that start the program through the ProgramTest fixture, which runs Start, Stop and
 * Restart over a program folder in folder_ and records dialogs in dialogs_. Each test prepares
 * files, rows or settings in that folder, starts the main window, and checks globals, widgets,
 * settings files and the SQLite database. File choosers take their answers from
 * dialogs_.fileNames, and shown messages collect in dialogs_.messages. The helpers read Filters
 * rows, run SQL on the main connection, read cells of the ticket grid and write ticket files.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/U_editdrawings.h"
#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "core/tickets/ticket_file.h"
#include "file_size_limit.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"

namespace fs = std::filesystem;

namespace {

// The trailing slash lets file names be appended directly, as in kLotteryDir + "Current_Set.ini",
// for both fixture file helpers and fs paths.
const char* const kLotteryDir = "Delaware Midday Pick-4/";

// Snapshots the Filters table as one string per row, ordered by ID, with the first 11 columns
// joined by '|'. Two snapshots then compare as plain string lists. A failed query records a test
// failure and returns whatever rows were read, which may be none.
QStringList FilterRows(const QString& connection) {
    QSqlQuery query(QSqlDatabase::database(connection));
    EXPECT_TRUE(query.exec(QStringLiteral("select * from Filters order by ID")));
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 11; ++i) fields << query.value(i).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Runs one statement on the program's main connection. The ASSERT inside a void helper only leaves
// this helper, so the calling test keeps running after a failure.
void ExecMain(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
}

// Reads through the global frmMaim, so it is valid only while a started window exists.
QString GridCell(int row, int column) {
    return frmMaim->RzPanel3->DBGridEhTickets->model()->index(row, column).data().toString();
}

// `count` tickets 1 2 3 4, all kept.
void WriteTickets(const fs::path& file, int count) {
    // Every call passes the same four-number array, so each ticket in the file is identical and
    // only the count varies.
    WriteTicketFile(file, "File error!", [count](TicketWriter& writer) {
        const int numbers[] = {1, 2, 3, 4};
        for (int i = 0; i < count; ++i) writer.Write(numbers, true);
    });
}

TEST_F(ProgramTest, FirstStartOnEmptyProgramFolderUsesDefaults) {
    // A fresh folder has no Lottery_Set.ini, so every value checked below comes from the program's
    // built-in defaults.
    ASSERT_FALSE(fs::exists(folder_ / "Lottery_Set.ini"));
    TfrmMaim* w = Start();

    EXPECT_EQ(g_sLotteryName, "Delaware Midday Pick-4");
    EXPECT_EQ(g_iFrom, 9);
    EXPECT_EQ(g_iMatch, 4);
    EXPECT_EQ(g_iBouns, 1);
    EXPECT_EQ(g_sDrawingsFile, AppDir() + "Drawings/Delaware_Midday_Pick-4.dat");
    EXPECT_EQ(g_sTicketsFile, AppDir() + "Data/Tickets.Txt");
    EXPECT_TRUE(fs::exists(folder_ / kLotteryDir / "Current_Set.ini"));
    // The lottery folder's Current_Set.ini starts as a byte-for-byte copy of the template
    // Current_Set.ini beside the program.
    EXPECT_EQ(ReadFile(std::string(kLotteryDir) + "Current_Set.ini"), ReadFile("Current_Set.ini"));
    EXPECT_FALSE(fs::exists(folder_ / "Lottery_Set.ini")) << "reading the settings writes nothing";

    EXPECT_EQ(platform::ApplicationTitle(), QStringLiteral("Vexa Generator"));
    EXPECT_EQ(w->RzFieldStatus->text(), QStringLiteral("Vexa Generator"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tandrel Generator"));
    EXPECT_EQ(w->RzPanel4->LabelLotteryName->text(), QStringLiteral("Lottery  Name: Delaware Midday Pick-4"));

    // Pick 4 lottery, but the panel starts in the Pick 3 layout.
    EXPECT_EQ(w->RzPanel4->ballsRzComboBox->currentIndex(), 0);
    // Pick 3 layout: the fourth position panel is hidden and the sum boxes stop at 27. Three
    // digits of at most 9 give 3 × 9 = 27, so box 28 is hidden while box 27 is shown.
    EXPECT_TRUE(w->RzPanel4->Panel13->isHidden());
    EXPECT_EQ(w->RzPanel4->sdtRzComboBox->count(), 4);
    EXPECT_EQ(w->RzPanel4->PositionLabels[0]->text(), QStringLiteral("Positon 1:"));
    EXPECT_EQ(w->RzPanel4->PositionLabels[2]->text(), QStringLiteral("Positon 3:"));
    EXPECT_TRUE(w->RzPanel4->SumCheckBoxes[28]->isHidden());
    EXPECT_FALSE(w->RzPanel4->SumCheckBoxes[27]->isHidden());

    // The newest drawing is selected and its numbers are the last drawn ones.
    ASSERT_GT(w->RzPanel4->ComboDrawndata->count(), 100);
    // Drawings are listed oldest first, so the newest one is the last index, count - 1.
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->currentIndex(), w->RzPanel4->ComboDrawndata->count() - 1);
    EXPECT_EQ(g_vLastDrawnNumbers.size(), 4u);

    // The database was created with its seed rows, and the base page shows type 1 filters.
    QSqlQuery count(QSqlDatabase::database(TDataMod::daConnect));
    // Exactly one lottery row for this name shows the seed rows were inserted once.
    ASSERT_TRUE(count.exec(
        QStringLiteral("select count(*) from lottery where Lottery_Name = 'Delaware Midday Pick-4'")));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), 1);
    EXPECT_GT(DataMod->QueFilters.RecordCount(), 30);
    // The base filter grid shows every record of the filter query, with none dropped or added.
    EXPECT_EQ(w->RzPanel2->DBGridEhFBase->model()->rowCount(), DataMod->QueFilters.RecordCount());
    EXPECT_TRUE(dialogs_.messages.empty());
    SaveScreenshot("main_window_after_start");
}

TEST_F(ProgramTest, DefaultConditionsAreBuiltOnlyForANewLotteryFolder) {
    ASSERT_FALSE(fs::exists(folder_ / kLotteryDir));
    // DefaultConditionBuilds counts builds during the current start. The first start creates the
    // lottery folder and builds once; after Restart the folder already exists, so the count is 0.
    EXPECT_EQ(Start()->RzPanel2->DefaultConditionBuilds(), 1);
    Restart();
    EXPECT_EQ(frmMaim->RzPanel2->DefaultConditionBuilds(), 0) << "the folder exists now";
}

TEST_F(ProgramTest, SecondStartReplacesNothing) {
    Start();
    Stop();
    // The marker holds a key the template does not have (Mine) and a selection with a trailing
    // space. If the start rewrote the file from the template, Mine would disappear.
    const std::string marker = "[LotteryParam]\r\nSelectedNumbers_1=3 \r\nMine=1\r\n";
    WriteFile(std::string(kLotteryDir) + "Current_Set.ini", marker);
    TfrmMaim* w = Start();
    EXPECT_EQ(IniFile(folder_ / kLotteryDir / "Current_Set.ini").ReadString("LotteryParam", "Mine", ""), "1");
    // The saved "3 " is split on spaces, giving the single entry "3".
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"3"}));
    EXPECT_TRUE(w->ProgramName.empty()) << "link keys come only from the file as it is";
}

// The id of a process that has ended.
pid_t EndedProcessId() {
    // The child exits at once and waitpid reaps it, so the returned id names a process that is
    // gone. A work file tagged with that id therefore looks like one left behind by an ended
    // process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(ProgramTest, StartRemovesWorkFilesThatAKilledRewriteLeft) {
    Start();
    Stop();
    WriteFile("Week.FLT", "");  // a filter set saved beside the program, its database in Week/
    WriteFile("Week/Filters_Data.mdb", "rows");
    // The killed name embeds the ended process id. It is placed in the program folder directly and
    // also, through the loop below, in each subfolder.
    const std::string killed = ".replace_" + std::to_string(EndedProcessId()) + "_12_34.tmp";
    std::vector<std::string> stale = {killed};  // the body of a killed download
    // The list holds C strings, so the loop variable is a std::string built by value from each
    // one. Folder "" pairs with killed a second time, which repeats a name already in stale;
    // writing it twice is harmless.
    for (const std::string folder : {"", "Data/", "Drawings/", kLotteryDir, "Week/"})
        for (const std::string& workFile :
             {killed, std::string(".replace_12_34.tmp"), std::string("tmp_56_78.tmp")})
            stale.push_back(folder + workFile);
    for (const auto& name : stale) WriteFile(name, "half a rewrite");
    // These names look close to the work-file shapes but must survive. The list also includes
    // Week.FLT, whose Week/ folder is cleaned only of its work files.
    const std::vector<std::string> others = {"tmp.Txt", "Data/.replace_notes.tmp", "Drawings/tmp.Txt",
                                             std::string(kLotteryDir) + "tmp_1.tmp", "Week.FLT"};
    for (const auto& name : others) WriteFile(name, "not ours");
    // Captured before the restart to prove the start leaves the drawings history untouched.
    const std::string drawings = ReadFile("Drawings/Delaware_Midday_Pick-4.dat");

    Start();
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    for (const auto& name : others) EXPECT_EQ(ReadFile(name), "not ours") << "only work files go: " << name;
    EXPECT_EQ(ReadFile("Week/Filters_Data.mdb"), "rows");
    EXPECT_EQ(ReadFile("Drawings/Delaware_Midday_Pick-4.dat"), drawings);
}

TEST_F(ProgramTest, MissingDrawingsFolderIsMadeSoAHistoryCanBeImported) {
    fs::remove_all(folder_ / "Drawings");
    Start();
    EXPECT_TRUE(fs::is_directory(folder_ / "Drawings"));
    WriteFile("history.Txt", "1/2/2007 1 2 3 4\n1/3/2007 5 6 7 8\n");
    // The import dialog is built on the global DrawingsForm. It is deleted and reset to nullptr
    // afterwards so no later code sees a dangling pointer.
    DrawingsForm = new TDrawingsForm(frmMaim);
    DrawingsForm->show();
    // Queued answer for the file chooser that RzBitBtn6 opens.
    dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "history.Txt"));
    DrawingsForm->RzBitBtn6->click();
    delete DrawingsForm;
    DrawingsForm = nullptr;
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front().text.toStdString();
    // The imported history is stored with \r\n line ends, even though the source used \n.
    EXPECT_EQ(ReadFile("Drawings/Delaware_Midday_Pick-4.dat"), "1/2/2007 1 2 3 4\r\n1/3/2007 5 6 7 8\r\n");
}

// The start-up lets a write past the file-size limit fail as on a full disk; the kernel would
// otherwise end the program in the middle of the run.
TEST_F(ProgramTest, GenerationPastTheFileSizeLimitFailsWithAMessageAndKeepsTheTicketFile) {
    TfrmMaim* w = Start();
    // Arbitrary content that must stay byte for byte when the generation fails.
    WriteFile("Data/Tickets.Txt", "1k2k3k4ktwp");
    w->RzPanel3->RestartTicketPages();
    // Index 1 switches the panel to the four-position layout before all numbers of position 1 are
    // selected.
    w->RzPanel4->ballsRzComboBox->setCurrentIndex(1);
    Press("SelectAllNumbers1");
    // Lists the names in Data/ so the test can show that the failed write leaves no extra file
    // behind.
    const auto dataEntries = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "Data"))
            names.insert(entry.path().filename().string());
        return names;
    };
    const auto entries = dataEntries();
    {
        // The limit holds only inside this block, so the checks and reads after it run without it.
        const FileSizeLimit limit(40000);  // 10,000 tickets take about 100,000 bytes
        QTest::mouseClick(w->RzPanel4->BitBtnBuild, Qt::LeftButton);
    }
    // Exactly one message, with the error icon, naming the tickets file.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(), "Cannot write file " + g_sTicketsFile);
    EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Error);
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), "1k2k3k4ktwp");
    EXPECT_EQ(dataEntries(), entries);
}

TEST_F(ProgramTest, CurrentSettingsAreSavedOnCloseAndRestored) {
    TfrmMaim* w = Start();
    // Clicked as 7, 1, 5 but saved sorted as "1 5 7 ", with a trailing space.
    for (int digit : {7, 1, 5}) w->RzPanel4->DigitButtons[digit]->click();
    user_input::Choose(w->RzPanel4->ComboDrawndata, 3);
    w->ComboRight->setCurrentText(QStringLiteral("OR"));
    // At 100 tickets a page, 650 tickets make 7 pages (the last one holding 50). The Next click
    // below moves from page 1 to page 2.
    WriteTickets(folder_ / "Data/Tickets.Txt", 650);
    w->RzPanel3->RestartTicketPages();
    user_input::Click(w->RzPanel3, "BitBtnNext");
    Stop();

    IniFile ini(folder_ / kLotteryDir / "Current_Set.ini");
    EXPECT_EQ(ini.ReadString("LotteryParam", "SelectedNumbers_1", ""), "1 5 7 ");
    // The default "x" would be returned for a missing key, so "" shows that the key was written
    // empty.
    EXPECT_EQ(ini.ReadString("LotteryParam", "SelectedNumbers_2", "x"), "");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "DraingsIndex", -1), 3);
    EXPECT_EQ(ini.ReadString("LotteryParam", "RightCountValue", ""), "OR");
    // The page reached by the Next click is saved.
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "g_iCurrentPage", 0), 2);
    EXPECT_TRUE(ini.ValueExists("LotteryParam", "Width"));
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Run", -1), 0);
    EXPECT_FALSE(ini.ReadString("LotteryParam", "Websiteurl", "").empty()) << "the template's links survive";

    // Clears the globals so that the values checked after the start can only come from the saved
    // file.
    for (int position = 1; position <= 4; ++position) SelectedNumbers(position).clear();
    i_TotalPage = iz_Count = g_iCurrentPage = 0;
    w = Start();
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"1", "5", "7"}));
    EXPECT_EQ(w->RzPanel4->DigitButtons[5]->FontColor(), kPickedColor);
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->currentIndex(), 3);
    EXPECT_EQ(g_vLastDrawnNumbers, (std::vector<int>{7, 6, 0, 2})) << "the fourth sample drawing, 1/5/2015";
    EXPECT_EQ(w->ComboRight->currentText(), QStringLiteral("OR"));
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 7 Pages."));
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 650 Tickets."));
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 2"));
    // Page 2 starts at ticket (2 - 1) × 100 + 1 = 101.
    EXPECT_EQ(GridCell(0, 0), QStringLiteral("101")) << "the saved page is shown";
}

// A crash skips the save on exit, so the settings still hold the counters of an earlier run.
TEST_F(ProgramTest, CountersComeFromTheTicketFileWhenTheSettingsMissedTheLastRun) {
    Start();
    Stop();
    // 100050 tickets at 100 a page give 1001 pages, and the last page holds 50 tickets.
    WriteTickets(folder_ / "Data/Tickets.Txt", 100050);
    IniFile(folder_ / kLotteryDir / "Current_Set.ini")
        .WriteStrings({{"LotteryParam", "i_TotalPage", "0"},
                       {"LotteryParam", "iz_Count", "0"},
                       {"LotteryParam", "g_iCurrentPage", "1005"}});
    // The settings claim zero tickets and zero pages but page 1005, so the counts must be taken
    // from the ticket file instead.
    TfrmMaim* w = Start();
    EXPECT_EQ(w->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 100050 Tickets."));
    EXPECT_EQ(w->RzPanel3->LabelPage->text(), QStringLiteral("Total: 1001 Pages."));
    EXPECT_EQ(g_iCurrentPage, 1001) << "the saved page, limited to the file's pages";
    EXPECT_EQ(w->RzPanel3->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1001"));
    // Page 1001 starts at ticket (1001 - 1) × 100 + 1 = 100001.
    EXPECT_EQ(GridCell(0, 0), QStringLiteral("100001"));
    SaveScreenshot("main_window_counters_from_ticket_file");

    w->RzPanel3->BitBtnPrior->click();
    EXPECT_EQ(g_iCurrentPage, 1000);
    // Page 1000 starts at ticket 99901.
    EXPECT_EQ(GridCell(0, 0), QStringLiteral("99901"));
    w->RzPanel3->BitBtnNext->click();
    // Back on the last page, row 49 is its 50th and final ticket, 100050.
    EXPECT_EQ(GridCell(49, 0), QStringLiteral("100050"));
}

// A saved index of the oldest drawing, or of a drawing the history no longer holds (its last
// lines were cut outside the program), leaves the newest drawing selected, with its digits.
TEST_F(ProgramTest, SavedDrawingIndexZeroOrPastTheEndKeepsNewest) {
    // With three drawings, the valid indices are 0 to 2. Case 3 is one past the end, and 6449 is
    // far past it.
    const struct {
        const char* name;
        int saved;
    } cases[] = {{"Oldest", 0}, {"JustPastTheEnd", 3}, {"FarPastTheEnd", 6449}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same three-line history, and the Stop at the end of the loop lets
        // the next case start fresh.
        WriteFile("Drawings/Delaware_Midday_Pick-4.dat",
                  "1/2/2006 1 0 7 4\r\n1/4/2006 2 2 2 2\r\n1/6/2006 3 4 5 6\r\n");
        Start();
        Stop();
        IniFile(folder_ / kLotteryDir / "Current_Set.ini")
            .WriteInteger("LotteryParam", "DraingsIndex", c.saved);
        TfrmMaim* w = Start();
        // Index 2 is the newest of the three drawings, whose digits are 3 4 5 6.
        EXPECT_EQ(w->RzPanel4->ComboDrawndata->currentIndex(), 2);
        EXPECT_EQ(w->RzPanel4->ComboDrawndata->currentText(), QStringLiteral("1/6/2006"));
        EXPECT_EQ(g_vLastDrawnNumbers, (std::vector<int>{3, 4, 5, 6}));
        SaveScreenshot(("main_window_saved_drawing_" + std::string(c.name)).c_str());
        Stop();
    }
}

TEST_F(ProgramTest, UnsafeLotteryNameFromSettingsIsRefused) {
    // Both the name and the file path try to reach outside the program folder. Match is a plain
    // number.
    WriteFile("Lottery_Set.ini",
              "[PlayLottery]\r\nLotteryName=../outside\r\nLotteryFile=../../x.dat\r\nMatch=3\r\n");
    Start();
    EXPECT_EQ(g_sLotteryName, "Delaware Midday Pick-4");
    EXPECT_EQ(g_sDrawingsFile, AppDir() + "Drawings/Delaware_Midday_Pick-4.dat");
    // Match is still read from the same section, so refusing the unsafe values does not discard
    // the rest of the section.
    EXPECT_EQ(g_iMatch, 3);
    // No folder was created next to the program folder for the refused name.
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "outside"));
    EXPECT_EQ(dialogs_.messages.size(), 2u);
}

TEST_F(ProgramTest, FilterRowsSurviveSaveAndLoadFieldByField) {
    TfrmMaim* w = Start();
    // Sets non-default values on two rows so the round trip has visible content to preserve.
    ExecMain(QStringLiteral(
        "update Filters set Checked = '1', Condition = '1-2 5 ', IncludePos = '1 2 3' where ID = '3'"));
    ExecMain(QStringLiteral("update Filters set Condition_Memo = '1[1 2 3 ][0-1]|$1AND' where ID = '22'"));
    const QStringList saved = FilterRows(TDataMod::daConnect);

    // Copies the filter database into the lottery folder. Load below then reads this copy back.
    DataMod->SaveFiltersToLotteryFolder();
    const std::string copy = AppDir() + kLotteryDir + "Filters_Data.mdb";
    ASSERT_TRUE(fs::exists(copy));

    // Blanks every row, so only a working load can bring the saved values back.
    ExecMain(QStringLiteral("update Filters set Condition = '', Checked = '0'"));
    // Loading replaces the table's rows with those of the copy, field by field.
    w->LoadFiltersFromFile(copy);
    EXPECT_EQ(FilterRows(TDataMod::daConnect), saved);
    EXPECT_TRUE(DataMod->QueFilters.Active()) << "the filter page is shown again";

    // A path that does not exist, used to show that a failed load changes nothing.
    const std::string missing = AppDir() + "Nowhere/Filters_Data.mdb";
    ExecMain(QStringLiteral("update Filters set Condition = 'kept'"));
    const QStringList before = FilterRows(TDataMod::daConnect);
    try {
        w->LoadFiltersFromFile(missing);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The message has two spaces after the colon.
        EXPECT_EQ(std::string(e.what()), "Cannot find file:  " + missing);
    }
    EXPECT_EQ(FilterRows(TDataMod::daConnect), before);
}

TEST_F(ProgramTest, EmptyFilterTablesCopyAsEmpty) {
    TfrmMaim* w = Start();
    // Saves a copy whose Filters table has no rows.
    ExecMain(QStringLiteral("delete from Filters"));
    DataMod->SaveFiltersToLotteryFolder();
    // The row added after the save must disappear when the empty copy is loaded, so the load
    // replaces the table rather than merging into it.
    ExecMain(QStringLiteral("insert into Filters (ID, Checked) values ('1', '1')"));
    w->LoadFiltersFromFile(AppDir() + kLotteryDir + "Filters_Data.mdb");
    EXPECT_TRUE(FilterRows(TDataMod::daConnect).isEmpty());
    // The base filter grid follows the table down to zero rows.
    EXPECT_EQ(w->RzPanel2->DBGridEhFBase->model()->rowCount(), 0);
}

TEST_F(ProgramTest, ExceptionEscapingHandlerIsShownAndLoopGoesOn) {
    TfrmMaim* w = Start();
    // A child button of the main window, so its click runs inside the started program's event
    // handling.
    QPushButton probe(w);
    int clicks = 0;
    QObject::connect(&probe, &QPushButton::clicked, [&clicks] {
        // Throws only on the first click; the second click must reach the handler and return
        // normally.
        if (++clicks == 1) throw Exception("Read File Error!");
    });
    // Press and release are sent straight to the button at (2, 2), which lies inside its 20 × 20
    // area, so the pair makes one click.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, {});
    probe.resize(20, 20);
    QCoreApplication::sendEvent(&probe, &press);
    QCoreApplication::sendEvent(&probe, &release);
    // The exception that escaped the handler became one message carrying its text.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Read File Error!"));
    QCoreApplication::sendEvent(&probe, &press);
    QCoreApplication::sendEvent(&probe, &release);
    // The second click ran the handler without adding a message, so event handling went on after
    // the throw.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(ProgramTest, MissingDrawingFileLeavesListEmptyAndStartGoesOn) {
    fs::remove(folder_ / "Drawings/Delaware_Midday_Pick-4.dat");
    // Stale numbers set before the start, to show that the start clears them when there is no
    // history.
    g_vLastDrawnNumbers = {1, 2};
    TfrmMaim* w = Start();
    // With no history file the list is empty, and the start still completes.
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->count(), 0);
    EXPECT_TRUE(g_vLastDrawnNumbers.empty()) << "no numbers of a drawing the lottery does not have";
    EXPECT_EQ(platform::ApplicationTitle(), QStringLiteral("Vexa Generator"));
}

}  // namespace

namespace {

// A program folder the program cannot work in ends the start with one message that names the
// file or folder and says what is wrong; no window is left, and the user's files stay as they are.
// A start that fails once its window exists says so over the window under the program's caption,
// then ends without saving the settings of a start that did not complete.
TEST_F(ProgramTest, AStartFailingInItsWindowSaysSoThereAndSavesNothing) {
    // A normal first start creates the database and settings, so the second start fails on a
    // folder that is otherwise intact.
    Start();
    Stop();
    const std::string settings = ReadFile("Delaware Midday Pick-4/Current_Set.ini");
    {
        // The ticket rows' table is now a view of a table that is gone: reading it fails.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(QString::fromStdString(AppDir() + "Data/Kestrano_data.mdb"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* sql : {"drop table Tickets", "create table Gone (x)",
                                "create view Tickets as select x from Gone", "drop table Gone"})
            EXPECT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    // Removed only after the block has destroyed the db and query handles, because Qt's
    // removeDatabase expects no live handles on the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
    // The window is still created, since the failure comes only once the tickets are read.
    TfrmMaim* w = Start();
    ASSERT_NE(w, nullptr);
    // The failure is reported through the event loop after the window is up, so nothing is shown
    // until processEvents runs.
    EXPECT_TRUE(dialogs_.messages.empty()) << "nothing is shown before the window is up";
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // The message is owned by the window rather than shown without an owner.
    EXPECT_EQ(dialogs_.messages[0].owner, w);
    EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Error);
    EXPECT_TRUE(dialogs_.messages[0].text.endsWith(QStringLiteral("\nThe program cannot start.")))
        << dialogs_.messages[0].text.toStdString();
    // The window is not left on screen after the failed start.
    EXPECT_FALSE(w->isVisible());
    // The failed start did not overwrite the settings saved by the good first start.
    EXPECT_EQ(ReadFile("Delaware Midday Pick-4/Current_Set.ini"), settings);
}

TEST_F(ProgramTest, UnusableProgramFolderEndsTheStartWithOneMessage) {
    const std::string database = AppDir() + "Data/Kestrano_data.mdb";
    // Each case spoils the folder, expects the exact message, then mends the folder so the next
    // case and the final start run on a good folder.
    struct Case {
        std::string name;
        std::function<void()> spoil;
        std::function<void()> mend;
        std::string message;
    };
    std::vector<Case> cases = {
        {"DatabaseIsAFolder", [&] { fs::create_directories(database); }, [&] { fs::remove(database); },
         "Cannot open the database " + database + ": it is not a file."},
        {"DatabaseIsNoDatabase", [&] { WriteFile("Data/Kestrano_data.mdb", std::string(4096, 'x')); },
         [&] {
             // The failed start must leave the non-database file byte for byte as it was.
             EXPECT_EQ(ReadFile("Data/Kestrano_data.mdb"), std::string(4096, 'x'));
             fs::remove(database);
         },
         "Cannot open the database " + database + ": file is not a database."},
    };
    // The real folder is moved aside to .kept and a file named "mine" takes its place. The mend
    // checks that file, removes it and moves the folder back.
    for (const std::string folder : {"Data", "Drawings"})
        cases.push_back(
            {folder + "IsAFile",
             [this, folder] {
                 fs::rename(folder_ / folder, folder_ / (folder + ".kept"));
                 WriteFile(folder, "mine");
             },
             [this, folder] {
                 EXPECT_EQ(ReadFile(folder), "mine");
                 fs::remove(folder_ / folder);
                 fs::rename(folder_ / (folder + ".kept"), folder_ / folder);
             },
             "Cannot create the folder " + AppDir() + folder + "/: a file of that name is in the way."});
    if (::geteuid() != 0)  // permission bits do not stop root
        cases.push_back({"ReadOnlyProgramFolder", [this] { fs::permissions(folder_, fs::perms(0555)); },
                         [this] { fs::permissions(folder_, fs::perms(0755)); },
                         "Cannot write into the folder " + AppDir() + ": Permission denied."});
    // These messages come before any window exists, so they have no owner.
    dialogs_.AllowWithoutOwner("the start ends before any window exists");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        c.spoil();
        // The failed start leaves no window and no data module behind.
        EXPECT_EQ(Start(), nullptr);
        EXPECT_EQ(frmMaim, nullptr);
        EXPECT_EQ(DataMod, nullptr);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text.toStdString(), c.message + "\nThe program cannot start.");
        EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Error);
        c.mend();
    }
    dialogs_.messages.clear();
    // After every case has been mended, a normal start succeeds with no message.
    ASSERT_NE(Start(), nullptr) << "the mended folder starts";
    EXPECT_TRUE(dialogs_.messages.empty());
}

}  // namespace

namespace {

TEST_F(ProgramTest, SecondShowWithPick4GameLaysOutFourPositions) {
    TfrmMaim* w = Start();
    // Index 1 selects the four-position game. FormShow is run again so that the layout is rebuilt
    // for it.
    w->RzPanel4->ballsRzComboBox->setCurrentIndex(1);
    w->FormShow();
    EXPECT_FALSE(w->RzPanel4->Panel13->isHidden());
    EXPECT_FALSE(w->RzPanel4->AssistantButtons[3]->isHidden());
    // The fifth entry, Quadruple, appears only in the four-position layout.
    EXPECT_EQ(w->RzPanel4->sdtRzComboBox->count(), 5);
    EXPECT_EQ(w->RzPanel4->sdtRzComboBox->itemText(4), QStringLiteral("Quadruple"));
    // Four digits can sum to 4 × 9 = 36, so box 36 is shown here, while the three-position layout
    // hides everything above 27.
    EXPECT_FALSE(w->RzPanel4->SumCheckBoxes[36]->isHidden());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->RzPanel4->PositionLabels[i]->text(), QStringLiteral("Positon %1:").arg(i + 1));
    EXPECT_TRUE(w->RzPanel4->MemInfo->toPlainText().contains(QStringLiteral("Position 4: ")));
}

}  // namespace
