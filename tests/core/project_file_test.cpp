/*
 * Tests the project save and load. ProjectFileName and ProjectFolder turn a chosen name into a
 * .pr2 settings file and a folder beside it that holds the tickets, filters and random lines.
 * SaveProject copies the working files there, and CheckProject checks every part and returns their
 * paths as ProjectParts. ProjectResaveTest saves once, records the whole tree in old_, then
 * changes the sources so a later save can be told apart from the old one. The crash tests fork a
 * child that runs a save and kills or stops itself at a chosen ReplaceStep; the parent then loads
 * the project and compares the tree.
 */
#include "core/common/project_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "file_size_limit.h"
#include "test_folder.h"
#include "tickets_test_support.h"
#include "work_files.h"

namespace fs = std::filesystem;

namespace {

// Filters content: 16 header bytes that end in a NUL, then "rows". The explicit length 16 is
// needed, because the char* constructor alone would stop at the NUL and drop it. CheckProject
// takes this as a filters database, while plain text is refused (see FiltersNotADatabase).
const std::string kDatabaseBytes = std::string("SQLite format 3\0", 16) + "rows";

// Only a last extension spelled exactly "pr2" or "PR2" is kept. "Pr2" counts as some other
// extension and gets ".pr2" appended. A dot in a folder name is never taken as an extension.
TEST(ProjectFileName, AppendsTheExtensionUnlessTheLastOneIsExactlyPr2) {
    const struct {
        const char* name;
        const char* chosen;
        const char* expected;
    } cases[] = {
        {"NoExtension", "Work/Week1", "Work/Week1.pr2"},
        {"LowerCase", "Work/Week1.pr2", "Work/Week1.pr2"},
        {"UpperCase", "Work/Week1.PR2", "Work/Week1.PR2"},
        {"MixedCaseGetsAnother", "Work/Week1.Pr2", "Work/Week1.Pr2.pr2"},
        {"OtherExtension", "Work/Week1.txt", "Work/Week1.txt.pr2"},
        {"DotInFolderName", "My.Docs/Week1", "My.Docs/Week1.pr2"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since every case runs inside the same loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectFileName(c.chosen), fs::path(c.expected));
    }
}

// Only the last extension is dropped. So "Week1.Pr2.pr2", the file the mixed-case name above
// becomes, gets the folder "Week1.Pr2".
TEST(ProjectFolder, IsTheFilesOwnFolderPlusItsNameWithoutTheLastExtension) {
    const struct {
        const char* name;
        const char* file;
        const char* expected;
    } cases[] = {
        {"Plain", "Work/Week1.pr2", "Work/Week1"},
        {"DotInFolderName", "/home/u/My.Docs/Week1.pr2", "/home/u/My.Docs/Week1"},
        {"TwoExtensions", "Work/Week1.Pr2.pr2", "Work/Week1.Pr2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectFolder(c.file), fs::path(c.expected));
    }
}

class ProjectTest : public ::testing::Test {
protected:
    // Declared first so that sources_ and projectFile_, which are built from it, see a constructed
    // folder.
    TestFolder folder_{"project"};
    // The four paths are, in order, the settings, tickets, filters and random-lines sources, used
    // below as sources_.settings, .tickets, .filters and .randomLines.
    WorkingFiles sources_{folder_ / "Current_Set.ini", folder_ / "Tickets.Txt", folder_ / "Filters_Data.mdb",
                          folder_ / "randomlines.txt"};
    // The dot in "Work.1" checks that ProjectFolder keeps folder dots; the parts of this project
    // go to Work.1/Week1.
    fs::path projectFile_ = folder_ / "Work.1" / "Week1.pr2";

    void SetUp() override {
        WriteBytes(sources_.settings, "[LotteryParam]\r\nSelectedNumbers_1=1 5 \r\n");
        WriteBytes(sources_.tickets, "1k2k3ktw");
        WriteBytes(sources_.filters, kDatabaseBytes);
        WriteBytes(sources_.randomLines, "1 2 3\r\n");
        // SaveProject needs the project file's folder to exist already; FolderWhoseParentIsMissing
        // shows the error when it does not.
        fs::create_directory(projectFile_.parent_path());
    }
};

TEST_F(ProjectTest, SavedProjectPassesItsCheckWithEveryPartCopied) {
    SaveProject(sources_, projectFile_);
    // CheckProject throws on any missing or broken part, so reaching the next line means every
    // part passed.
    const ProjectParts parts = CheckProject(projectFile_);
    const fs::path folder = folder_ / "Work.1" / "Week1";
    EXPECT_EQ(parts.tickets, folder / "Tickets.Txt");
    // The .pr2 file itself is a byte-for-byte copy of the settings source.
    EXPECT_EQ(FileBytes(projectFile_), FileBytes(sources_.settings));
    EXPECT_EQ(FileBytes(parts.tickets), "1k2k3ktw");
    EXPECT_EQ(FileBytes(parts.filters), kDatabaseBytes);
    // randomLines is optional and is set here because its source file exists.
    ASSERT_TRUE(parts.randomLines);
    EXPECT_EQ(FileBytes(*parts.randomLines), "1 2 3\r\n");
}

TEST_F(ProjectTest, ResaveWithoutTicketsOrRandomLinesLeavesNothingOfTheOldSave) {
    SaveProject(sources_, projectFile_);
    fs::remove(sources_.tickets);
    fs::remove(sources_.randomLines);
    SaveProject(sources_, projectFile_);
    const ProjectParts parts = CheckProject(projectFile_);
    // A missing tickets source is saved as an empty tickets file, while a missing random-lines
    // source leaves no part at all. Neither part keeps the bytes of the first save.
    EXPECT_EQ(FileBytes(parts.tickets), "");
    EXPECT_FALSE(parts.randomLines);
}

// Every file of the saved project, with its bytes, and every entry of the two folders.
std::map<fs::path, std::string> ProjectOnDisk(const fs::path& projectFile) {
    // Lists only the direct entries of the project file's folder and of the project folder, not
    // deeper ones. Folders are marked "(folder)", so comparing two maps catches changed bytes,
    // stray work files and missing parts.
    std::map<fs::path, std::string> files;
    for (const fs::path& folder : {projectFile.parent_path(), ProjectFolder(projectFile)})
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path()] = entry.is_regular_file() ? FileBytes(entry.path()) : "(folder)";
    return files;
}

class ProjectResaveTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        SaveProject(sources_, projectFile_);
        // Recorded after the first save and before the sources change, so old_ is the whole old
        // project.
        old_ = ProjectOnDisk(projectFile_);
        // The next save: new settings and tickets, and filters larger than the others.
        WriteBytes(sources_.settings, "[LotteryParam]\r\nSelectedNumbers_1=2 \r\n");
        WriteBytes(sources_.tickets, "4k5k6ktw");
        // The filters grow past 64 KiB, while settings and tickets stay tiny. With the 16 KiB
        // limit below, only the third piece fails, after the first two were written.
        WriteBytes(sources_.filters, kDatabaseBytes + std::string(64 * 1024, 'f'));
    }
    std::map<fs::path, std::string> old_;
};

// A save whose filters cannot be written (the third piece, past a file-size limit) leaves the old
// settings and tickets too, and no work file.
TEST_F(ProjectResaveTest, AFailedPieceLeavesTheWholeOldProject) {
    LetWritesPastTheFileSizeLimitFail();
    // Each pair names a mode and tells whether work files are unnamed; the same check runs in both
    // modes.
    for (const auto& [modeName, unnamed] : kWorkFileModes) {
        SCOPED_TRACE(modeName);
        const WorkFileMode workFiles(unnamed);
        const FileSizeLimit limit(16 * 1024);
        EXPECT_EQ(tickets_test::MessageOf([&] { SaveProject(sources_, projectFile_); }),
                  CannotWriteMessage(ProjectFolder(projectFile_) / "Filters_Data.mdb"));
        // The whole tree equals old_: the settings and tickets pieces already written are undone,
        // and no work file stays in either folder.
        EXPECT_EQ(ProjectOnDisk(projectFile_), old_);
    }
}

// Runs a save in a child process that stops itself (SIGKILL or SIGSTOP) after the first durable
// step for which `stopHere` is true; returns the child's pid and whether it stopped before the save
// ended.
std::pair<pid_t, bool> SaveStoppedAt(const WorkingFiles& sources, const fs::path& projectFile,
                                     std::function<bool(ReplaceStep)> stopHere, int signal) {
    // The child runs the save and the parent only waits, so the parent's own state is never
    // touched by the stop.
    const pid_t child = ::fork();
    if (child == 0) {
        // The hook is set only in the child. Capturing by reference is fine, because SaveProject
        // runs inside this same frame.
        SetReplaceStepHook([&](ReplaceStep step, const fs::path&) {
            if (stopHere(step)) ::raise(signal);
        });
        SaveProject(sources, projectFile);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, signal == SIGSTOP ? WUNTRACED : 0);
    // With WUNTRACED, waitpid returns as soon as the child stops, so WIFSTOPPED tells if SIGSTOP
    // was raised. Without it, waitpid returns once the child is gone, and WIFSIGNALED tells if
    // SIGKILL was raised. A save that ends without reaching the step exits with 0 and gives false.
    return {child, signal == SIGSTOP ? WIFSTOPPED(status) : WIFSIGNALED(status)};
}

// Rebuilds a tree recorded by ProjectOnDisk after removing the project folder and file. std::map
// orders a folder's path before the paths inside it, so each folder is made before its files are
// written.
void PutBack(const std::map<fs::path, std::string>& project, const fs::path& projectFile) {
    fs::remove_all(ProjectFolder(projectFile));
    fs::remove(projectFile);
    for (const auto& [path, bytes] : project)
        if (bytes == "(folder)")
            fs::create_directory(path);
        else
            WriteBytes(path, bytes);
}

// A save killed after any of its durable steps is, by the next load of the project, the whole old
// project or the whole new one, with no file of the save left; the early kills leave the old one,
// the late ones the new one.
TEST_F(ProjectResaveTest, AKilledSaveIsWholeOldOrWholeNewAtTheNextLoad) {
    // saved is the tree of a complete save of the new sources: the "new" outcome.
    SaveProject(sources_, projectFile_);
    const auto saved = ProjectOnDisk(projectFile_);
    for (const auto& [modeName, unnamed] : kWorkFileModes) {
        SCOPED_TRACE(modeName);
        const WorkFileMode workFiles(unnamed);
        std::set<std::string> outcomes;
        bool killed = true;
        // Kills after step 1, then after step 2, and so on. It stops once a child ends its save
        // before reaching the chosen step; 200 only bounds the loop.
        for (int step = 1; killed && step < 200; ++step) {
            SCOPED_TRACE("killed after step " + std::to_string(step));
            PutBack(old_, projectFile_);
            // The mutable counter counts every step of any kind in the child's copy of the lambda.
            // Example: with step 3, the third reported step raises SIGKILL.
            killed = SaveStoppedAt(
                         sources_, projectFile_,
                         [step, steps = 0](ReplaceStep) mutable { return ++steps == step; }, SIGKILL)
                         .second;
            // The tree is compared after CheckProject, the next load, which is the point the
            // whole-old-or-whole-new rule is stated for.
            CheckProject(projectFile_);
            const auto after = ProjectOnDisk(projectFile_);
            // On the last pass the child was not killed, so after equals saved and "new" is
            // recorded.
            EXPECT_TRUE(after == old_ || after == saved);
            outcomes.insert(after == old_ ? "old" : "new");
        }
        EXPECT_FALSE(killed) << "the save ends within the steps tried";
        // Both outcomes must occur, so the steps tried reach past the point where the new project
        // takes over.
        EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
    }
}

// A save still running in another copy of the program is left alone: the load says so, and loads
// the project once that copy is gone.
TEST_F(ProjectResaveTest, ASaveRunningElsewhereIsLeftAlone) {
    // Stopped with some pieces replaced and others not.
    const auto [child, stopped] = SaveStoppedAt(
        sources_, projectFile_, [](ReplaceStep step) { return step == ReplaceStep::Renamed; }, SIGSTOP);
    // The stopped child is still alive in the middle of its save, so the load must see that a save
    // is running.
    ASSERT_TRUE(stopped);
    EXPECT_EQ(tickets_test::MessageOf([&] { CheckProject(projectFile_); }),
              "The project " + projectFile_.string() +
                  " is being saved by another copy of the program. Load it when the save has finished.");
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Once the child is gone, the same load succeeds and gives back the old project, like the
    // early kills of the test above.
    CheckProject(projectFile_);
    EXPECT_EQ(ProjectOnDisk(projectFile_), old_);
}

// The error names the project folder that could not be made, not the .pr2 file. Nothing is
// written, not even the settings file.
TEST_F(ProjectTest, FolderWhoseParentIsMissingIsReportedBeforeAnythingIsWritten) {
    const fs::path file = folder_ / "missing" / "Week1.pr2";
    try {
        SaveProject(sources_, file);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create:" + (folder_ / "missing" / "Week1").string() + " directory.");
    }
    EXPECT_FALSE(fs::exists(file));
}

// Each case starts from a fresh save, then breaks one part and expects CheckProject to throw that
// exact message.
TEST_F(ProjectTest, CheckRefusesAProjectWithAMissingOrBrokenPart) {
    const fs::path folder = ProjectFolder(projectFile_);
    const struct {
        const char* name;
        std::function<void()> breakIt;
        std::string message;
    } cases[] = {
        {"NoProjectFile", [&] { fs::remove(projectFile_); }, "Cannot find file:  " + projectFile_.string()},
        {"NotSettings", [&] { WriteBytes(projectFile_, "just text\r\n"); },
         "Not a project file:  " + projectFile_.string()},
        {"NoTickets", [&] { fs::remove(folder / "Tickets.Txt"); },
         "Cannot find file:  " + (folder / "Tickets.Txt").string()},
        {"NoFilters", [&] { fs::remove(folder / "Filters_Data.mdb"); },
         "Cannot find file:  " + (folder / "Filters_Data.mdb").string()},
        {"FiltersNotADatabase", [&] { WriteBytes(folder / "Filters_Data.mdb", "[LotteryParam]"); },
         "Not a filters database:  " + (folder / "Filters_Data.mdb").string()},
        {"TicketsAFolder",
         [&] {
             fs::remove(folder / "Tickets.Txt");
             // A folder under the tickets name counts as a missing file, not as a tickets part.
             fs::create_directory(folder / "Tickets.Txt");
         },
         "Cannot find file:  " + (folder / "Tickets.Txt").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes whatever the previous case broke, such as a folder named Tickets.Txt, before the
        // next save.
        fs::remove_all(folder);
        SaveProject(sources_, projectFile_);
        c.breakIt();
        try {
            CheckProject(projectFile_);
            // ADD_FAILURE lets the remaining cases run, where FAIL would return from the test.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The project's values overwrite the settings, matched by key with case ignored
// (selectednumbers_1). Keys absent from the project keep their old values. Keys known only to the
// template are taken too, while keys and sections that neither file knows are dropped.
TEST_F(ProjectTest, SettingsTakeOnlyTheKeysTheSettingsFileKnows) {
    const fs::path settings = folder_ / "settings.ini";
    const fs::path templateFile = folder_ / "template.ini";
    WriteBytes(settings,
               "[LotteryParam]\r\nSelectedNumbers_1=1 \r\nRightCountValue=AND\r\nDraingsIndex=3\r\n"
               "[Ramdom]\r\nCount=5\r\n");
    WriteBytes(templateFile, "[LotteryParam]\r\nBlog=https://a.example/blog\r\n");
    WriteBytes(projectFile_,
               "[LotteryParam]\r\nselectednumbers_1=7 8 \r\nRightCountValue=OR\r\nBlog=https://b.example/\r\n"
               "Injected=1\r\n[Ramdom]\r\nCount=9\r\n[Unknown]\r\nKey=x\r\n");
    // A single replacement passed to ReplaceFiles, which writes the merged settings over the
    // settings file.
    ReplaceFiles({ProjectSettingsReplacement(projectFile_, settings, templateFile)});
    const IniFile result(settings);
    EXPECT_EQ(result.ReadString("LotteryParam", "SelectedNumbers_1", ""), "7 8 ");
    EXPECT_EQ(result.ReadString("LotteryParam", "RightCountValue", ""), "OR");
    EXPECT_EQ(result.ReadString("LotteryParam", "DraingsIndex", ""), "3") << "absent from the project: kept";
    EXPECT_EQ(result.ReadString("LotteryParam", "Blog", ""), "https://b.example/") << "a template key";
    EXPECT_EQ(result.ReadString("Ramdom", "Count", ""), "9");
    EXPECT_FALSE(result.ValueExists("LotteryParam", "Injected"));
    EXPECT_FALSE(result.SectionExists("Unknown"));
    // Checks only names starting with "tmp"; the test folder otherwise holds just the files
    // written above.
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_FALSE(entry.path().filename().string().starts_with("tmp")) << "work file left behind";
}

// The replaced settings keep their permission bits, and a refused write reports the settings path
// and leaves the old value.
TEST_F(ProjectTest, SettingsKeepTheirModeAndAFailedWriteNamesThem) {
    const fs::path settings = sources_.settings;
    WriteBytes(settings, "[LotteryParam]\r\nRightCountValue=AND\r\n");
    // Mode 0600, chosen so a fresh file with default bits would differ.
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    WriteBytes(projectFile_, "[LotteryParam]\r\nRightCountValue=OR\r\n");
    // no_template.ini does not exist, so only the keys of the settings file itself are known.
    ReplaceFiles({ProjectSettingsReplacement(projectFile_, settings, folder_ / "no_template.ini")});
    EXPECT_EQ(IniFile(settings).ReadString("LotteryParam", "RightCountValue", ""), "OR");
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The project now says AND, so a write that got through would change the value.
    WriteBytes(projectFile_, "[LotteryParam]\r\nRightCountValue=AND\r\n");
    const auto entries = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    };
    const auto before = entries();
    {
        // While fullDisk lives, writes into folder_ are refused; it goes at the closing brace,
        // before the checks below.
        const tickets_test::WritesRefused fullDisk(folder_);
        EXPECT_EQ(tickets_test::MessageOf([&] {
                      ReplaceFiles(
                          {ProjectSettingsReplacement(projectFile_, settings, folder_ / "no_template.ini")});
                  }),
                  CannotWriteMessage(settings));
    }
    // The refused write left the value of the previous successful replacement.
    EXPECT_EQ(IniFile(settings).ReadString("LotteryParam", "RightCountValue", ""), "OR");
    // Compares the folder's entries before and after, so a work file left by the failed write
    // would show here.
    EXPECT_EQ(entries(), before) << "no work file is left";
}

}  // namespace
