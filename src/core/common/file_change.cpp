#include "core/common/file_change.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <list>
#include <ostream>
#include <random>
#include <string_view>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/common/work_file.h"

namespace fs = std::filesystem;
using namespace file_internals;

namespace {

const std::string kJournalHead = "file change 2\n";
const std::string kJournalEnd = "end\n";
const std::string kCommittedMark = "committed\n";
constexpr std::size_t kTokenLength = 16;
// Far more than any change the program makes needs: a larger file is no journal of ours.
constexpr std::size_t kJournalSizeLimit = 1 << 20;

struct ChangedFile {
    fs::path name;         // relative to the journal's folder
    fs::path target;       // the journal's folder / name
    bool replaced = true;  // false: removed
    bool oldExists = false;
    fs::path written;  // the new file, beside its target
    fs::path kept;     // the old file's second name while the change runs
    std::string errorMessage;
};

struct Change {
    std::string token;
    std::vector<ChangedFile> files;
    bool committedInJournal = false;
};

// Why a journal is not acted on; it is then set aside.
struct RefusedJournal {
    std::string why;
};

std::string NewToken() {
    std::random_device seed;
    std::mt19937_64 random((std::uint64_t{seed()} << 32) | seed());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (std::uint64_t value = random(); token.size() < kTokenLength; value >>= 4) token += kHex[value & 15];
    return token;
}

bool IsToken(std::string_view text) {
    return text.size() == kTokenLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The names a change gives its files are of a shape only the program makes, and they are named in
// the journal before they exist, so that settling the change removes every one of them.
void NameChangedFile(ChangedFile& file, const std::string& token, std::size_t index) {
    const std::string stem = ".change_" + token + "_" + std::to_string(index);
    const fs::path folder = FolderOf(file.target);
    if (file.replaced) file.written = folder / (stem + ".new");
    file.kept = folder / (stem + ".old");
}

// A name that stays in the folder it is taken from: relative, with no "." or ".." part.
bool StaysInItsFolder(const std::string& name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(),
                        [](const fs::path& part) { return part.empty() || part == "." || part == ".."; });
}

// Why `name` is not a file that the journal's kind of change may make in `base`; empty when it is.
// Every folder on the way must be a real folder, not a link that leads elsewhere.
std::string NameProblem(const ChangeJournal& journal, const fs::path& base, const std::string& name) {
    const std::string quoted = "\"" + QuotedText(name) + "\"";
    const fs::path path(name);
    if (!StaysInItsFolder(name) || !journal.mayChange(path))
        return "names " + quoted + ", a file this change does not make";
    fs::path folder = base;
    for (auto part = path.begin(); std::next(part) != path.end(); ++part) {
        folder /= *part;
        struct stat status {};
        if (::lstat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
            return "names " + quoted + ", whose folder is not a real folder";
    }
    return {};
}

// Whether there is an old file to keep; anything but a file or a link in a target's place (a
// folder, say) cannot be replaced, and the change stops before it starts.
bool OldFileExists(const ChangedFile& file) {
    struct stat status {};
    if (::lstat(file.target.c_str(), &status) != 0) {
        if (errno == ENOENT) return false;
        throw Exception(file.errorMessage);
    }
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) throw Exception(file.errorMessage);
    return true;
}

ChangedFile FileOfChange(const ChangeJournal& journal, const fs::path& target, bool replaced,
                         const std::string& errorMessage) {
    const fs::path base = FolderOf(journal.path);
    const std::string name = target.lexically_relative(base).string();
    if (const std::string problem = NameProblem(journal, base, name); !problem.empty())
        throw Exception("The change recorded in " + journal.path.string() + " " + problem + ".");
    return {name, base / name, replaced, false, {}, {}, errorMessage};
}

Change DescribeChange(const ChangeJournal& journal, const std::vector<FileReplacement>& files,
                      const std::vector<fs::path>& removals) {
    Change change{NewToken(), {}, false};
    for (const auto& file : files)
        change.files.push_back(FileOfChange(journal, file.target, true, file.errorMessage));
    for (const auto& path : removals)
        change.files.push_back(FileOfChange(journal, path, false, CannotWriteMessage(path)));
    for (std::size_t i = 0; i < change.files.size(); ++i) {
        ChangedFile& file = change.files[i];
        file.oldExists = OldFileExists(file);
        NameChangedFile(file, change.token, i);
    }
    return change;
}

// "<length>:<bytes>": a name may hold any byte but NUL, a line end too.
std::string JournalText(const Change& change) {
    std::string text = kJournalHead + "token " + change.token + "\n";
    for (const ChangedFile& file : change.files) {
        const std::string name = file.name.string();
        text += std::string(file.replaced ? "replace " : "remove ") + (file.oldExists ? "1 " : "0 ") +
                std::to_string(name.size()) + ":" + name + "\n";
    }
    return text + kJournalEnd;
}

class JournalReader {
public:
    JournalReader(std::string_view text, const ChangeJournal& journal) : text_(text), journal_(journal) {}

    Change Read() {
        Expect(kJournalHead);
        Expect("token ");
        Change change{Until('\n'), {}, false};
        if (!IsToken(change.token)) Fail();
        const fs::path base = FolderOf(journal_.path);
        while (!text_.starts_with(kJournalEnd)) {
            ChangedFile file;
            const std::string kind = Word();
            if (kind != "replace" && kind != "remove") Fail();
            file.replaced = kind == "replace";
            const std::string old = Word();
            if (old != "0" && old != "1") Fail();
            file.oldExists = old == "1";
            const std::size_t length = Number(Until(':'));
            if (length > text_.size()) Fail();
            const std::string name(text_.substr(0, length));
            text_.remove_prefix(length);
            Expect("\n");
            if (const std::string problem = NameProblem(journal_, base, name); !problem.empty())
                throw RefusedJournal{problem};
            file.name = name;
            file.target = base / file.name;
            if (std::any_of(change.files.begin(), change.files.end(),
                            [&](const ChangedFile& other) { return other.name == file.name; }))
                Fail();
            file.errorMessage = CannotWriteMessage(file.target);
            NameChangedFile(file, change.token, change.files.size());
            change.files.push_back(std::move(file));
        }
        text_.remove_prefix(kJournalEnd.size());
        // A mark cut short by a kill was never made; anything else there is no mark of ours.
        change.committedInJournal = text_ == kCommittedMark;
        if (!change.committedInJournal && !std::string_view(kCommittedMark).starts_with(text_)) Fail();
        return change;
    }

private:
    [[noreturn]] static void Fail() { throw RefusedJournal{"is not a record that this program writes"}; }
    void Expect(std::string_view expected) {
        if (!text_.starts_with(expected)) Fail();
        text_.remove_prefix(expected.size());
    }
    std::string Until(char end) {
        const std::size_t at = text_.find(end);
        if (at == std::string_view::npos || at == 0) Fail();
        std::string part(text_.substr(0, at));
        text_.remove_prefix(at + 1);
        return part;
    }
    std::string Word() { return Until(' '); }
    static std::size_t Number(const std::string& digits) {
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            Fail();
        return std::stoul(digits);
    }

    std::string_view text_;
    const ChangeJournal& journal_;
};

std::vector<fs::path> FoldersOf(const Change& change) {
    std::vector<fs::path> folders;
    for (const ChangedFile& file : change.files) {
        const fs::path folder = FolderOf(file.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

void SyncFolders(const Change& change) {
    for (const fs::path& folder : FoldersOf(change))
        if (SyncFolder(folder)) Report(ReplaceStep::FolderSynced, folder);
}

bool RemoveName(const fs::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool NameExists(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

[[noreturn]] void ThrowStillRunning(const fs::path& journal) {
    throw Exception("Another copy of the program is changing these files (" + journal.string() +
                    "). Try again when it has finished.");
}

// Written whole and synced before it has its name, and locked from before that: no moment exists at
// which the journal names a change that nobody runs and that is not whole.
std::unique_ptr<WorkFile> WriteJournal(const fs::path& journal, const std::string& text) {
    const fs::path folder = FolderOf(journal);
    auto file = std::make_unique<WorkFile>(folder, std::nullopt);
    if (file->fd() < 0 || !WriteThrough(file->fd(), [&text](std::ostream& out) { out << text; }) ||
        !file->MakeDurable(journal))
        throw Exception(CannotWriteMessage(journal));
    if (!file->NameAs(journal)) {
        if (errno == EEXIST) ThrowStillRunning(journal);
        throw Exception(CannotWriteMessage(journal));
    }
    Report(ReplaceStep::Recorded, journal);
    // The journal's name must be on the disk before any rename it is there to undo.
    if (SyncFolder(folder)) Report(ReplaceStep::FolderSynced, folder);
    return file;
}

void RemoveJournal(const fs::path& journal) {
    if (!RemoveName(journal)) return;
    SyncFolder(FolderOf(journal));
    Report(ReplaceStep::Settled, journal);
}

// The new file under the name the journal gave it, with the old file's permission bits.
void WriteNewFile(const FileReplacement& replacement, const ChangedFile& file) {
    const std::optional<mode_t> mode = ModeOf(replacement.target);
    const FileDescriptor fd(
        ::open(file.written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666)));
    if (fd.get() < 0 || (mode && ::fchmod(fd.get(), *mode) != 0) ||
        !WriteThrough(fd.get(), replacement.write) || ::fsync(fd.get()) != 0)
        throw Exception(file.errorMessage);
    Report(ReplaceStep::WorkFileSynced, file.target);
}

// A second name for every old file: the undo puts it back. A file that takes no new name (an
// immutable one) stops the change here, before anything was replaced.
void KeepOldFiles(const Change& change) {
    for (const ChangedFile& file : change.files) {
        if (!file.oldExists) continue;
        if (::link(file.target.c_str(), file.kept.c_str()) != 0) throw Exception(file.errorMessage);
        Report(ReplaceStep::OldFileKept, file.target);
    }
    SyncFolders(change);
}

void PutNewFilesInPlace(const Change& change) {
    for (const ChangedFile& file : change.files) {
        const bool done = file.replaced ? ::rename(file.written.c_str(), file.target.c_str()) == 0
                                        : RemoveName(file.target);
        if (!done) throw Exception(file.errorMessage);
        Report(ReplaceStep::Renamed, file.target);
    }
    SyncFolders(change);
}

void Commit(const Change& change, const WorkFile& journalFile, const fs::path& journal,
            const ChangeCommit& commit) {
    if (commit.make) {
        commit.make(change.token);
    } else {
        const auto written = ::write(journalFile.fd(), kCommittedMark.data(), kCommittedMark.size());
        if (written != static_cast<ssize_t>(kCommittedMark.size()) || ::fsync(journalFile.fd()) != 0)
            throw Exception(CannotWriteMessage(journal));
    }
    Report(ReplaceStep::Committed, journal);
}

// The kept old files go; a large one is let go of beside the caller. False when a name stays.
bool Finish(const Change& change) {
    bool clean = true;
    std::list<ReplacedFile> released;
    for (const ChangedFile& file : change.files) {
        if (file.replaced) clean = RemoveName(file.written) && clean;
        if (!file.oldExists) continue;
        released.emplace_back(file.kept);
        clean = RemoveName(file.kept) && clean;
    }
    SyncFolders(change);
    for (auto& file : released) file.ReleaseBeside();
    return clean;
}

// Every old file back under its name, every new one gone. It goes by what is on the disk, so it
// undoes a change stopped at any step.
void Undo(const Change& change) {
    for (const ChangedFile& file : change.files) {
        if (NameExists(file.kept)) {
            // Renaming a name over another name of the same file does nothing: the second name
            // is then removed on its own.
            if (::rename(file.kept.c_str(), file.target.c_str()) != 0 || !RemoveName(file.kept))
                throw Exception(file.errorMessage);
        } else if (!file.oldExists && file.replaced && !RemoveName(file.target)) {
            throw Exception(file.errorMessage);
        }
        if (file.replaced && !RemoveName(file.written)) throw Exception(file.errorMessage);
    }
    SyncFolders(change);
}

std::string ErrorText(int error) { return std::strerror(error); }

// The journal's bytes, up to just past the size no journal of ours reaches.
std::string ReadJournal(int fd) {
    std::string text(kJournalSizeLimit + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::pread(fd, text.data() + size, text.size() - size, static_cast<off_t>(size));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw RefusedJournal{"cannot be read (" + ErrorText(errno) + ")"};
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > kJournalSizeLimit) throw RefusedJournal{"is not a record that this program writes"};
    text.resize(size);
    return text;
}

// Gives a journal that is not acted on a name of its own, so that it neither blocks the next change
// nor is lost to the user; says which record it was, why, and where it is now.
std::string SetAside(const fs::path& journal, const std::string& why) {
    const std::string record = "The record of an interrupted change, " + journal.string() + ", " + why;
    for (int n = 1; n <= 100; ++n) {
        fs::path aside = journal;
        aside += n == 1 ? std::string(".set-aside") : ".set-aside-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(FolderOf(journal));
            return record + ". It was set aside as " + aside.filename().string() + "; nothing was changed.";
        }
        if (errno != EEXIST)
            throw Exception(record + ", and it cannot be set aside: " + ErrorText(errno) + ".");
    }
    throw Exception(record + ", and it cannot be set aside: too many records are set aside beside it.");
}

bool SameFile(int fd, const fs::path& path) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

ChangeNotUndone::ChangeNotUndone(const std::string& failure, const std::string& undoFailure)
    : Exception(failure + "\nThe old files could not all be put back yet (" + undoFailure +
                "); they are put back before these files are next used.") {}

std::string ReplaceFilesAsOneChange(const ChangeJournal& journal, const std::vector<FileReplacement>& files,
                                    const std::vector<fs::path>& removals, const ChangeCommit& commit) {
    const SettleResult earlier = SettleChange(journal, commit);
    if (earlier.state == Settled::StillRunning) ThrowStillRunning(journal.path);
    const Change change = DescribeChange(journal, files, removals);
    const auto journalFile = WriteJournal(journal.path, JournalText(change));
    try {
        for (std::size_t i = 0; i < files.size(); ++i) WriteNewFile(files[i], change.files[i]);
        SyncFolders(change);
        KeepOldFiles(change);
        PutNewFilesInPlace(change);
        Commit(change, *journalFile, journal.path, commit);
    } catch (const std::exception& failure) {
        try {
            Undo(change);
        } catch (const std::exception& undoFailure) {
            throw ChangeNotUndone(failure.what(), undoFailure.what());
        }
        RemoveJournal(journal.path);
        throw;
    }
    if (Finish(change)) RemoveJournal(journal.path);
    return earlier.setAside;
}

SettleResult SettleChange(const ChangeJournal& journal, const ChangeCommit& commit) {
    const fs::path& path = journal.path;
    // A journal killed before it had its name left at most a work file.
    RemoveStaleWorkFiles(FolderOf(path));
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        return {Settled::SetAside, SetAside(path, "cannot be read (" + ErrorText(errno) + ")")};
    }
    if (!S_ISREG(status.st_mode)) return {Settled::SetAside, SetAside(path, "is not a file")};
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    FileDescriptor fd(::open(path.c_str(), O_RDWR | kFlags));
    if (fd.get() < 0 && errno != ENOENT) fd.Reset(::open(path.c_str(), O_RDONLY | kFlags));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {};
        return {Settled::SetAside, SetAside(path, "cannot be read (" + ErrorText(errno) + ")")};
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return {Settled::StillRunning, {}};
    // The change may have ended, its journal gone, between the open and the lock.
    if (!SameFile(fd.get(), path)) return {};
    Change change;
    try {
        change = JournalReader(ReadJournal(fd.get()), journal).Read();
    } catch (const RefusedJournal& refused) {
        return {Settled::SetAside, SetAside(path, refused.why)};
    }
    const bool made = change.committedInJournal || (commit.wasMade && commit.wasMade(change.token));
    try {
        if (made && !Finish(change)) throw Exception("a kept old file cannot be removed");
        if (!made) Undo(change);
    } catch (const std::exception& e) {
        throw Exception("The change recorded in " + path.string() + " was interrupted and cannot be " +
                        (made ? "finished" : "undone") + ": " + e.what());
    }
    RemoveJournal(path);
    return {made ? Settled::Finished : Settled::Undone, {}};
}
