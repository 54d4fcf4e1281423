/*
 * Tests the common file layer. This covers IniFile reads and writes, drawing files with their date
 * keys, and ReplaceFile. ReplaceFile writes a new content to a work file, either named in the
 * folder or unnamed as WorkFileMode chooses, then syncs it, renames it over the target and syncs
 * the folder, reporting each ReplaceStep to a hook. The old file is released apart from the
 * caller, which SetReleaseHook can hold; WaitForReplacedFilesReleased and the disk-space check
 * wait for that release. Crash tests fork children that kill themselves at chosen moments, and
 * WriterLock stands for a live writer whose work file the clean-up of stale work files must keep.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/common/disk_space.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "core/common/project_file.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/drawings/drawing_history.h"
#include "core/drawings/drawings_download.h"
#include "core/filter_editing/condition_list_file.h"
#include "core/generation/numbers_file.h"
#include "test_folder.h"
#include "work_files.h"

namespace fs = std::filesystem;

namespace {

class TempFolder : public ::testing::Test {
protected:
    // Binary mode keeps "\r\n" and other bytes exactly as given.
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    TestFolder testFolder_{"core_test"};
    // Valid only because testFolder_ is declared, and so constructed, before dir_.
    fs::path dir_ = testFolder_.path();
};

using IniFileTest = TempFolder;

// Section and key names match with case ignored, and values keep their trailing blank. A value
// that is not an integer, like "abc", gives the default -1.
TEST_F(IniFileTest, KeysIgnoreCaseAndValuesStayVerbatim) {
    Write(dir_ / "a.ini", "[LotteryParam]\r\nSelectedNumbers_1=1 5 7 \r\nDraingsIndex=abc\r\n");
    IniFile ini(dir_ / "a.ini");
    EXPECT_EQ(ini.ReadString("lotteryparam", "SELECTEDNUMBERS_1", "?"), "1 5 7 ");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "DraingsIndex", -1), -1);
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Missing", 42), 42);
    EXPECT_EQ(ini.ReadString("Other", "x", "def"), "def");
}

// A second IniFile on the same path sees every write, so each write reaches the disk at once. A
// new section is added, the other sections stay, and an empty value counts as present: "" is read
// back instead of the default "x".
TEST_F(IniFileTest, WritesAreSavedAtOnceAndKeepOtherSections) {
    Write(dir_ / "b.ini", "[Ramdom]\nCount=3\n\n[LotteryParam]\nRun=0\n");
    IniFile ini(dir_ / "b.ini");
    ini.WriteString("LotteryParam", "SelectedNumbers_2", "");
    ini.WriteInteger("lotteryparam", "RUN", 0);
    ini.WriteString("GenActivePageIndex", "PageIndex", "2");
    ini.WriteString("Ramdom", "Count", "4 ");
    IniFile again(dir_ / "b.ini");
    EXPECT_EQ(again.ReadString("Ramdom", "Count", ""), "4 ");
    EXPECT_EQ(again.ReadString("LotteryParam", "SelectedNumbers_2", "x"), "");
    EXPECT_EQ(again.ReadInteger("GenActivePageIndex", "PageIndex", 0), 2);
    EXPECT_TRUE(again.ValueExists("LotteryParam", "Run"));
}

// The first three bytes are the UTF-8 byte-order mark. It is skipped when reading, so the section
// still matches, and it is kept at the start when the file is written back.
TEST_F(IniFileTest, ByteOrderMarkIsReadPastAndKept) {
    Write(dir_ / "bom.ini", "\xEF\xBB\xBF[LotteryParam]\r\nDraingsIndex=3\r\n");
    IniFile ini(dir_ / "bom.ini");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "DraingsIndex", -1), 3);
    ini.WriteInteger("LotteryParam", "iz_Count", 7);
    // The new key goes at the end of its section with the file's own "\r\n" line ending.
    EXPECT_EQ(ReadWholeFile(dir_ / "bom.ini"),
              "\xEF\xBB\xBF[LotteryParam]\r\nDraingsIndex=3\r\niz_Count=7\r\n");
}

// A missing file reads as empty, so defaults come back. A write into a folder that does not exist
// throws instead of making the folder.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndUnwritableFolderThrows) {
    IniFile ini(dir_ / "none.ini");
    EXPECT_EQ(ini.ReadInteger("PlayLottery", "Match", 4), 4);
    IniFile bad(dir_ / "no_such_folder" / "x.ini");
    EXPECT_THROW(bad.WriteString("a", "b", "c"), Exception);
}

using DrawingFileTest = TempFolder;

TEST_F(DrawingFileTest, KeysAndNumbersOfLines) {
    // Empty lines are no drawings; a drawing is read trimmed, as "Load Drawings" reads it.
    Write(dir_ / "d.dat",
          "1/1/2020 1 2 3 4\r\n\r\nnoblank\n  \n1/3/2020 9 8 7 6 \r\n1/4/2020 1 2 x 4\n"
          "1/5/2020 1 2 3 1-89220\n1/6/2020 9-1\n\n");
    // An optional: empty for a missing file (see below), otherwise one key per line that is not
    // blank once trimmed.
    const auto keys = LoadDrawingKeys(dir_ / "d.dat");
    ASSERT_TRUE(keys);
    // Blank lines, including "  ", are skipped. A key is the text before the first blank, so
    // "noblank" gives "". Six lines are kept, indexed 0 to 5.
    EXPECT_EQ(*keys,
              (std::vector<std::string>{"1/1/2020", "", "1/3/2020", "1/4/2020", "1/5/2020", "1/6/2020"}));
    const DrawingShape pick4{4, 0};
    // Index 2 is the third kept line, "1/3/2020 9 8 7 6 ". It is trimmed, so its four numbers are
    // read.
    EXPECT_EQ(LoadDrawnNumbers(dir_ / "d.dat", 2, pick4), (std::vector<int>{9, 8, 7, 6}));
    // Only a line the drawing-line rule takes gives numbers.
    for (const int index : {1, 3, 4, 5})
        EXPECT_FALSE(LoadDrawnNumbers(dir_ / "d.dat", index, pick4)) << index;
    EXPECT_FALSE(LoadDrawnNumbers(dir_ / "d.dat", 6, pick4));   // past the end
    EXPECT_FALSE(LoadDrawnNumbers(dir_ / "d.dat", -1, pick4));  // no selection
    EXPECT_FALSE(LoadDrawingKeys(dir_ / "missing.dat"));
}

// The date takes "/" or "-" and is read as month/day/year. With true, the date is taken from a
// whole drawing line; with false, a whole line is refused, and so is a month that is not a number.
TEST(GetWeekDayName, BothDateFormsAndWholeLines) {
    EXPECT_EQ(GetWeekDayName("1/1/2020", false), "Wednesday");
    EXPECT_EQ(GetWeekDayName("1-1-2020", false), "Wednesday");
    EXPECT_EQ(GetWeekDayName("1/1/2020 1 2 3 4", true), "Wednesday");
    EXPECT_EQ(GetWeekDayName("7/4/2015", false), "Saturday");
    EXPECT_EQ(GetWeekDayName("2/29/2024", false), "Thursday");
    EXPECT_THROW(GetWeekDayName("1/1/2020 1 2 3", false), Exception);
    EXPECT_THROW(GetWeekDayName("Jan/1/2020", false), Exception);
}

// Months must be 1-12, days must fit their month, years must be 1-9999, and February 29 is taken
// only in leap years: 1900 is not one, 2000 is. The largest int year is refused, not wrapped.
TEST(GetWeekDayName, DatesOutsideTheCalendarAreRefused) {
    for (const std::string key :
         {"12/31/2147483647", "2/29/2147483647", "13/1/2020", "0/1/2020", "1/32/2020", "1/0/2020", "1/1/0",
          "1/1/10000", "2/30/2024", "4/31/2025", "2-29-2025", "2/29/1900"}) {
        SCOPED_TRACE(key);
        try {
            GetWeekDayName(key, false);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "'" + key + "' is not a valid date");
        }
    }
    // The two ends of the year range and a leap day that is taken.
    EXPECT_EQ(GetWeekDayName("12/31/9999", false), "Friday");
    EXPECT_EQ(GetWeekDayName("1/1/1", false), "Monday");
    EXPECT_EQ(GetWeekDayName("2-29-2000", false), "Tuesday");
}

// Every month's last day, told by the standard calendar, is a date; the day after it is not.
TEST(DrawingKeys, EveryMonthEndsOnItsLastDay) {
    using namespace std::chrono;
    // 2024 and 2000 are leap years, 2023 and 1900 are not, so February is checked in both kinds,
    // including the century rule.
    for (const int y : {2023, 2024, 1900, 2000}) {
        for (unsigned m = 1; m <= 12; ++m) {
            // std::chrono finds the month's last day, for example 29 for February 2024.
            // "2/29/2024" must pass and "2/30/2024" must fail.
            const unsigned last =
                static_cast<unsigned>(year_month_day_last(year(y), month_day_last(month(m))).day());
            const std::string monthAndYear = std::to_string(m) + "/%/" + std::to_string(y);
            for (const unsigned day : {last, last + 1}) {
                std::string key = monthAndYear;
                // Puts the day into the "%" placeholder of month/%/year.
                key.replace(key.find('%'), 1, std::to_string(day));
                SCOPED_TRACE(key);
                // An empty problem means the line is taken. Its message says "not a date", while
                // GetWeekDayName says "not a valid date".
                const std::string problem = DrawingLineProblem(key + " 1 2 3", {3, 0});
                EXPECT_EQ(problem, day == last ? "" : "'" + key + "' is not a date");
                if (day == last)
                    EXPECT_NO_THROW(GetWeekDayName(key, false));
                else
                    EXPECT_THROW(GetWeekDayName(key, false), Exception);
            }
        }
    }
}

TEST_F(TempFolder, ReplaceFileLeavesTargetIntactOnFailure) {
    Write(dir_ / "t.txt", "original");
    for (const auto& [modeName, unnamed] : kWorkFileModes) {
        SCOPED_TRACE(modeName);
        const WorkFileMode workFiles(unnamed);
        // The writer flushes some bytes and then throws. The exception must reach the caller in
        // both modes.
        EXPECT_THROW(ReplaceFile(dir_ / "t.txt",
                                 [](std::ostream& out) {
                                     out << "partial" << std::flush;
                                     throw Exception("boom");
                                 }),
                     Exception);
        EXPECT_EQ(ReadWholeFile(dir_ / "t.txt"), "original");
        // Only t.txt is in the folder, so the work file of the failed write was removed as well.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    }
    CopyFileReplacing(dir_ / "t.txt", dir_ / "copy.txt");
    EXPECT_EQ(ReadWholeFile(dir_ / "copy.txt"), "original");
    // "\r\n", "\r" and "\n" each end a line, the empty line between two "\n" is kept, and a last
    // line without an ending still counts.
    EXPECT_EQ(SplitLines("a\r\nb\rc\n\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

// The permission bits of the file ReplaceFile is writing for `target` in `folder`: one named
// there, or an unnamed one among the files this process holds open.
std::optional<fs::perms> WorkFilePermissions(const fs::path& folder, const fs::path& target) {
    // Apart from the target, the only entry possible in the folder is the named work file.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != target) return entry.status().permissions();
    // Each link in /proc/self/fd names the file an open descriptor refers to. A file in folder
    // that is not the target is taken as the unnamed work file.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path open = fs::read_symlink(entry.path(), ec);
        if (!ec && open.parent_path() == folder && open != target)
            return fs::status(entry.path()).permissions();
    }
    return std::nullopt;
}

TEST_F(TempFolder, WorkFileHasTheTargetsModeBeforeAnythingIsWritten) {
    using fs::perms;
    for (const auto& [modeName, unnamed] : kWorkFileModes) {
        const WorkFileMode workFiles(unnamed);
        // owner_all | group_all | others_read: wider than the usual mask of new files lets through.
        for (const perms mode :
             {perms::owner_read | perms::owner_write, perms::owner_read | perms::group_read,
              perms::owner_read, perms::owner_all | perms::group_all | perms::others_read}) {
            // perms is cast to int only so the trace can print the mode.
            SCOPED_TRACE(std::string(modeName) + " " + std::to_string(static_cast<int>(mode)));
            const fs::path target = dir_ / "target.ini";
            Write(target, "old");
            // Set after Write, because creating the file applies the process's usual mask of new
            // files.
            fs::permissions(target, mode);
            std::optional<perms> workFileMode;
            ReplaceFile(target, [&](std::ostream& out) {
                // Read inside the writer, so the mode is checked before any content is written,
                // not only after the rename.
                workFileMode = WorkFilePermissions(dir_, target);
                out << "new";
            });
            EXPECT_EQ(workFileMode, mode);
            EXPECT_EQ(fs::status(target).permissions(), mode);
            EXPECT_EQ(ReadWholeFile(target), "new");
            fs::remove(target);
        }
    }
}

// A power cut finds the old file or the whole new one only when the work file is on the disk
// before it takes the target's name, and the renamed folder entry after.
TEST_F(TempFolder, ReplacementSyncsTheWorkFileThenRenamesThenSyncsTheFolder) {
    const fs::path target = dir_ / "t.txt";
    for (const auto& [modeName, unnamed] : kWorkFileModes) {
        SCOPED_TRACE(modeName);
        const WorkFileMode workFiles(unnamed);
        std::vector<std::pair<ReplaceStep, fs::path>> steps;
        // Records every step with the path it reports: the target for the first two steps, the
        // folder for the last.
        SetReplaceStepHook([&](ReplaceStep step, const fs::path& path) { steps.emplace_back(step, path); });
        ReplaceFileWithText(target, "new");
        const std::vector<std::pair<ReplaceStep, fs::path>> expected = {{ReplaceStep::WorkFileSynced, target},
                                                                        {ReplaceStep::Renamed, target},
                                                                        {ReplaceStep::FolderSynced, dir_}};
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(ReadWholeFile(target), "new");
    }
}

// The files of `folder` this process holds open, the replaced ones ("... (deleted)") included.
std::vector<fs::path> OpenFilesIn(const fs::path& folder) {
    std::vector<fs::path> open;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path file = fs::read_symlink(entry.path(), ec);
        // A replaced file still open shows with the " (deleted)" suffix on its name, but its
        // parent folder is still folder, so it counts.
        if (!ec && file.parent_path() == folder) open.push_back(file);
    }
    return open;
}

// A large replaced file is let go of beside the caller; once released nothing holds it.
TEST_F(TempFolder, AReplacedFileIsReleasedWhateverItsSize) {
    const fs::path target = dir_ / "Tickets.Txt";
    // 3 bytes, and 4 MiB (4 << 20). After WaitForReplacedFilesReleased, no descriptor of this
    // process points into the folder in either case.
    for (const std::size_t oldSize : {std::size_t{3}, std::size_t{4} << 20}) {
        SCOPED_TRACE(oldSize);
        Write(target, std::string(oldSize, 'x'));
        ReplaceFileWithText(target, "new");
        WaitForReplacedFilesReleased();
        EXPECT_EQ(OpenFilesIn(dir_), std::vector<fs::path>{});
        EXPECT_EQ(ReadWholeFile(target), "new");
    }
}

// While alive, the release of every replaced file waits on its thread until LetGo.
class HeldRelease {
public:
    HeldRelease() {
        // The shared future is copied into the hook, so every release thread can wait on it until
        // set_value.
        SetReleaseHook([held = letGo_.get_future().share()] { held.wait(); });
    }
    ~HeldRelease() {
        // Letting go first is needed: waiting for the releases while they are held would never
        // return.
        LetGo();
        SetReleaseHook({});
        // No release thread outlives this object or the hook it set.
        WaitForReplacedFilesReleased();
    }
    HeldRelease(const HeldRelease&) = delete;
    HeldRelease& operator=(const HeldRelease&) = delete;
    void LetGo() {
        // released_ keeps set_value from being called twice, which std::promise would refuse by
        // throwing.
        if (!released_) letGo_.set_value();
        released_ = true;
    }

private:
    std::promise<void> letGo_;
    bool released_ = false;
};

// Only the release thread closes the old file: while it is held the file stays open, and the
// descriptors opened meanwhile (one of which would take a number closed early) outlive the release.
TEST_F(TempFolder, TheReplacedFileIsClosedByItsReleaseAlone) {
    const fs::path target = dir_ / "Tickets.Txt";
    Write(target, std::string(std::size_t{4} << 20, 'x'));
    HeldRelease release;
    ReplaceFileWithText(target, "new");
    // The one open file is the old Tickets.Txt, held by its release.
    EXPECT_EQ(OpenFilesIn(dir_).size(), 1u) << "the old file is held open until its release";
    std::vector<int> opened;
    // Eight new descriptors. If the release closed a descriptor number other than its own, one of
    // these could have taken that number and would be closed by it.
    for (int i = 0; i < 8; ++i) opened.push_back(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    release.LetGo();
    WaitForReplacedFilesReleased();
    for (const int fd : opened) {
        char byte = 0;
        // pread fails on a descriptor that was closed, so a 1 here means each one is still open.
        EXPECT_EQ(::pread(fd, &byte, 1, 0), 1) << "descriptor " << fd << " was closed by the release";
        ::close(fd);
    }
}

// The blocks of a replaced file count as free only once it is released, so the check waits for it.
// The release is held until the check is seen waiting: a check that does not wait answers first.
TEST_F(TempFolder, DiskSpaceCheckWaitsForTheReleaseOfReplacedFiles) {
    const fs::path target = dir_ / "Tickets.Txt";
    Write(target, std::string(std::size_t{4} << 20, 'x'));
    std::promise<void> checkWaits;
    std::once_flag seenWaiting;
    std::atomic<bool> released{false};
    // call_once fulfils checkWaits only the first time the check reports waiting, because the wait
    // hook may run more than once.
    SetReleaseWaitHook([&] { std::call_once(seenWaiting, [&] { checkWaits.set_value(); }); });
    // The release waits, for at most 10 seconds, until the check is seen waiting, and then marks
    // released. A check that does not wait answers first and gets false.
    SetReleaseHook([&, waiting = checkWaits.get_future().share()] {
        waiting.wait_for(std::chrono::seconds(10));
        released = true;
    });
    ReplaceFileWithText(target, "new");
    auto check = std::async(std::launch::async, [&] {
        RequireDiskSpace(target, SaturatingCount(1));
        return released.load();
    });
    EXPECT_TRUE(check.get()) << "the check answered before the replaced file was released";
    // Unhook, then wait, so no release thread still uses released or checkWaits once they go out
    // of scope.
    SetReleaseHook({});
    WaitForReplacedFilesReleased();
    SetReleaseWaitHook({});
}

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A writer killed at any moment leaves the old file whole and no work file: an unnamed one is
// never seen, and a named one goes with the next write in that folder.
TEST_F(TempFolder, KilledReplacementLeavesNoWorkFileBehind) {
    const fs::path target = dir_ / "project.pr2";
    enum class Moment { MidWrite, WorkFileSynced };
    for (const auto& [modeName, unnamed] : kWorkFileModes) {
        for (const Moment moment : {Moment::MidWrite, Moment::WorkFileSynced}) {
            SCOPED_TRACE(std::string(modeName) +
                         (moment == Moment::MidWrite ? ", mid-write" : ", after sync"));
            // Set inside the loop, so each mode and moment gets its own WorkFileMode.
            const WorkFileMode workFiles(unnamed);
            Write(target, "old");
            const pid_t child = ::fork();
            // fork returns -1 when it fails.
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (moment == Moment::WorkFileSynced)
                    SetReplaceStepHook([](ReplaceStep step, const fs::path&) {
                        if (step == ReplaceStep::WorkFileSynced) ::raise(SIGKILL);
                    });
                ReplaceFile(target, [&](std::ostream& out) {
                    // 1 MiB (1 << 20) is flushed, so the work file holds bytes before the kill.
                    out << std::string(1 << 20, 'x') << std::flush;
                    if (moment == Moment::MidWrite) ::raise(SIGKILL);
                    out << "end";
                });
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // The child must have died by SIGKILL: if it had exited with 0, the replacement would
            // have finished.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            EXPECT_EQ(ReadWholeFile(target), "old");
            // An unnamed work file leaves no entry. A named one stays beside the target until the
            // next write in the folder.
            EXPECT_EQ(Entries(dir_).size(), unnamed ? 1u : 2u)
                << "a named work file stays until the next write";

            // This write's clean-up removes the named leftover, whose writer is dead.
            ReplaceFileWithText(dir_ / "next.txt", "next");
            EXPECT_EQ(Entries(dir_), (std::set<std::string>{"next.txt", "project.pr2"}));
            // Each iteration starts from project.pr2 alone.
            fs::remove(dir_ / "next.txt");
        }
    }
}

// A writer in another pid space or on another machine: the pid in its file's name is no process
// here, yet it holds its lock. Its file stays until the lock is free, then the next write there
// removes it; the same holds for the names earlier versions wrote.
TEST_F(TempFolder, AWorkFileGoesOnlyOnceItsWritersLockIsFree) {
    // A forked child that has been reaped gives a pid that no running process has.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const fs::path data = dir_ / "Data";
    fs::create_directory(data);
    // The names are the forms the clean-up knows. The first carries that dead pid, so its file can
    // be kept only by its lock.
    const std::set<std::string> workFiles{".replace_" + std::to_string(gone) + "_5_6.tmp",
                                          ".replace_12_34.tmp", "tmp_12_34.tmp"};
    std::vector<std::unique_ptr<WriterLock>> locks;
    for (const auto& name : workFiles) {
        Write(data / name, "live");
        locks.push_back(std::make_unique<WriterLock>(data / name));
    }
    ReplaceFileWithText(data / "next.txt", "next");
    // The count of files removed is 0, because every file is still locked.
    EXPECT_EQ(RemoveStaleWorkFilesWithSubfolders(dir_), 0);
    auto expected = workFiles;
    expected.insert("next.txt");
    EXPECT_EQ(Entries(data), expected);

    locks.clear();
    ReplaceFileWithText(data / "next.txt", "again");
    // Once the locks are free, the write in Data removes both ".replace_" names but leaves
    // "tmp_12_34.tmp".
    EXPECT_EQ(Entries(data), (std::set<std::string>{"next.txt", "tmp_12_34.tmp"}));
    // The sweep from dir_ reaches the Data subfolder and removes the last name: one file.
    EXPECT_EQ(RemoveStaleWorkFilesWithSubfolders(dir_), 1);
    EXPECT_EQ(Entries(data), std::set<std::string>{"next.txt"});
}

// The clean-up locks a stale work file and, before it removes the name, a live writer's file takes
// that name (the stale one renamed away): the live file stays.
TEST_F(TempFolder, TheCleanUpRemovesOnlyTheFileItLocked) {
    const fs::path stale = dir_ / ".replace_12_34.tmp";
    Write(stale, "stale");
    std::unique_ptr<WriterLock> liveWriter;
    // Runs after the clean-up has locked the stale file. The hook moves that file to another name,
    // writes a new file under the old name and locks it the way a live writer would.
    SetCleanupLockHook([&](const fs::path& locked) {
        fs::rename(locked, dir_ / "renamed away");
        Write(locked, "live");
        liveWriter = std::make_unique<WriterLock>(locked);
    });
    // Unhook clears the hook when the scope ends, even when an ASSERT returns early.
    struct Unhook {
        ~Unhook() { SetCleanupLockHook({}); }
    } unhook;
    // The clean-up must find that the name now refers to a file it did not lock and keep it, so 0
    // files are removed.
    EXPECT_EQ(RemoveStaleWorkFiles(dir_), 0);
    ASSERT_TRUE(fs::exists(stale)) << "the live writer's file was removed";
    EXPECT_EQ(ReadWholeFile(stale), "live");
}

// A work file written by its name (a download's body, a print) stays through the clean-up of
// every write in its folder and goes with its holder.
TEST_F(TempFolder, AHeldWorkFileStaysUntilItsHolderGoes) {
    fs::path body;
    {
        // HeldWorkFile gives a path in dir_ to write by name. The clean-up run by
        // ReplaceFileWithText keeps that file while the holder lives.
        const HeldWorkFile held(dir_);
        body = held.path();
        Write(body, "half a download");
        ReplaceFileWithText(dir_ / "next.txt", "next");
        EXPECT_EQ(ReadWholeFile(body), "half a download");
    }
    // When the holder goes, its file goes too; only next.txt is left.
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"next.txt"});
}

TEST_F(TempFolder, FoldersToWriteIntoAreMadeOrRefusedNamingThem) {
    // Missing folders are made down to Drawings, and the writability probe leaves no file behind.
    RequireWritableFolder(dir_ / "Data" / "Drawings");
    EXPECT_TRUE(fs::is_directory(dir_ / "Data" / "Drawings"));
    EXPECT_EQ(Entries(dir_ / "Data" / "Drawings"), std::set<std::string>{}) << "the probe leaves nothing";
    Write(dir_ / "file", "mine");
    // A file at the path itself gets its own message. A path below a file gets the system's "Not a
    // directory". Either way the file stays as it was.
    for (const auto& [folder, expected] : std::vector<std::pair<fs::path, std::string>>{
             {dir_ / "file", "Cannot create the folder " + (dir_ / "file").string() +
                                 ": a file of that name is in the way."},
             {dir_ / "file" / "Data",
              "Cannot create the folder " + (dir_ / "file" / "Data").string() + ": Not a directory."}}) {
        try {
            RequireWritableFolder(folder);
            ADD_FAILURE() << "no error for " << folder;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
    EXPECT_EQ(ReadWholeFile(dir_ / "file"), "mine");
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    // Numbers joined by single blanks: {1, 2, 3} gives "1 2 3".
    for (const int n : numbers) text += (text.empty() ? "" : " ") + IntToStr(n);
    return text;
}

// Files that an editor saved with a UTF-8 byte-order mark read as the same files without it.
TEST_F(TempFolder, EveryReaderOfAHandedOverFileReadsPastAByteOrderMark) {
    const DrawingShape pick4{4, 1};
    const std::string drawings = "1/1/2020 1 2 3 4\r\n1/2/2020 5 6 7 8\r\n";
    const fs::path project = dir_ / "project.pr2";
    Write(project, "[LotteryParam]\r\nRightCountValue=OR\r\n");
    const struct {
        const char* name;
        std::string content;
        std::function<std::string(const fs::path&)> read;
        std::string expected;
    } readers[] = {
        {"Settings", "[LotteryParam]\r\nDraingsIndex=3\r\n",
         [](const fs::path& f) { return IniFile(f).ReadString("LotteryParam", "DraingsIndex", "none"); },
         "3"},
        {"ProjectLoadOverSettings", "[LotteryParam]\r\nRightCountValue=AND\r\n",
         [&](const fs::path& f) {
             // The handed-over file is the settings being replaced. The settings key must be found
             // despite the mark, so the project's OR is taken.
             ReplaceFiles({ProjectSettingsReplacement(project, f, dir_ / "no_template.ini")});
             return IniFile(f).ReadString("LotteryParam", "RightCountValue", "");
         },
         "OR"},
        {"ProjectLoadOverTemplate", "[LotteryParam]\r\nRightCountValue=AND\r\n",
         [&](const fs::path& f) {
             const fs::path settings = dir_ / "Current_Set.ini";
             // With no settings file, only the template, which is the handed-over file, tells
             // which keys are known.
             fs::remove(settings);
             ReplaceFiles({ProjectSettingsReplacement(project, settings, f)});
             return IniFile(settings).ReadString("LotteryParam", "RightCountValue", "");
         },
         "OR"},
        {"NumbersFile", "1 2 3 \r\n4 \r\n\r\n\r\n",
         [](const fs::path& f) {
             const auto lists = LoadNumbersFile(f);
             // The first two lists, one per line: "1 2 3" and "4".
             return Joined(lists[0]) + "|" + Joined(lists[1]);
         },
         "1 2 3|4"},
        {"DrawingFile", drawings, [](const fs::path& f) { return LoadDrawingKeys(f).value().front(); },
         "1/1/2020"},
        {"DrawingImport", drawings, [&](const fs::path& f) { return ReadImportDrawings(f, pick4).front(); },
         "1/1/2020 1 2 3 4"},
        {"DownloadCheck", drawings,
         [&](const fs::path& f) { return CheckDownloadedDrawings(f, pick4, 0).front(); }, "1/1/2020 1 2 3 4"},
        {"ConditionListFile", "1 2\r\n1AND\r\nOdd[1 2 ][0-1]\r\n",
         [](const fs::path& f) {
             // Reads the positions and the logical condition of the handed-over file in the form
             // with a logical condition.
             const auto list = LoadConditionListFile(f, ConditionListForm::WithLogicalCondition, 4);
             return Joined(list.positions) + "|" + list.logicalCondition;
         },
         "1 2|AND"},
    };
    for (const auto& reader : readers) {
        for (const bool mark : {false, true}) {
            SCOPED_TRACE(std::string(reader.name) + (mark ? " with the mark" : " without it"));
            const fs::path file = dir_ / "handed_over.txt";
            // Each reader runs once on the content alone and once with kByteOrderMark in front;
            // both runs must give the same result.
            Write(file, (mark ? std::string(kByteOrderMark) : std::string()) + reader.content);
            try {
                EXPECT_EQ(reader.read(file), reader.expected);
            } catch (const std::exception& e) {
                // An exception becomes a failure of this reader, so the other readers still run.
                ADD_FAILURE() << e.what();
            }
        }
    }
}

}  // namespace
