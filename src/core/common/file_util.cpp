#include "core/common/file_util.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <streambuf>
#include <system_error>
#include <thread>
#include <utility>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/common/work_file.h"

namespace fs = std::filesystem;

namespace {

// Work files are ".replace_<process id>_<random>_<counter>.tmp". Whether their writer lives is told
// by its lock alone; the process id stays in the name because copies of earlier versions, which
// may run beside this one, keep a file whose named process runs. Earlier versions wrote
// ".replace_<n>_<n>.tmp", and their project loads "tmp_<n>_<n>.tmp".
const std::string kWorkFileStem = ".replace";
const std::regex kWorkFileName(R"(\.replace_[0-9]+_[0-9]+(_[0-9]+)?\.tmp)");
const std::regex kOldProjectWorkFileName(R"(tmp_[0-9]+_[0-9]+\.tmp)");

std::atomic<bool> g_unnamedWorkFilesAllowed{true};

std::function<void()>& ReleaseHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& ReleaseWaitHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void(const fs::path&)>& CleanupLockHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

std::function<void(ReplaceStep, const fs::path&)>& ReplaceStepHook() {
    static std::function<void(ReplaceStep, const fs::path&)> hook;
    return hook;
}

std::function<void(const fs::path&)>& AfterBlockReadHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

[[noreturn]] void ThrowNotRegular(const fs::path& path) {
    throw Exception("'" + path.string() + "' is not a regular file.");
}

[[noreturn]] void ThrowChangedWhileRead(const fs::path& path) {
    throw Exception("The file " + path.string() + " was changed by another program while it was read.");
}

bool SameContentState(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// An output stream buffer over a file descriptor: a failed write (a full disk, for one)
// makes the stream bad.
class FileDescriptorBuffer : public std::streambuf {
public:
    explicit FileDescriptorBuffer(int fd)
        : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(kFileBlockSize)) {
        ResetBuffer();
    }

protected:
    int_type overflow(int_type ch) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (count < epptr() - pptr()) {
            std::memcpy(pptr(), data, static_cast<std::size_t>(count));
            pbump(static_cast<int>(count));
            return count;
        }
        // A block larger than the room left goes straight to the file.
        return Drain() && WriteAll(data, count) ? count : 0;
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    void ResetBuffer() { setp(buffer_.get(), buffer_.get() + kFileBlockSize); }

    bool Drain() {
        if (!WriteAll(pbase(), pptr() - pbase())) return false;
        ResetBuffer();
        return true;
    }

    bool WriteAll(const char* data, std::streamsize count) {
        while (count > 0) {
            const ssize_t done = ::write(fd_, data, static_cast<std::size_t>(count));
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) return false;
            data += done;
            count -= done;
        }
        return true;
    }

    int fd_;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace

namespace file_internals {

void Report(ReplaceStep step, const fs::path& path) {
    if (ReplaceStepHook()) ReplaceStepHook()(step, path);
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool WriteThrough(int fd, const std::function<void(std::ostream&)>& write) {
    FileDescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    write(out);
    out.flush();
    return static_cast<bool>(out);
}

bool SyncFolder(const fs::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// The permission bits of the file being replaced, so a read-only ticket file stays read-only
// and a private file stays private.
std::optional<mode_t> ModeOf(const fs::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 07777;
}

}  // namespace file_internals

using namespace file_internals;

namespace {

// Naming an unnamed file goes through /proc; without it every work file is named from the start.
bool UnnamedWorkFilesPossible() {
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return g_unnamedWorkFilesAllowed && procMounted;
}

// The writer of a named work file holds an exclusive lock on it for as long as it lives; the kernel
// drops the lock when the process ends. Every copy of the program sees the lock, whatever pid
// space or machine it runs in. Without locks (a file system that has none) the file is written
// unlocked, and no clean-up can remove it.
void TakeWriterLock(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

bool HasNoName(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_nlink == 0;
}

}  // namespace

// A work file's mode is set before anything is written (the mask of open() alone could drop bits
// of it); a new target gets the default mode. A work file that was not renamed over its target is
// removed.
WorkFile::WorkFile(fs::path folder, std::optional<mode_t> mode, Naming naming) : folder_(std::move(folder)) {
    if (naming == Naming::UnnamedWherePossible && UnnamedWorkFilesPossible() &&
        Open(folder_, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) && fd_.get() >= 0)
        TakeWriterLock(fd_.get());
    while (fd_.get() < 0) {
        fs::path path = WorkFilePath(folder_);
        const bool created = Open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (created) name_ = std::move(path);
        if (created && fd_.get() >= 0) {
            TakeWriterLock(fd_.get());
            // A clean-up that took the lock first has removed the file: take another name.
            if (HasNoName(fd_.get())) {
                fd_.Close();
                name_.clear();
                continue;
            }
        }
        if (created || error_ != EEXIST) break;
    }
}

WorkFile::~WorkFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
    fd_.Close();
}

bool WorkFile::MakeDurable(const fs::path& target) {
    if (::fsync(fd_.get()) != 0) return false;
    Report(ReplaceStep::WorkFileSynced, target);
    return !name_.empty() || Link();
}

// The lock is held until the file has its new name, so no clean-up removes it on the way.
bool WorkFile::RenameOver(const fs::path& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    Report(ReplaceStep::Renamed, target);
    // The data were synced; what close() could still report changes nothing.
    fd_.Close();
    return true;
}

bool WorkFile::NameAs(const fs::path& path) {
    if (::link(name_.c_str(), path.c_str()) != 0) return false;
    ::unlink(name_.c_str());
    name_.clear();
    return true;
}

// True when open() made the file, even if its mode could not be set.
bool WorkFile::Open(const fs::path& path, int flags, std::optional<mode_t> mode) {
    fd_.Reset(::open(path.c_str(), flags, mode.value_or(0666)));
    if (fd_.get() < 0) {
        error_ = errno;
        return false;
    }
    error_ = 0;
    if (mode && ::fchmod(fd_.get(), *mode) != 0) {
        error_ = errno;
        fd_.Close();
    }
    return true;
}

// A name for the unnamed file, under which it is renamed at once.
bool WorkFile::Link() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    for (;;) {
        fs::path path = WorkFilePath(folder_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = std::move(path);
            return true;
        }
        if (errno != EEXIST) return false;
    }
}

namespace {

// Releases of replaced files still running beside the program.
std::atomic<int> g_releasesRunning{0};

// Freeing a large file's cached pages and blocks takes the kernel about a quarter of a millisecond
// per megabyte, and happens when its last descriptor closes: holding one across the rename lets
// that close run on a thread of its own once the new file is in place, instead of inside the
// user's command.
constexpr off_t kReleasedBeside = off_t{1} << 20;

}  // namespace

ReplacedFile::ReplacedFile(const fs::path& target) {
    // O_NOFOLLOW: a rename over a link drops the link, not the file it names.
    fd_.Reset(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {};
    if (fd_.get() >= 0 &&
        (::fstat(fd_.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < kReleasedBeside))
        fd_.Close();
}

// After the rename: the last close of the old file, on a thread that nothing waits for.
void ReplacedFile::ReleaseBeside() {
    if (fd_.get() < 0) return;
    const int fd = fd_.get();
    g_releasesRunning.fetch_add(1);
    try {
        std::thread([fd, hook = ReleaseHook()] {
            if (hook) hook();
            ::close(fd);
            g_releasesRunning.fetch_sub(1);
            g_releasesRunning.notify_all();
        }).detach();
        fd_.Release();
    } catch (const std::system_error&) {
        g_releasesRunning.fetch_sub(1);
        fd_.Close();  // no thread to be had: close it here
    }
}

namespace {

// A file of the shape of a work file: one of this version's or of an earlier one's.
bool IsWorkFileName(const std::string& name, bool withProjectLeftovers) {
    if (name.starts_with(".replace_")) return std::regex_match(name, kWorkFileName);
    return withProjectLeftovers && name.starts_with("tmp_") &&
           std::regex_match(name, kOldProjectWorkFileName);
}

// Removes the work file at `path` when no live writer holds its lock. The lock is held across the
// removal, so a writer that locks its new file after this finds it gone and takes another name.
bool RemoveIfWriterIsGone(const fs::path& path) {
    // Some file systems (NFS) grant an exclusive lock only on a file open for writing.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    FileDescriptor fd(::open(path.c_str(), O_RDWR | kFlags));
    if (fd.get() < 0) fd.Reset(::open(path.c_str(), O_RDONLY | kFlags));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
    if (CleanupLockHook()) CleanupLockHook()(path);
    // The name may have been renamed away and given to another file since it was opened.
    struct stat opened {
    }, named{};
    if (::fstat(fd.get(), &opened) != 0 || ::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return false;
    return ::unlink(path.c_str()) == 0;
}

// Calls `onEntry` for each entry of `folder`; a folder that cannot be listed has none.
void ForEachEntry(const fs::path& folder, const std::function<void(const fs::directory_entry&)>& onEntry) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) onEntry(*it);
}

int RemoveStaleWorkFilesIn(const fs::path& folder, bool withProjectLeftovers) {
    int removed = 0;
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        if (entry.is_symlink(ec) || !entry.is_regular_file(ec)) return;
        if (!IsWorkFileName(entry.path().filename().string(), withProjectLeftovers)) return;
        if (RemoveIfWriterIsGone(entry.path())) ++removed;
    });
    return removed;
}

}  // namespace

std::string CannotReadMessage(const fs::path& path) { return "Cannot read file:  " + path.string(); }

std::string CannotWriteMessage(const fs::path& path) { return "Cannot write file:  " + path.string(); }

std::string WriteErrorMessage(const fs::path& file) { return "Cannot write file " + file.string(); }

std::string OpenErrorMessage(const fs::path& file) { return "Cannot open file " + file.string(); }

bool RegularFileExists(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return false;
    // A file whose type cannot be told is left to open() to report.
    if (!ec && status.type() != fs::file_type::regular) ThrowNotRegular(path);
    return true;
}

void SetAfterBlockReadHook(std::function<void(const fs::path&)> hook) {
    AfterBlockReadHook() = std::move(hook);
}

namespace {

// The block loop of ReadFileBlocks; roomFor(done, want) gives where the `want` bytes after the
// first `done` go, so that a caller holding the whole file reads straight into it.
template <class RoomFor>
void ReadBlocksInto(const fs::path& path, const std::string& errorMessage, MissingFile missing,
                    RoomFor roomFor, const std::function<bool(std::string_view)>& onBlock) {
    if (!RegularFileExists(path)) {
        if (missing == MissingFile::IsEmpty) return;
        throw Exception(errorMessage);
    }
    // O_NONBLOCK: should a FIFO take the file's place after the check, open() still returns.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat before {};
    if (fd.get() < 0 || ::fstat(fd.get(), &before) != 0) throw Exception(errorMessage);
    if (!S_ISREG(before.st_mode)) ThrowNotRegular(path);

    const auto size = static_cast<std::uint64_t>(before.st_size);
    std::uint64_t done = 0;
    bool wanted = true;
    while (wanted && done < size) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kFileBlockSize, size - done));
        char* const room = roomFor(static_cast<std::size_t>(done), want);
        const ssize_t got = ::read(fd.get(), room, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Exception(errorMessage);
        if (got == 0) ThrowChangedWhileRead(path);  // cut short under us
        done += static_cast<std::uint64_t>(got);
        wanted = onBlock(std::string_view(room, static_cast<std::size_t>(got)));
        if (AfterBlockReadHook()) AfterBlockReadHook()(path);
    }
    struct stat after {};
    if (::fstat(fd.get(), &after) != 0 || !SameContentState(before, after)) ThrowChangedWhileRead(path);
}

}  // namespace

void ReadFileBlocks(const fs::path& path, const std::string& errorMessage, MissingFile missing,
                    const std::function<bool(std::string_view)>& onBlock) {
    std::unique_ptr<char[]> buffer;
    const auto roomFor = [&buffer](std::size_t, std::size_t) {
        if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kFileBlockSize);
        return buffer.get();
    };
    ReadBlocksInto(path, errorMessage, missing, roomFor, onBlock);
}

std::string ReadWholeFile(const fs::path& path, const std::string& errorMessage) {
    std::string data;
    // Read straight into one buffer of the final size: no block buffer, no copy.
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec && size <= kFileBlockSize * 1024) data.reserve(static_cast<std::size_t>(size));
    std::size_t length = 0;
    const auto roomFor = [&data](std::size_t done, std::size_t want) {
        if (data.size() < done + want) data.resize(done + want);
        return data.data() + done;
    };
    ReadBlocksInto(path, errorMessage, MissingFile::Throws, roomFor, [&length](std::string_view block) {
        length += block.size();
        return true;
    });
    data.resize(length);
    return data;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        if (text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> LoadLines(const fs::path& path, const std::string& errorMessage) {
    return SplitLines(StripByteOrderMark(ReadWholeFile(path, errorMessage)));
}

void SaveLines(const fs::path& path, const std::vector<std::string>& lines, const std::string& errorMessage) {
    ReplaceFiles({LinesReplacement(path, lines, errorMessage)});
}

fs::path UniqueTempPath(const fs::path& folder, const std::string& stem) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 rng(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string prefix = stem + "_" + std::to_string(::getpid()) + "_";
    for (;;) {
        const auto name = prefix + std::to_string(rng() % 1000000) + "_" + std::to_string(counter++) + ".tmp";
        fs::path candidate = folder / name;
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

fs::path WorkFilePath(const fs::path& folder) { return UniqueTempPath(folder, kWorkFileStem); }

namespace {

// The work file of one replacement, written whole, durable and named; its target is untouched.
std::unique_ptr<WorkFile> PrepareWorkFile(const FileReplacement& file) {
    const fs::path folder = FolderOf(file.target);
    RemoveStaleWorkFiles(folder);
    auto work = std::make_unique<WorkFile>(folder, ModeOf(file.target));
    if (work->fd() < 0 || !WriteThrough(work->fd(), file.write) || !work->MakeDurable(file.target))
        throw Exception(file.errorMessage);
    return work;
}

}  // namespace

void ReplaceFiles(const std::vector<FileReplacement>& files) {
    std::vector<std::unique_ptr<WorkFile>> works;
    works.reserve(files.size());
    for (const auto& file : files) works.push_back(PrepareWorkFile(file));
    std::list<ReplacedFile> replaced;
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        replaced.emplace_back(files[i].target);
        if (!works[i]->RenameOver(files[i].target)) throw Exception(files[i].errorMessage);
        const fs::path folder = FolderOf(files[i].target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    // The new files are in place; a folder that cannot be synced changes nothing more.
    for (const auto& folder : folders)
        if (SyncFolder(folder)) Report(ReplaceStep::FolderSynced, folder);
    for (auto& file : replaced) file.ReleaseBeside();
}

void ReplaceFile(const fs::path& target, const std::function<void(std::ostream&)>& write,
                 const std::string& errorMessage) {
    ReplaceFiles({{target, write, errorMessage}});
}

void ReplaceFileWithText(const fs::path& target, const std::string& content,
                         const std::string& errorMessage) {
    ReplaceFile(
        target,
        [&](std::ostream& out) { out.write(content.data(), static_cast<std::streamsize>(content.size())); },
        errorMessage);
}

void WaitForReplacedFilesReleased() {
    for (int running = g_releasesRunning.load(); running != 0; running = g_releasesRunning.load()) {
        if (ReleaseWaitHook()) ReleaseWaitHook()();
        g_releasesRunning.wait(running);
    }
}

int RemoveStaleWorkFiles(const fs::path& folder) { return RemoveStaleWorkFilesIn(folder, false); }

int RemoveStaleWorkFilesWithSubfolders(const fs::path& folder) {
    int removed = RemoveStaleWorkFilesIn(folder, true);
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        if (entry.is_directory(ec)) removed += RemoveStaleWorkFilesIn(entry.path(), true);
    });
    return removed;
}

void SetReplaceStepHook(std::function<void(ReplaceStep, const fs::path&)> hook) {
    ReplaceStepHook() = std::move(hook);
}

void SetReleaseHook(std::function<void()> hook) { ReleaseHook() = std::move(hook); }

void SetReleaseWaitHook(std::function<void()> hook) { ReleaseWaitHook() = std::move(hook); }

void SetCleanupLockHook(std::function<void(const fs::path&)> hook) { CleanupLockHook() = std::move(hook); }

void SetUnnamedWorkFilesAllowed(bool allowed) { g_unnamedWorkFilesAllowed = allowed; }

void LetWritesPastTheFileSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

void RequireWritableFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // "Data/" of a file "Data" would only say that the file is no folder.
        const fs::path entry = folder.has_filename() ? folder : folder.parent_path();
        if (fs::exists(fs::symlink_status(entry, ec)))
            throw Exception("Cannot create the folder " + folder.string() +
                            ": a file of that name is in the way.");
        fs::create_directories(folder, ec);
        if (ec) throw Exception("Cannot create the folder " + folder.string() + ": " + ec.message() + ".");
    }
    // Making a file is the only sure test: permission bits say nothing of root or a read-only mount.
    const WorkFile probe(folder, std::nullopt);
    if (probe.fd() < 0)
        throw Exception("Cannot write into the folder " + folder.string() + ": " +
                        std::generic_category().message(probe.error()) + ".");
}

FileReplacement CopyReplacement(const fs::path& from, const fs::path& to) {
    return {to,
            [from](std::ostream& out) {
                ReadFileBlocks(from, CannotReadMessage(from), MissingFile::Throws,
                               [&](std::string_view block) {
                                   out.write(block.data(), static_cast<std::streamsize>(block.size()));
                                   return true;
                               });
            },
            CannotWriteMessage(to)};
}

FileReplacement LinesReplacement(const fs::path& path, std::vector<std::string> lines,
                                 const std::string& errorMessage) {
    return {path,
            [lines = std::move(lines)](std::ostream& out) {
                for (const auto& line : lines) out << line << "\r\n";
            },
            errorMessage};
}

void CopyFileReplacing(const fs::path& from, const fs::path& to) {
    if (!RegularFileExists(from)) throw Exception(CannotReadMessage(from));
    ReplaceFiles({CopyReplacement(from, to)});
}

HeldWorkFile::HeldWorkFile(const fs::path& folder)
    : file_(std::make_unique<WorkFile>(folder, std::nullopt, WorkFile::Naming::Named)) {
    if (file_->fd() < 0) throw Exception(CannotWriteMessage(folder));
}

HeldWorkFile::~HeldWorkFile() = default;

const fs::path& HeldWorkFile::path() const { return file_->name(); }
