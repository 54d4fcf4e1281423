// The records of interrupted project loads and saves, read back at the start and at a project's
// load: acted on only for the files their kind of change makes, in their own folder.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "change_journals.h"
#include "copy_tree.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "program_fixture.h"
#include "shared/U_progressform.h"
#include "work_files.h"

namespace fs = std::filesystem;

namespace {

const char* const kProjectTickets = "1k2k3ktw";
const char* const kWorkingTickets = "4k5k6ktw";
const char* const kLoadNotChecked =
    "\nAn interrupted project load could not be checked, so the tickets, filters and settings may be partly "
    "old and partly new.";

// Every name in `folder` and below it, with the bytes of its files (the databases by name only:
// they change on their own).
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        const bool database = name.find(".mdb") != std::string::npos;
        std::string bytes = "(folder)";
        if (entry.is_regular_file() && !database) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        files[name] = bytes;
    }
    return files;
}

bool HoldsChangeFiles(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".change_") ||
            entry.path().filename() == "ProjectLoad.journal")
            return true;
    return false;
}

class ChangeRecordsTest : public ProgramTest {
protected:
    fs::path LoadJournal() const { return folder_ / "ProjectLoad.journal"; }
    // Where the save dialog opens: the program folder.
    QString ProjectFile() const { return QString::fromStdString((folder_ / "Week1.pr2").string()); }

    // The project Week1 holds kProjectTickets; the working state is kWorkingTickets.
    TfrmMaim* StartWithAProject() {
        TfrmMaim* w = Start();
        WriteFile("Data/Tickets.Txt", kProjectTickets);
        w->RzPanel3->RestartTicketPages();
        dialogs_.fileNames = {ProjectFile()};
        w->BtnSave->click();
        WriteFile("Data/Tickets.Txt", kWorkingTickets);
        w->RzPanel3->RestartTicketPages();
        dialogs_.messages.clear();
        return w;
    }
    // Loads the project in a child process killed after its first rename: the ticket file is the
    // project's, the settings are not yet, and the record says how to undo it.
    void LoadKilledAfterItsFirstRename() {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60);  // a child that hangs ends, and the test fails
            TfrmMaim* w = Start();
            SetReplaceStepHook([](ReplaceStep step, const fs::path&) {
                if (step == ReplaceStep::Renamed) ::raise(SIGKILL);
            });
            dialogs_.fileNames = {ProjectFile()};
            w->BtnOpen->click();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }
    // The one message of the start: none until the window is up, then over it, under the program's
    // caption.
    QString StartMessage(const TfrmMaim* w) const {
        EXPECT_TRUE(dialogs_.messages.empty()) << "nothing is shown before the window is up";
        QCoreApplication::processEvents();
        if (dialogs_.messages.size() != 1) {
            ADD_FAILURE() << dialogs_.messages.size() << " messages";
            return {};
        }
        const auto& shown = dialogs_.messages[0];
        EXPECT_EQ(shown.owner, w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(shown.caption, QStringLiteral("Vexa Generator"));
        return shown.text;
    }

    TestFolder outside_{"outside_the_program"};
};

// A record that cannot be read, or that names anything but the working files of the program folder,
// is set aside at the start: nothing is deleted or renamed, the program starts, and the user is
// told which record it was and why.
TEST_F(ChangeRecordsTest, TheStartSetsAsideARecordItCannotActOn) {
    const fs::path notes = outside_ / "notes.txt";
    const fs::path outsideSettings = outside_ / "Current_Set.ini";
    const std::string history = "Drawings/Delaware_Midday_Pick-4.dat";
    const std::string notRecord = "is not a record that this program writes";
    const struct {
        const char* name;
        std::function<void()> craft;
        std::string why;
    } cases[] = {
        {"AnAbsoluteName",
         [&] {
             WriteFile("ProjectLoad.journal", JournalText({{"replace", false, notes}}));
         },
         "names \"" + QuotedText(notes.string()) + "\", a file this change does not make"},
        {"ANameLeavingItsFolder",
         [&] {
             const std::string name = "../" + outside_.path().filename().string() + "/notes.txt";
             WriteFile("ProjectLoad.journal", JournalText({{"replace", false, name}}));
         },
         "names \"" + QuotedText("../" + outside_.path().filename().string() + "/notes.txt") +
             "\", a file this change does not make"},
        {"AFolderReachedThroughALink",
         [&] {
             fs::create_directory_symlink(outside_, folder_ / "Linked");
             WriteFile("ProjectLoad.journal", JournalText({{"replace", false, "Linked/Current_Set.ini"}}));
         },
         "names \"Linked/Current_Set.ini\", whose folder is not a real folder"},
        {"AFileNoLoadMakes",
         [&] {
             WriteFile("ProjectLoad.journal", JournalText({{"replace", false, history}}));
         },
         "names \"" + history + "\", a file this change does not make"},
        {"ATokenOfAnotherShape",
         [&] {
             WriteFile("ProjectLoad.journal",
                       JournalText({{"replace", false, "Data/Tickets.Txt"}}, "", "../../x"));
         },
         notRecord},
        {"Empty", [&] { WriteFile("ProjectLoad.journal", ""); }, notRecord},
        {"Garbage", [&] { WriteFile("ProjectLoad.journal", std::string("\x7f\x45LF\0\1", 6)); }, notRecord},
        {"CutShort",
         [&] {
             const std::string whole = JournalText({{"replace", false, "Data/Tickets.Txt"}});
             WriteFile("ProjectLoad.journal", whole.substr(0, whole.size() - 6));
         },
         notRecord},
        {"AFolderInItsPlace", [&] { fs::create_directory(LoadJournal()); }, "is not a file"},
        {"ALinkInItsPlace", [&] { fs::create_symlink(outside_ / "elsewhere.journal", LoadJournal()); },
         "is not a file"},
    };
    WriteFile("Data/Tickets.Txt", kWorkingTickets);
    std::ofstream(notes) << "the user's notes";
    std::ofstream(outsideSettings) << "[LotteryParam]";
    std::ofstream(outside_ / "elsewhere.journal") << JournalText({{"replace", false, "Data/Tickets.Txt"}});
    const auto before = FilesIn(outside_);
    const std::string historyBytes = ReadFile(history);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.craft();
        TfrmMaim* w = Start();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(StartMessage(w).toStdString(),
                  "The record of an interrupted change, " + LoadJournal().string() + ", " + c.why +
                      ". It was set aside as ProjectLoad.journal.set-aside; nothing "
                      "was changed." +
                      kLoadNotChecked);
        EXPECT_EQ(w->RzFieldStatus->text(), QStringLiteral("Vexa Generator")) << "the start completes";
        Stop();
        EXPECT_EQ(FilesIn(outside_), before);
        EXPECT_EQ(ReadFile("Data/Tickets.Txt"), kWorkingTickets);
        EXPECT_EQ(ReadFile(history), historyBytes);
        EXPECT_FALSE(fs::exists(fs::symlink_status(LoadJournal())));
        const fs::path aside = folder_ / "ProjectLoad.journal.set-aside";
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        fs::remove_all(aside);
        fs::remove(folder_ / "Linked");
        dialogs_.messages.clear();
    }
}

// A program folder copied while a load is pending settles itself at the copy's start, whole, and
// leaves the folder it was copied from as it was; that one settles itself at its own start.
TEST_F(ChangeRecordsTest, ACopiedProgramFolderSettlesItself) {
    StartWithAProject();
    Stop();
    LoadKilledAfterItsFirstRename();
    ASSERT_EQ(ReadFile("Data/Tickets.Txt"), kProjectTickets) << "the kill came after the first rename";
    ASSERT_TRUE(fs::exists(LoadJournal()));
    const auto pending = FilesIn(folder_);
    const TestFolder copy("copied_program");
    CopyTree(folder_, copy);
    for (const fs::path& program : {copy.path(), folder_}) {
        SCOPED_TRACE(program.string());
        platform::SetProgramFolderForTests(program.string() + "/");
        ASSERT_NE(Start(), nullptr);
        Stop();
        std::ifstream tickets(program / "Data" / "Tickets.Txt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tickets), {}), kWorkingTickets);
        EXPECT_FALSE(HoldsChangeFiles(program));
        if (program == copy.path()) {
            EXPECT_EQ(FilesIn(folder_), pending) << "the folder it was copied from is left alone";
        }
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A project received with a record of a save that names other files than its own (here the
// program's ticket file beside it, and a file elsewhere) loads and saves; the record is set aside, and
// nothing it names is touched.
TEST_F(ChangeRecordsTest, AProjectCarryingARecordOfOtherFilesLoadsAndSavesWithoutIt) {
    TfrmMaim* w = StartWithAProject();
    const fs::path notes = outside_ / "notes.txt";
    std::ofstream(notes) << "the user's notes";
    const fs::path journal = folder_ / "Week1.pr2.journal";
    const std::string record =
        "The record of an interrupted change, " + journal.string() +
        ", names \"Data/Tickets.Txt\", a file this change does not make. It was set aside as "
        "Week1.pr2.journal.set-aside; nothing was changed.";
    const auto craft = [&] {
        fs::remove(journal.string() + ".set-aside");
        WriteFile("Week1.pr2.journal",
                  JournalText({{"replace", false, "Data/Tickets.Txt"}, {"replace", false, notes}}));
    };
    craft();
    dialogs_.fileNames = {ProjectFile()};
    w->BtnOpen->click();
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(),
              record +
                  "\nAn interrupted save of the project could not be checked, so the project may be partly "
                  "old and partly new.");
    EXPECT_EQ(dialogs_.messages[1].text, QStringLiteral("Project has been open from: ") + ProjectFile());
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), kProjectTickets);

    craft();
    dialogs_.messages.clear();
    dialogs_.answers = {platform::Answer::Yes};  // over the project
    dialogs_.fileNames = {ProjectFile()};
    w->BtnSave->click();
    ASSERT_EQ(dialogs_.messages.size(), 3u);
    EXPECT_EQ(dialogs_.messages[1].text.toStdString(), record);
    EXPECT_EQ(dialogs_.messages[2].text, QStringLiteral("Project has been saved to: ") + ProjectFile());
    EXPECT_EQ(ReadFile("Week1/Tickets.Txt"), kProjectTickets);
    EXPECT_EQ(ReadFile("Data/Tickets.Txt"), kProjectTickets);
    std::ifstream kept(notes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the user's notes");
}

// A start that finds a load still running in another copy of the program (its record locked)
// reads nothing until that load ends, and says so while it waits; the user may stop waiting.
TEST_F(ChangeRecordsTest, AStartWaitsForALoadThatAnotherCopyIsMaking) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "waited for");
        WriteFile("Data/Tickets.Txt", kWorkingTickets);
        WriteFile("ProjectLoad.journal", JournalText({{"replace", true, "Data/Tickets.Txt"}}));
        auto otherCopy = std::make_unique<WriterLock>(LoadJournal());
        QString told;
        QTimer::singleShot(1500, [&] {
            if (progresForm && progresForm->isVisible()) {
                told = progresForm->Panel->text();
                SaveScreenshot(progresForm, "start_waits_for_another_copy");
            }
            if (cancelled) {
                if (progresForm) progresForm->CancelButton->click();
                return;
            }
            WriteFile("Data/Tickets.Txt", kProjectTickets);  // the other copy's load ends
            fs::remove(LoadJournal());
            otherCopy.reset();
        });
        TfrmMaim* w = Start();
        EXPECT_EQ(told, QStringLiteral("Another copy of the program is loading a project ..."));
        EXPECT_EQ(w == nullptr, cancelled);
        EXPECT_EQ(ReadFile("Data/Tickets.Txt"), cancelled ? kWorkingTickets : kProjectTickets);
        EXPECT_EQ(fs::exists(LoadJournal()), cancelled) << "a cancelled start settles nothing";
        if (w) Stop();
        otherCopy.reset();
        fs::remove(LoadJournal());
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A start that meets a file it cannot read completes, and says so over its window once the window
// is up, under the program's caption.
TEST_F(ChangeRecordsTest, AStartThatCannotReadTheRandomLinesCompletesAndSaysSoOverItsWindow) {
    fs::remove(folder_ / "randomlines.txt");
    fs::create_directory(folder_ / "randomlines.txt");
    TfrmMaim* w = Start();
    ASSERT_NE(w, nullptr);
    const QString shown = StartMessage(w);
    EXPECT_TRUE(shown.contains(QString::fromStdString(AppDir() + "randomlines.txt")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\nThe random lines were not loaded."))) << shown.toStdString();
    EXPECT_EQ(w->RzFieldStatus->text(), QStringLiteral("Vexa Generator")) << "the start completes";
}

}  // namespace
