// Project files: save and load of the working state, whole whatever stops them.
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "app/startup.h"
#include "copy_tree.h"
#include "core/common/file_util.h"
#include "file_size_limit.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "permission_bits.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"

namespace fs = std::filesystem;

namespace {

const char* const kTickets = "1k2k3ktw4k5k6kywp";

// A connection of its own to a database file, as another copy of the program has.
class OtherConnection {
public:
    OtherConnection(QString name, const std::string& file) : name_(std::move(name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(QString::fromStdString(file));
        db.open();
    }
    ~OtherConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    // Runs the statements in order up to the first that fails, and says that one and why; empty when
    // every one ran.
    std::string Run(std::initializer_list<const char*> statements) const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        for (const char* statement : statements)
            if (!query.exec(QLatin1String(statement)))
                return statement + (": " + query.lastError().text().toStdString());
        return {};
    }
    // The rows of table Filters; -1 when they cannot be counted.
    int FilterCount() const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(QStringLiteral("select count(*) from Filters")) && query.next()
                   ? query.value(0).toInt()
                   : -1;
    }

private:
    QString name_;
};

class ProjectFilesTest : public ProgramTest {
protected:
    // The state a project carries, as the user sees it.
    struct State {
        std::string tickets;
        QString total;
        std::vector<std::string> picks;
        QString logical;
        int checkedFilters;
        QStringList randomLines;
        bool operator==(const State&) const = default;
    };
    State Current(TfrmMaim* w) const {
        QStringList lines;
        for (int i = 0; i < w->RzPanel4->randomRzListBox->count(); ++i)
            lines << w->RzPanel4->randomRzListBox->item(i)->text();
        return {ReadFile("Data/Tickets.Txt"), w->RzPanel3->LabelTotal->text(), g_vSelectedNumbers1,
                w->ComboRight->currentText(), DataMod->CheckedFilterCount(),   lines};
    }
    // Changes every part of the state.
    void ChangeEverything(TfrmMaim* w, const char* tickets, const char* picks, const char* logical,
                          bool tickAll, const char* randomLine) {
        WriteFile("Data/Tickets.Txt", tickets);
        w->RzPanel3->RestartTicketPages();
        w->RzPanel4->ApplySelectedNumbers(picks, "", "", "");
        w->ComboRight->setCurrentText(QLatin1String(logical));
        user_input::Trigger(w->RzPanel2->PopupMenu2, tickAll ? "SelectAllFilters1" : "UnselectAllFilters1");
        WriteFile("randomlines.txt", randomLine);
        w->RzPanel4->randomRzListBox->clear();
        w->RzPanel4->randomRzListBox->addItem(QLatin1String(randomLine));
    }
    QString ProjectPath() const { return QString::fromStdString((folder_ / "My.Work" / "Week1").string()); }
    // Starts the program and saves its changed state as the project My.Work/Week1.
    TfrmMaim* StartAndSaveProject() {
        TfrmMaim* w = Start();
        fs::create_directory(folder_ / "My.Work");
        ChangeEverything(w, kTickets, "1 5 7", "OR", true, "1 2 3");
        dialogs_.fileNames = {ProjectPath()};
        w->BtnSave->click();
        return w;
    }
};

TEST_F(ProjectFilesTest, SavedProjectOpensBackToTheSameState) {
    TfrmMaim* w = Start();
    fs::create_directory(folder_ / "My.Work");
    ChangeEverything(w, kTickets, "1 5 7", "OR", true, "1 2 3");
    const State saved = Current(w);
    ASSERT_GT(saved.checkedFilters, 0);
    dialogs_.fileNames = {ProjectPath()};
    w->BtnSave->click();
    ASSERT_TRUE(fs::exists(folder_ / "My.Work" / "Week1.pr2"));
    EXPECT_TRUE(fs::exists(folder_ / "My.Work" / "Week1" / "Filters_Data.mdb"));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Project has been saved to: ") + ProjectPath());

    ChangeEverything(w, "9k9k9ktwp", "2", "AND", false, "4 5 6");
    ASSERT_FALSE(Current(w) == saved);
    dialogs_.messages.clear();
    dialogs_.fileNames = {ProjectPath() + QStringLiteral(".pr2")};
    w->BtnOpen->click();
    EXPECT_TRUE(Current(w) == saved);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Tip!"));

    // Saving again under the same name asks first; No leaves the project as it was.
    const std::string projectText = ReadFile("My.Work/Week1.pr2");
    ChangeEverything(w, "9k9k9ktwp", "2", "AND", false, "4 5 6");
    dialogs_.messages.clear();
    dialogs_.fileNames = {ProjectPath() + QStringLiteral(".pr2")};
    dialogs_.answers = {platform::Answer::No};
    w->BtnSave->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("File already exists, overwrite\uFF1F"));
    EXPECT_EQ(ReadFile("My.Work/Week1.pr2"), projectText);
    EXPECT_EQ(ReadFile("My.Work/Week1/Tickets.Txt"), kTickets);
}

// A project that fails its check is not loaded, and the message says so after what is wrong.
TEST_F(ProjectFilesTest, ARefusedProjectIsNotLoadedAndTheMessageSaysSo) {
    TfrmMaim* w = StartAndSaveProject();
    const fs::path folder = folder_ / "My.Work" / "Week1";
    const std::string project = folder.string() + ".pr2";
    const auto moveAside = [](const fs::path& path) { fs::rename(path, path.string() + ".aside"); };
    const auto putBack = [](const fs::path& path) { fs::rename(path.string() + ".aside", path); };
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        std::string message;
    } cases[] = {
        {"NoTickets", [&] { moveAside(folder / "Tickets.Txt"); }, [&] { putBack(folder / "Tickets.Txt"); },
         "Cannot find file:  " + (folder / "Tickets.Txt").string()},
        {"NoFilters", [&] { moveAside(folder / "Filters_Data.mdb"); },
         [&] { putBack(folder / "Filters_Data.mdb"); },
         "Cannot find file:  " + (folder / "Filters_Data.mdb").string()},
        {"NotAProjectFile",
         [&] {
             moveAside(project);
             WriteFile("My.Work/Week1.pr2", "just text");
         },
         [&] { putBack(project); }, "Not a project file:  " + project},
        {"ProjectFolderCannotBeRead", [&] { fs::permissions(folder, fs::perms::none); },
         [&] { fs::permissions(folder, fs::perms::owner_all); },
         "Cannot read folder:  " + folder.string() + " (Permission denied)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeEverything(w, "9k9k9ktwp", "2", "AND", false, "4 5 6");
        const State before = Current(w);
        const std::string settings = ReadFile("Delaware Midday Pick-4/Current_Set.ini");
        c.spoil();
        dialogs_.messages.clear();
        dialogs_.fileNames = {ProjectPath() + QStringLiteral(".pr2")};
        {
            const PermissionBitsHold bitsHold;
            w->BtnOpen->click();
        }
        c.mend();
        EXPECT_TRUE(Current(w) == before);
        EXPECT_EQ(ReadFile("Delaware Midday Pick-4/Current_Set.ini"), settings);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(
            dialogs_.messages[0].text.toStdString(),
            c.message +
                "\nThe project was not loaded: the current tickets, filters and settings are as they were.");
    }
}

// The grids are bound to the data module once: a handler runs once per change, however many
// projects were loaded.
TEST_F(ProjectFilesTest, LoadingProjectsLeavesOneCallPerGridChange) {
    TfrmMaim* w = StartAndSaveProject();
    for (int load = 0; load < 2; ++load) {
        dialogs_.fileNames = {ProjectPath() + QStringLiteral(".pr2")};
        w->BtnOpen->click();
    }
    QTableView* tickets = w->RzPanel3->DBGridEhTickets;
    ASSERT_GT(tickets->model()->rowCount(), 0);
    tickets->setCurrentIndex(tickets->model()->index(0, 0));
    QSignalSpy columnEntered(w->RzPanel3, &TTicketPanel::TicketColumnEntered);
    tickets->setCurrentIndex(tickets->model()->index(0, 1));
    EXPECT_EQ(columnEntered.count(), 1);
}

// A load that fails or is killed part-way leaves everything it would change as it was.
class ProjectLoadFailureTest : public ProjectFilesTest {
protected:
    // The saved project A, with tickets past the limit below, then the working state B.
    TfrmMaim* StartWithTwoStates() {
        TfrmMaim* w = StartAndSaveProject();
        saved_ = Current(w);
        std::string tickets;
        while (tickets.size() < 3 * kLimit) tickets += "1k2k3ktw4k5k6kyw";
        WriteFile("My.Work/Week1/Tickets.Txt", tickets);
        ChangeEverything(w, "9k9k9ktwp", "2", "AND", false, "4 5 6");
        return w;
    }
    // The files a load writes, byte for byte, and every other name in their folders. A database's
    // bytes change on their own, so only its name counts, as does that of a journal it left.
    std::map<std::string, std::string> FilesOnDisk() const {
        std::map<std::string, std::string> files;
        for (const char* folder : {".", "Data", "Delaware Midday Pick-4"})
            for (const auto& entry : fs::directory_iterator(folder_ / folder)) {
                const std::string name = fs::relative(entry.path(), folder_).string();
                if (name.find(".mdb") != std::string::npos) {
                    files[name] = "a database file";
                    continue;
                }
                const std::string bytes = entry.is_regular_file() ? ReadFile(name) : "";
                files[name] = std::to_string(bytes.size()) + " bytes, hash " +
                              std::to_string(std::hash<std::string>{}(bytes));
            }
        return files;
    }
    static std::vector<std::string> FilterRows() {
        QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
        EXPECT_TRUE(query.exec(QStringLiteral("select * from Filters order by ID")));
        std::vector<std::string> rows;
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i) cells << query.value(i).toString();
            rows.push_back(cells.join(QLatin1Char('|')).toStdString());
        }
        return rows;
    }
    void ExpectUnchanged(TfrmMaim* w) const {
        EXPECT_TRUE(Current(w) == before_);
        EXPECT_EQ(FilesOnDisk(), files_);
        EXPECT_EQ(FilterRows(), rows_);
        EXPECT_EQ(w->RzPanel2->DBGridEhFBase->model()->rowCount(), gridRows_) << "the grid shows its rows";
    }
    void Remember(TfrmMaim* w) {
        before_ = Current(w);
        files_ = FilesOnDisk();
        rows_ = FilterRows();
        gridRows_ = w->RzPanel2->DBGridEhFBase->model()->rowCount();
        ASSERT_GT(gridRows_, 0);
    }
    // What a start of the program shows, and what lies in its folders.
    struct Started {
        State state;
        std::vector<std::string> rows;
        std::map<std::string, std::string> files;
        bool operator==(const Started&) const = default;
    };
    Started StartAndLook() {
        TfrmMaim* w = Start();
        Started seen{Current(w), FilterRows(), FilesOnDisk()};
        DestroyProgramWindows();  // as a kill does: the close handler saves nothing
        return seen;
    }
    void PutBack(const fs::path& copy) {
        fs::remove_all(folder_);
        CopyTree(copy, folder_);
    }
    // Loads the project in a child process killed after the `step`-th durable step (0: never);
    // true when the kill came before the load ended.
    bool LoadKilledAfter(int step) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60);  // a child that hangs ends, and the test fails
            TfrmMaim* w = Start();
            int steps = 0;
            SetReplaceStepHook([&](ReplaceStep, const fs::path&) {
                if (++steps == step) ::raise(SIGKILL);
            });
            dialogs_.fileNames = {ProjectPath() + QStringLiteral(".pr2")};
            w->BtnOpen->click();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL) << status;
        return WIFSIGNALED(status);
    }
    static constexpr std::size_t kLimit = 2 * 1024 * 1024;
    State saved_;
    State before_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> rows_;
    int gridRows_ = 0;
};

// While alive (and `held`), a connection of its own holds the database file as another program's
// write does: no other connection reads or writes it.
class ExclusiveHold {
public:
    ExclusiveHold(const std::string& file, bool held) {
        if (!held) return;
        connection_.emplace(QStringLiteral("another program"), file);
        EXPECT_EQ(connection_->Run({"begin exclusive"}), "");
    }

private:
    std::optional<OtherConnection> connection_;
};

// A load that cannot be made says why and that nothing changed, and nothing did.
TEST_F(ProjectLoadFailureTest, ARefusedLoadSaysWhyAndChangesNothing) {
    TfrmMaim* w = StartWithTwoStates();
    const std::string bigTickets = ReadFile("My.Work/Week1/Tickets.Txt");
    const std::string database = AppDir() + "Data/Kestrano_data.mdb";
    const std::string notLoaded =
        "\nThe project was not loaded: the current tickets, filters and settings are as they were.";
    const auto onMain = [](const char* sql) {
        QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
        EXPECT_TRUE(query.exec(QLatin1String(sql))) << sql;
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        rlim_t sizeLimit;
        bool databaseHeld;  // by another program, through the whole load
        std::string messageStart;
    } cases[] = {
        {"TicketsPastAFileSizeLimit", [] {}, [] {}, kLimit, false,
         CannotWriteMessage(AppDir() + "Data/Tickets.Txt")},
        {"RandomLinesTurnedIntoAFolder",
         [&] {
             fs::remove(folder_ / "randomlines.txt");
             fs::create_directory(folder_ / "randomlines.txt");
         },
         [&] {
             fs::remove(folder_ / "randomlines.txt");
             WriteFile("randomlines.txt", "4 5 6");
         },
         RLIM_INFINITY, false, CannotWriteMessage(AppDir() + "randomlines.txt")},
        {"DatabaseWritePastAFileSizeLimit", [&] { WriteFile("My.Work/Week1/Tickets.Txt", kTickets); },
         [&] { WriteFile("My.Work/Week1/Tickets.Txt", bigTickets); }, 4096, false,
         "The database " + database + " failed: "},
        // The load's token commits with the filter rows, so the rows stay when it cannot be written.
        {"TokenRefusedByTheDatabase",
         [&] {
             onMain(
                 "create trigger RefuseToken before insert on FileChanges"
                 " begin select raise(abort, 'no room for the token'); end");
         },
         [&] { onMain("drop trigger RefuseToken"); }, RLIM_INFINITY, false,
         "The database " + database + " failed: "},
        {"DatabaseHeldByAnotherProgram", [] {}, [] {}, RLIM_INFINITY, true,
         "The database " + database +
             " is busy: another program is using it. Try again when it has finished."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        Remember(w);
        dialogs_.messages.clear();
        {
            const ExclusiveHold hold(database, c.databaseHeld);
            const FileSizeLimit limit(c.sizeLimit);
            dialogs_.fileNames = {ProjectPath() + QStringLiteral(".pr2")};
            user_input::Click(w->BtnOpen);
        }
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const std::string message = dialogs_.messages[0].text.toStdString();
        EXPECT_TRUE(message.starts_with(c.messageStart) && message.ends_with(notLoaded)) << message;
        ExpectUnchanged(w);
        c.mend();
    }
}

// A load killed after any of its durable steps shows, at the next start, the whole working state it
// had or the whole project, with no file of the load left: the early kills the old state, the late
// ones the new.
TEST_F(ProjectLoadFailureTest, ALoadKilledAfterAnyStepIsWholeAtTheNextStart) {
    StartWithTwoStates();
    Stop();
    WriteFile("My.Work/Week1/Tickets.Txt", "7k8k9ktw");
    const TestFolder snapshot("project_load_snapshot");
    CopyTree(folder_, snapshot.path());
    const Started before = StartAndLook();
    PutBack(snapshot.path());
    ASSERT_FALSE(LoadKilledAfter(0));
    const Started loaded = StartAndLook();
    ASSERT_FALSE(loaded == before);
    EXPECT_EQ(loaded.state.tickets, ReadFile("My.Work/Week1/Tickets.Txt"));
    std::set<std::string> outcomes;
    bool killed = true;
    for (int step = 1; killed && step < 300; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        PutBack(snapshot.path());
        killed = LoadKilledAfter(step);
        const Started seen = StartAndLook();
        EXPECT_TRUE(seen == before || seen == loaded);
        outcomes.insert(seen == before ? "old" : "new");
    }
    EXPECT_FALSE(killed) << "the load ends within the steps tried";
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
}

// The filters carrier Data/Filters_Data.mdb, filled by a save, with the program stopped.
class ProjectCarrierTest : public ProjectFilesTest {
protected:
    void SetUp() override {
        ProjectFilesTest::SetUp();
        StartAndSaveProject();
        Stop();
        rows_ = Rows();
        ASSERT_GT(rows_, 1);
    }
    int Rows() const { return OtherConnection(QStringLiteral("count"), carrier_).FilterCount(); }
    const std::string carrier_ = AppDir() + "Data/Filters_Data.mdb";
    const std::string journal_ = carrier_ + "-journal";
    int rows_ = 0;
};

// A kill inside a change of the filters carrier (while a save fills it) leaves the carrier's
// journal; the next start rolls the change back and removes the journal.
TEST_F(ProjectCarrierTest, TheNextStartRemovesWhatAKilledFillOfTheCarrierLeft) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const OtherConnection fill(QStringLiteral("fill"), carrier_);
        if (fill.Run({"begin", "delete from Filters"}).empty()) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(journal_));
    ASSERT_NE(Start(), nullptr);
    EXPECT_FALSE(fs::exists(journal_));
    EXPECT_EQ(Rows(), rows_);
}

// Another copy of the program writing the carrier as this one starts holds its write lock and its
// journal: the start leaves the journal to it, and the write commits whole.
TEST_F(ProjectCarrierTest, TheStartLeavesTheJournalOfAWriteStillRunningOnTheCarrier) {
    {
        const OtherConnection writer(QStringLiteral("writer"), carrier_);
        ASSERT_EQ(
            writer.Run({"begin immediate", "delete from Filters", "insert into Filters (ID) values ('1')"}),
            "");
        ASSERT_TRUE(fs::exists(journal_));
        ASSERT_NE(Start(), nullptr);
        EXPECT_TRUE(fs::exists(journal_));
        EXPECT_EQ(writer.Run({"commit"}), "");
    }
    EXPECT_FALSE(fs::exists(journal_));
    EXPECT_EQ(Rows(), 1);
}

}  // namespace
