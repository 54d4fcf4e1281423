#include "core/common/file_change.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "change_journals.h"
#include "core/common/file_util.h"
#include "test_folder.h"
#include "tickets_test_support.h"

namespace fs = std::filesystem;

namespace {

// Every name in the folder and below it, with the bytes of the files.
std::vector<std::pair<std::string, std::string>> FolderOnDisk(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.emplace_back(fs::relative(entry.path(), folder).string(),
                           entry.is_regular_file() ? FileBytes(entry.path()) : "(folder)");
    std::sort(names.begin(), names.end());
    return names;
}

// A change of two files in a folder below the journal's: "sub/a" and "sub/b".
class FileChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(folder_ / "sub");
        WriteBytes(folder_ / "sub" / "a", "old a");
        WriteBytes(folder_ / "sub" / "b", "old b");
        old_ = FolderOnDisk(folder_);
    }
    void TearDown() override { SetReplaceStepHook({}); }

    ChangeJournal Journal() const {
        return {folder_ / "change.journal",
                [](const fs::path& name) { return name == "sub/a" || name == "sub/b"; }};
    }
    std::vector<FileReplacement> NewFiles() const {
        std::vector<FileReplacement> files;
        for (const char* name : {"a", "b"}) {
            const fs::path target = folder_ / "sub" / name;
            files.push_back(
                {target, [name](std::ostream& out) { out << "new " << name; }, CannotWriteMessage(target)});
        }
        return files;
    }
    // The change run in a child process killed after the first step of kind `step`.
    void KilledAfter(ReplaceStep step) const {
        const pid_t child = ::fork();
        if (child == 0) {
            SetReplaceStepHook([step](ReplaceStep done, const fs::path&) {
                if (done == step) ::raise(SIGKILL);
            });
            ReplaceFilesAsOneChange(Journal(), NewFiles());
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    TestFolder folder_{"file_change"};
    std::vector<std::pair<std::string, std::string>> old_;
};

// The journal's name is on the disk (its folder synced) before the first file is renamed, or a
// power cut could keep a rename and lose the record that undoes it.
TEST_F(FileChangeTest, TheJournalsFolderIsSyncedBeforeTheFirstRename) {
    std::vector<std::pair<ReplaceStep, fs::path>> steps;
    SetReplaceStepHook([&](ReplaceStep step, const fs::path& path) { steps.emplace_back(step, path); });
    ReplaceFilesAsOneChange(Journal(), NewFiles());
    const auto recorded =
        std::find(steps.begin(), steps.end(), std::pair(ReplaceStep::Recorded, Journal().path));
    const auto firstRename = std::find_if(
        steps.begin(), steps.end(), [](const auto& step) { return step.first == ReplaceStep::Renamed; });
    ASSERT_LT(recorded, firstRename);
    EXPECT_NE(std::find(recorded, firstRename, std::pair(ReplaceStep::FolderSynced, folder_.path())),
              firstRename);
}

// Only the whole commit mark commits: a mark a kill cut short is no commit, and anything else after
// the journal's end makes it no journal of the program's, set aside with nothing else changed.
TEST_F(FileChangeTest, OnlyAWholeCommitMarkCommits) {
    const std::vector<std::pair<std::string, std::string>> newFiles{
        {"sub", "(folder)"}, {"sub/a", "new a"}, {"sub/b", "new b"}};
    const struct {
        const char* name;
        std::string tail;
        Settled settled;
    } cases[] = {
        {"NoMark", "", Settled::Undone},
        {"MarkCutShort", "commi", Settled::Undone},
        {"WholeMark", "committed\n", Settled::Finished},
        {"SomethingElse", "committed\nmore", Settled::SetAside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_.path() / "sub");
        SetUp();
        KilledAfter(ReplaceStep::Committed);
        const std::string journal = FileBytes(Journal().path);
        WriteBytes(Journal().path, journal.substr(0, journal.find("end\n") + 4) + c.tail);
        auto expected = FolderOnDisk(folder_);
        const SettleResult settled = SettleChange(Journal());
        EXPECT_EQ(settled.state, c.settled);
        if (c.settled == Settled::SetAside) {
            fs::remove(folder_ / "change.journal.set-aside");
            std::erase_if(expected, [](const auto& file) { return file.first == "change.journal"; });
        } else {
            expected = c.settled == Settled::Undone ? old_ : newFiles;
        }
        EXPECT_EQ(FolderOnDisk(folder_), expected);
        for (const auto& entry : fs::directory_iterator(folder_ / "sub")) fs::remove(entry.path());
    }
}

// A change whose undo fails too says both, and the undo is made when the change is next settled.
TEST_F(FileChangeTest, AnUndoThatFailsIsMadeAtTheNextSettle) {
    const fs::path a = folder_ / "sub" / "a";
    const ChangeCommit failingCommit{[&](const std::string&) {
                                         // A folder with a file in it takes no file's name.
                                         fs::remove(a);
                                         fs::create_directory(a);
                                         WriteBytes(a / "in the way", "");
                                         throw Exception("the commit failed");
                                     },
                                     [](const std::string&) { return false; }};
    try {
        ReplaceFilesAsOneChange(Journal(), NewFiles(), {}, failingCommit);
        FAIL() << "no exception";
    } catch (const ChangeNotUndone& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "the commit failed\nThe old files could not all be put back yet (", 0),
                  0u)
            << e.what();
    }
    fs::remove_all(a);
    EXPECT_EQ(SettleChange(Journal(), failingCommit).state, Settled::Undone);
    EXPECT_EQ(FolderOnDisk(folder_), old_);
}

}  // namespace
