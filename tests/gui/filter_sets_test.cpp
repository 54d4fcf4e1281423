/*
 * Drives the filter panel's save and load actions through the running program and checks that the
 * Filters table comes back as it was. The fixture writes a lottery ini, starts the main window and
 * keeps its filter panel; file dialogs take their answers from dialogs_.fileNames, and shown
 * messages are collected in dialogs_.messages. A saved set is a folder holding Filters_Data.mdb
 * plus an empty .FLT marker beside it, and loading names the marker. Tests compare
 * StoredFilterRows snapshots taken before and after, and the failure cases also check the single
 * message. The last test double-clicks the base grid and reads the assistant dialog through an
 * onModal hook that rejects it.
 */
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <map>
#include <utility>

#include "app/U_main.h"
#include "assistant/U_assistantfilter.h"
#include "filter_editing/U_filterpanel.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "stored_filters.h"

namespace fs = std::filesystem;

namespace {

// Runs `statements` on a new SQLite file at `path`.
void WriteDatabase(const fs::path& path, const QStringList& statements) {
    // Parent folders are created first so nested set paths such as sets/Moved/Filters_Data.mdb can
    // be written.
    fs::create_directories(path.parent_path());
    const QString connection = QStringLiteral("filter_set_fixture");
    {
        // The inner scope ends this QSqlDatabase handle before removeDatabase runs; Qt warns and
        // treats the connection as still in use if a handle outlives the removal.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QString::fromStdString(path.string()));
        // ASSERT_TRUE inside a void helper returns from this helper only; the calling test keeps
        // running and fails later on its own checks.
        ASSERT_TRUE(db.open());
        for (const QString& statement : statements) ExecOn(connection, statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// What a desktop sends for a double click: the second press comes with the double-click event.
void DoubleClick(QWidget* widget, const QPoint& at) {
    // The full click plus the second press, then the double-click event, then the release
    // reproduce the event order a desktop delivers.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &doubleClick);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

class FilterSetsTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Four positions and one bonus position.
        WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nMatch=4\r\nBouns=1\r\n");
        // The ini is written before Start so the program reads the four positions and the bonus
        // position when it starts up.
        main = Start();
        panel = main->RzPanel2;
    }
    // Edits the stored rows so that a set can be told from the table: ticks on both pages,
    // conditions, memos and positions.
    void MarkRows(const QString& mark) {
        // IDs are cast because they are compared as numbers here; for example ID '12' gives 12 % 3
        // = 0, so that row is ticked, gets the mark as its Condition and positions '1 3'.
        ExecMain(QStringLiteral("update Filters set Checked = '1', Condition = '%1', IncludePos = '1 3' "
                                "where cast(ID as integer) % 3 = 0")
                     .arg(mark));
        // Only rows whose Condition_Type is not '1' get a memo, so the snapshot holds both kinds
        // of row.
        ExecMain(
            QStringLiteral("update Filters set Condition_Memo = '[%1]|$1AND' where Condition_Type <> '1'")
                .arg(mark));
    }
    void Save(const std::string& chosen) {
        // The path is absolute, built from the program folder, and is queued for the next file
        // dialog before the action fires.
        dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + chosen));
        panel->SaveFilters1->trigger();
    }
    void Load(const std::string& chosen) {
        dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + chosen));
        panel->LoadFilters1->trigger();
    }
    // The row count tells whether the grids were reloaded after a load.
    int BaseGridRows() const { return panel->DBGridEhFBase->model()->rowCount(); }
    // Message texts are joined into the failure output so an unexpected dialog can be read in the
    // test log.
    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& shown : dialogs_.messages) texts << shown.text;
        return texts;
    }

    TfrmMaim* main = nullptr;
    TFilterPanel* panel = nullptr;
};

TEST_F(FilterSetsTest, SavedSetLoadsBackFieldByField) {
    // Each set is the folder `set` with the marker `set` + ".FLT" beside it. The second case
    // replaces the set the first one saved, without a question.
    const std::pair<const char*, const char*> cases[] = {
        {"sets/Weekend", "sets/Weekend"},
        {"sets/Weekend.FLT", "sets/Weekend"},
        {"My.Sets/Weekend", "My.Sets/Weekend"},
        {"My.Sets/Weekend.FLT", "My.Sets/Weekend"},
    };
    // The marker always ends in .FLT once: chosen "sets/Weekend.FLT" and chosen "sets/Weekend"
    // both give set "sets/Weekend" and marker "sets/Weekend.FLT".
    for (const auto& [chosen, set] : cases) {
        SCOPED_TRACE(chosen);
        const std::string marker = std::string(set) + ".FLT";
        // Marking with the chosen name makes each case's rows differ from the last, so a load that
        // left older rows in place fails the comparison.
        MarkRows(QString::fromLatin1(chosen));
        const StoredRows saved = StoredFilterRows();
        Save(chosen);
        EXPECT_TRUE(fs::exists(folder_ / marker));
        // The marker stays empty; all the data lives in the database inside the set folder.
        EXPECT_EQ(fs::file_size(folder_ / marker), 0u);
        EXPECT_TRUE(fs::exists(folder_ / set / "Filters_Data.mdb"));

        // Other filters in the table, then the set back over them.
        ExecMain(
            QStringLiteral("update Filters set Checked = '0', Condition = 'x', Condition_Memo = '', "
                           "IncludePos = '', HoldRemove = '0', Reserved = 'r'"));
        // Rows above ID 40 are deleted, so the load must bring back missing rows and not just
        // overwrite values in rows that are still there.
        ExecMain(QStringLiteral("delete from Filters where cast(ID as integer) > 40"));
        Load(marker);
        EXPECT_EQ(StoredFilterRows(), saved);
        EXPECT_TRUE(dialogs_.messages.empty()) << MessageTexts().join(u'\n').toStdString();
        EXPECT_GT(BaseGridRows(), 0) << "the grids show the loaded rows";
    }
    // A name that already ends in .FLT must not get a second extension on save.
    EXPECT_FALSE(fs::exists(folder_ / "My.Sets/Weekend.FLT.FLT"));
}

TEST_F(FilterSetsTest, MainMenuItemsSaveAndLoadSets) {
    // Finds the Filters menu action by its exact caption; on a miss it records a failure and
    // returns null.
    auto item = [this](const char* caption) {
        for (QAction* action : main->Filters1->actions())
            if (action->text() == QLatin1String(caption)) return action;
        ADD_FAILURE() << caption;
        return static_cast<QAction*>(nullptr);
    };
    MarkRows(QStringLiteral("menu"));
    const StoredRows saved = StoredFilterRows();
    dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "Menu"));
    item("Save Filters ...")->trigger();
    // Every row is deleted so only the load can have restored the snapshot.
    ExecMain(QStringLiteral("delete from Filters"));
    dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "Menu.FLT"));
    item("Load Filters...")->trigger();
    EXPECT_EQ(StoredFilterRows(), saved);
}

TEST_F(FilterSetsTest, SetWithColumnsInAnotherOrderLoadsByName) {
    // The columns are stored in a different order from the program's table, so a load that copied
    // by position would put values in the wrong fields.
    WriteDatabase(folder_ / "sets/Moved/Filters_Data.mdb",
                  {QStringLiteral("create table Filters (Reserved, HoldRemove, IncludePos, Condition_Memo, "
                                  "Condition, Condition_Tag, Condition_Type, Condition_Name, "
                                  "Condition_Caption, Checked, ID)"),
                   QStringLiteral("insert into Filters values ('', '1', '1 2', '', '3-5', '6', '1', "
                                  "'Sum', 'Number Sum', '1', '7')")});
    // No save made this set, so its empty marker is written by hand.
    WriteFile("sets/Moved.FLT", "");
    Load("sets/Moved.FLT");
    const StoredRows stored = StoredFilterRows();
    ASSERT_EQ(stored.size(), 1u);
    // StoredRows is keyed by ID, so the single loaded row is reached through its ID '7'.
    const auto& row = stored.at(QStringLiteral("7"));
    EXPECT_EQ(row.at(QStringLiteral("Checked")), QStringLiteral("1"));
    EXPECT_EQ(row.at(QStringLiteral("Condition_Caption")), QStringLiteral("Number Sum"));
    EXPECT_EQ(row.at(QStringLiteral("Condition")), QStringLiteral("3-5"));
    EXPECT_EQ(row.at(QStringLiteral("IncludePos")), QStringLiteral("1 2"));
}

TEST_F(FilterSetsTest, BadOrMissingSetLeavesTheFiltersAsTheyWere) {
    struct Case {
        const char* name;
        QStringList statements;  // empty: a file that is no database
        const char* expected;    // the message, before the set database's path
    };
    // ColumnMissing lacks HoldRemove, OtherTable has no Filters table, NotADatabase is a text
    // file, and NoSetFolder has no set folder at all; each message has two spaces before the path.
    const Case cases[] = {
        {"ColumnMissing",
         {QStringLiteral("create table Filters (ID, Checked, Condition_Caption, Condition_Name, "
                         "Condition_Type, Condition_Tag, Condition, Condition_Memo, IncludePos, Reserved)"),
          QStringLiteral("insert into Filters values ('1', '1', 'A', 'A', '1', '1', '', '', '', '')")},
         "Not a filters database:  "},
        {"OtherTable",
         {QStringLiteral("create table Tickets (ID, Tickets, Tag)")},
         "Not a filters database:  "},
        {"NotADatabase", {}, "Not a filters database:  "},
        {"NoSetFolder", {}, "Cannot find file:  "},
    };
    MarkRows(QStringLiteral("kept"));
    const StoredRows before = StoredFilterRows();
    const int shown = BaseGridRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        const std::string set = std::string("sets/") + c.name;
        const fs::path database = folder_ / (set + "/Filters_Data.mdb");
        // A case with statements gets a real database, an empty case other than NoSetFolder gets a
        // plain text file, and NoSetFolder gets no database file.
        if (!c.statements.isEmpty())
            WriteDatabase(database, c.statements);
        else if (std::string(c.expected) != "Cannot find file:  ")
            WriteFile(set + "/Filters_Data.mdb", "This is no database.\r\n");
        WriteFile(set + ".FLT", "");
        // The bytes are kept so the test can show the failed load did not change the set's file.
        const std::string contents = fs::exists(database) ? ReadFile(set + "/Filters_Data.mdb") : "";

        Load(set + ".FLT");
        EXPECT_EQ(StoredFilterRows(), before);
        // The grids must keep showing the old rows, not an empty or half-loaded table.
        EXPECT_EQ(BaseGridRows(), shown);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        // The expected text is the prefix followed by the full database path, for example "Cannot
        // find file:  " plus the path of sets/NoSetFolder/Filters_Data.mdb.
        EXPECT_EQ(dialogs_.messages[0].text, QString::fromStdString(c.expected + database.string()));
        if (fs::exists(database)) {
            EXPECT_EQ(ReadFile(set + "/Filters_Data.mdb"), contents) << "opened read-only";
        }
    }
}

TEST_F(FilterSetsTest, CancelledDialogsChangeNothing) {
    const StoredRows before = StoredFilterRows();
    // No file name is queued, so both dialogs get no answer; this test expects that to count as a
    // cancel that changes nothing and shows no message.
    panel->SaveFilters1->trigger();
    panel->LoadFilters1->trigger();
    EXPECT_EQ(StoredFilterRows(), before);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(FilterSetsTest, FailedSaveIsReportedAndWritesNoMarker) {
    struct Case {
        const char* name;
        const char* inTheWay;  // a file, or with a trailing "/" a folder, where the set needs room
        const char* expected;  // "{}" stands for the program folder
    };
    const Case cases[] = {
        {"FolderIsAFile", "FolderIsAFile", "Cannot create {}FolderIsAFile/"},
        {"DatabaseIsAFolder", "DatabaseIsAFolder/Filters_Data.mdb/",
         "Cannot write file:  {}DatabaseIsAFolder/Filters_Data.mdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        const std::string inTheWay = c.inTheWay;
        // A trailing slash means a folder is created where the database file should go; otherwise
        // a plain file takes the place of the set folder.
        if (inTheWay.back() == '/')
            fs::create_directories(folder_ / inTheWay);
        else
            WriteFile(inTheWay, "x");
        Save(c.name);
        // The marker must not appear when the save fails, so a broken set cannot be picked for
        // loading.
        EXPECT_FALSE(fs::exists(folder_ / (std::string(c.name) + ".FLT")));
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(
            dialogs_.messages[0].text,
            QString::fromLatin1(c.expected).replace(QStringLiteral("{}"), QString::fromStdString(AppDir())));
    }
}

TEST_F(FilterSetsTest, BaseGridDoubleClickOpensTheAssistantForTheRowsKind) {
    struct Case {
        const char* name;
        const char* tag;
        int kind;
        const char* caption;
        const char* positions;  // the items shown, "+" after a ticked one
    };
    // Tag 41 must open the assistant with kind 100, and its caption is built from the row's own
    // Condition_Caption.
    const Case cases[] = {
        {"NumberSum", "6", 6, "Filters Assistant - Number Sum", "1+ 2+ 3+ 4+ 5"},
        {"Thousands", "41", 100, nullptr, ""},
    };
    QTableView* grid = panel->DBGridEhFBase;
    const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
    // Columns are looked up by name so the test does not depend on the grid's column order.
    const int tagColumn = model->record().indexOf(QStringLiteral("Condition_Tag"));
    const int captionColumn = model->record().indexOf(QStringLiteral("Condition_Caption"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int row = 0;
        // Finds the first grid row whose Condition_Tag matches the case's tag.
        while (row < model->rowCount() &&
               model->index(row, tagColumn).data().toString() != QLatin1String(c.tag))
            ++row;
        ASSERT_LT(row, model->rowCount());
        const QString caption = c.caption ? QString::fromLatin1(c.caption)
                                          : QStringLiteral("Filters Assistant - ") +
                                                model->index(row, captionColumn).data().toString();
        int shownKind = -1;
        QString shownCaption;
        QStringList items;
        // The hook records what the assistant shows and returns Rejected, so the dialog closes
        // without applying any change.
        dialogs_.onModal = [&](QDialog* dialog) {
            if (auto* form = dynamic_cast<TassistantfilterForm*>(dialog)) {
                shownKind = form->ConditionTag;
                shownCaption = form->windowTitle();
                for (int i = 0; i < form->seposCheckList->count(); ++i) {
                    const QListWidgetItem* item = form->seposCheckList->item(i);
                    items << item->text() +
                                 (item->checkState() == Qt::Checked ? QStringLiteral("+") : QString());
                }
            }
            return int(QDialog::Rejected);
        };
        const QModelIndex cell = model->index(row, captionColumn);
        // The cell is scrolled into view so that its visual rectangle lies inside the viewport
        // that receives the clicks.
        grid->scrollTo(cell);
        DoubleClick(grid->viewport(), grid->visualRect(cell).center());
        EXPECT_EQ(shownKind, c.kind);
        EXPECT_EQ(shownCaption, caption);
        EXPECT_EQ(items.join(u' '), QString::fromLatin1(c.positions));
        // assistantfilterForm must be reset to null once the dialog closes, so a later double
        // click gets a new form.
        EXPECT_EQ(assistantfilterForm, nullptr) << "the assistant is gone once it closes";
    }
}

}  // namespace
