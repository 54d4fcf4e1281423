#include "core/common/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <streambuf>
#include <utility>

#include "core/common/exception.h"
#include "core/common/text_routines.h"

namespace fs = std::filesystem;

namespace {

// ReplaceFile's work files are ".replace_<random>_<counter>.tmp"; RemoveStaleWorkFiles
// matches exactly that shape, and the "tmp_<random>_<counter>.tmp" that project loads wrote
// before they went through ReplaceFile.
const std::string kWorkFileStem = ".replace";
const std::regex kWorkFileName(R"(\.replace_[0-9]+_[0-9]+\.tmp|tmp_[0-9]+_[0-9]+\.tmp)");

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
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // False when close() reports an error (a late write-back failure, for one).
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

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

// The permission bits of the file being replaced, so a read-only ticket file stays read-only
// and a private file stays private; nothing when there is no such file.
std::optional<mode_t> ModeOf(const fs::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 07777;
}

// A new work file in `folder`, never an existing one, with `mode` set before anything is written
// (the mask of open() alone could drop bits of it); a new target gets the default mode. Gives -1
// when the file cannot be made.
int CreateWorkFile(const fs::path& folder, std::optional<mode_t> mode, fs::path& path) {
    for (;;) {
        path = UniqueTempPath(folder, kWorkFileStem);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (mode && ::fchmod(fd, *mode) != 0) {
            ::close(fd);
            ::unlink(path.c_str());
            return -1;
        }
        return fd;
    }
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
    // One buffer of the final size: growing it block by block copies the bytes again and again.
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec && size <= kFileBlockSize * 1024) data.reserve(static_cast<std::size_t>(size));
    ReadFileBlocks(path, errorMessage, MissingFile::Throws, [&](std::string_view block) {
        data.append(block);
        return true;
    });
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
    ReplaceFile(
        path,
        [&](std::ostream& out) {
            for (const auto& line : lines) out << line << "\r\n";
        },
        errorMessage);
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
    fs::path temp;
    FileDescriptor fd(CreateWorkFile(folder, ModeOf(target), temp));
    if (fd.get() < 0) throw Exception(errorMessage);
    try {
        FileDescriptorBuffer buffer(fd.get());
        std::ostream out(&buffer);
        write(out);
        out.flush();
        if (!out || ::fsync(fd.get()) != 0 || !fd.Close()) throw Exception(errorMessage);
        std::error_code ec;
        fs::rename(temp, target, ec);
        if (ec) throw Exception(errorMessage);
    } catch (...) {
        fd.Close();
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

int RemoveStaleWorkFilesWithSubfolders(const fs::path& folder) {
    int removed = RemoveStaleWorkFiles(folder);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code entryError;
        if (entry.is_directory(entryError)) removed += RemoveStaleWorkFiles(entry.path());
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
