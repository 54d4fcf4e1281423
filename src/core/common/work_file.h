#pragma once
// The building blocks of file replacement that file_util.cpp and file_change.cpp share. Only those
// two include this header.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "core/common/file_util.h"

namespace file_internals {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // False when close() reports an error (a late write-back failure, for one).
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    // Gives up the descriptor without closing it.
    void Release() { fd_ = -1; }

private:
    int fd_;
};

// Hands `fd` to `write` as a stream; false when a write failed (a full disk, a file-size limit).
// What `write` throws passes through.
bool WriteThrough(int fd, const std::function<void(std::ostream&)>& write);
// Data that only the page cache holds is lost in a power cut; a rename is durable only once
// its folder is synced.
bool SyncFolder(const std::filesystem::path& folder);
std::filesystem::path FolderOf(const std::filesystem::path& file);
// The permission bits of a regular file at `target`; nothing when there is none.
std::optional<mode_t> ModeOf(const std::filesystem::path& target);
void Report(ReplaceStep step, const std::filesystem::path& path);

}  // namespace file_internals

// The file being written in place of a target: unnamed until it is complete where the file system
// allows it, so that a kill leaves nothing; otherwise named as only the program names files. Its
// writer holds a lock on it while it lives.
class WorkFile {
public:
    enum class Naming { UnnamedWherePossible, Named };

    WorkFile(std::filesystem::path folder, std::optional<mode_t> mode,
             Naming naming = Naming::UnnamedWherePossible);
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    int fd() const { return fd_.get(); }
    const std::filesystem::path& name() const { return name_; }
    // The errno of the failure when the file could not be made, 0 when it was.
    int error() const { return error_; }

    // Puts the written file on the disk and gives it a name, ready to be renamed.
    bool MakeDurable(const std::filesystem::path& target);
    // Puts the durable file in place of `target` in one step and closes it.
    bool RenameOver(const std::filesystem::path& target);
    // Gives the durable file the name `path`, which must be free, and keeps it open and locked:
    // no moment exists at which `path` names a file that nobody holds.
    bool NameAs(const std::filesystem::path& path);

private:
    bool Open(const std::filesystem::path& path, int flags, std::optional<mode_t> mode);
    bool Link();

    std::filesystem::path folder_;
    std::filesystem::path name_;  // empty while the file has no name
    file_internals::FileDescriptor fd_;
    int error_ = 0;
};

// The file a replace is about to put out of use: its last close, which frees its pages and
// blocks, runs on a thread of its own once the new file is in place.
class ReplacedFile {
public:
    explicit ReplacedFile(const std::filesystem::path& target);
    void ReleaseBeside();

private:
    file_internals::FileDescriptor fd_;
};
