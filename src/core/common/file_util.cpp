#include "core/common/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <regex>

#include "core/common/exception.h"

namespace fs = std::filesystem;

namespace {

// ReplaceFile's work files are ".replace_<random>_<counter>.tmp"; RemoveStaleWorkFiles
// matches exactly that shape.
const std::string kWorkFileStem = ".replace";
const std::regex kWorkFileName(R"(\.replace_[0-9]+_[0-9]+\.tmp)");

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

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool SameContentState(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Data that only the page cache holds is lost in a power cut; a rename is durable only once
// its folder is synced.
bool SyncPath(const fs::path& path, int flags) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// The old file's permission bits, so a read-only ticket file stays read-only.
bool KeepMode(const fs::path& target, const fs::path& temp) {
    std::error_code ec;
    const auto old = fs::status(target, ec);
    if (ec || !fs::is_regular_file(old)) return true;
    fs::permissions(temp, old.permissions(), fs::perm_options::replace, ec);
    return !ec;
}

}  // namespace

std::string CannotReadMessage(const fs::path& path) { return "Cannot read file:  " + path.string(); }

std::string CannotWriteMessage(const fs::path& path) { return "Cannot write file:  " + path.string(); }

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

void ReadFileBlocks(const fs::path& path, const std::string& errorMessage, MissingFile missing,
                    const std::function<bool(std::string_view)>& onBlock) {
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
    const auto buffer = std::make_unique_for_overwrite<char[]>(kFileBlockSize);
    std::uint64_t done = 0;
    bool wanted = true;
    while (wanted && done < size) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kFileBlockSize, size - done));
        const ssize_t got = ::read(fd.get(), buffer.get(), want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Exception(errorMessage);
        if (got == 0) ThrowChangedWhileRead(path);  // cut short under us
        done += static_cast<std::uint64_t>(got);
        wanted = onBlock(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
        if (AfterBlockReadHook()) AfterBlockReadHook()(path);
    }
    struct stat after {};
    if (::fstat(fd.get(), &after) != 0 || !SameContentState(before, after)) ThrowChangedWhileRead(path);
}

std::string ReadWholeFile(const fs::path& path, const std::string& errorMessage) {
    std::string data;
    ReadFileBlocks(path, errorMessage, MissingFile::Throws, [&](std::string_view block) {
        data.append(block);
        return true;
    });
    return data;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start);
            break;
        }
        lines.emplace_back(text, start, end - start);
        if (text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> LoadLines(const fs::path& path) { return SplitLines(ReadWholeFile(path)); }

void SaveLines(const fs::path& path, const std::vector<std::string>& lines) {
    ReplaceFile(path, [&](std::ostream& out) {
        for (const auto& line : lines) out << line << "\r\n";
    });
}

fs::path UniqueTempPath(const fs::path& folder, const std::string& stem) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 rng(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (;;) {
        const auto name =
            stem + "_" + std::to_string(rng() % 1000000) + "_" + std::to_string(counter++) + ".tmp";
        fs::path candidate = folder / name;
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

void ReplaceFile(const fs::path& target, const std::function<void(std::ostream&)>& write,
                 const std::string& errorMessage) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path temp = UniqueTempPath(folder, kWorkFileStem);
    try {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw Exception(errorMessage);
        write(out);
        // close() reports what a late write-back fails with; the destructor would swallow it.
        out.close();
        std::error_code ec;
        if (!out || !KeepMode(target, temp) || !SyncPath(temp, 0)) throw Exception(errorMessage);
        fs::rename(temp, target, ec);
        if (ec) throw Exception(errorMessage);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
    // The new file is in place; a folder that cannot be synced changes nothing more.
    SyncPath(folder, O_DIRECTORY);
}

void ReplaceFileWithText(const fs::path& target, const std::string& content,
                         const std::string& errorMessage) {
    ReplaceFile(
        target,
        [&](std::ostream& out) { out.write(content.data(), static_cast<std::streamsize>(content.size())); },
        errorMessage);
}

int RemoveStaleWorkFiles(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code entryError;
        if (entry.is_symlink(entryError) || !entry.is_regular_file(entryError)) continue;
        if (!std::regex_match(entry.path().filename().string(), kWorkFileName)) continue;
        if (fs::remove(entry.path(), entryError)) ++removed;
    }
    return removed;
}

void CopyFileReplacing(const fs::path& from, const fs::path& to) {
    if (!RegularFileExists(from)) throw Exception(CannotReadMessage(from));
    ReplaceFile(
        to,
        [&](std::ostream& out) {
            ReadFileBlocks(from, CannotReadMessage(from), MissingFile::Throws, [&](std::string_view block) {
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
                return true;
            });
        },
        CannotWriteMessage(to));
}
