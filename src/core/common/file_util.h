#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Whole-file and block reads, and crash-safe replacement of files.

// "Cannot read file:  <path>" and "Cannot write file:  <path>": failures that say which file and
// which way.
std::string CannotReadMessage(const std::filesystem::path& path);
std::string CannotWriteMessage(const std::filesystem::path& path);
// "Cannot write file <path>" and "Cannot open file <path>": the generation commands' wording.
std::string WriteErrorMessage(const std::filesystem::path& file);
std::string OpenErrorMessage(const std::filesystem::path& file);

// True for a regular file, false when nothing is there. Anything else (a FIFO, a device, a
// folder) throws "'<path>' is not a regular file.": opening a FIFO would block for ever.
bool RegularFileExists(const std::filesystem::path& path);

// Reads `path` front to back in blocks of kFileBlockSize with plain read() and hands each
// block to `onBlock`, which returns false to stop. A missing file gives no block or throws
// Exception(errorMessage); a file that cannot be opened or read throws Exception(errorMessage);
// a special file throws as RegularFileExists does, before it is opened; a file that is cut
// short or rewritten while it is read throws a message naming it.
enum class MissingFile { IsEmpty, Throws };
constexpr std::size_t kFileBlockSize = std::size_t{1} << 18;
void ReadFileBlocks(const std::filesystem::path& path, const std::string& errorMessage, MissingFile missing,
                    const std::function<bool(std::string_view block)>& onBlock);
// Test hook: runs after every block ReadFileBlocks has handed over, before the next read.
// An empty function removes it.
void SetAfterBlockReadHook(std::function<void(const std::filesystem::path&)> hook);

// The file's bytes; throws Exception(errorMessage) when it is missing or cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path,
                          const std::string& errorMessage = "Read File Error!");

// Lines of a text file, read past a leading UTF-8 byte-order mark; a CR, an LF or CR LF ends a
// line. A final line end adds no empty line. Throws as ReadWholeFile does.
std::vector<std::string> LoadLines(const std::filesystem::path& path,
                                   const std::string& errorMessage = "Read File Error!");
std::vector<std::string> SplitLines(std::string_view text);
// Writes every line followed by CR LF, replacing the file atomically; throws as ReplaceFile does.
void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
               const std::string& errorMessage = "File error!");

// A unique, not yet existing file name in `folder` (for temporary files):
// "<stem>_<process id>_<random>_<counter>.tmp".
std::filesystem::path UniqueTempPath(const std::filesystem::path& folder, const std::string& stem = "tmp");
// A name for a work file of this process in `folder`, of the shape only the program makes.
std::filesystem::path WorkFilePath(const std::filesystem::path& folder);

// Writes a new file beside `target` through `write`, makes it durable and renames it over
// `target`, then syncs the folder. The work file is created with the old file's permission bits
// before a byte is written, so its content is never open to more users than the old file's. It
// has no name until it is complete (O_TMPFILE), so a kill leaves nothing behind; where the file
// system cannot do that, it is named as WorkFilePath says and locked by its writer while it lives,
// and the work files in the folder whose writers are gone are removed before each replacement
// there. Nothing of `target` changes unless the whole new file was written; on failure the work
// file is removed and Exception(errorMessage) is thrown (an exception of `write` passes through
// unchanged). A large replaced file is let go of on a thread of its own after the rename: the
// kernel's freeing of its pages and blocks does not hold up the caller.
void ReplaceFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                 const std::string& errorMessage = "File error!");

// One file of a set that is replaced together.
struct FileReplacement {
    std::filesystem::path target;
    std::function<void(std::ostream&)> write;
    std::string errorMessage = "File error!";
};
// Replaces every file as ReplaceFile does, but writes and syncs all the new files before the first
// one is renamed over its target, then renames them in their order: a failure while they are
// written leaves every target as it was and no work file, and so does a kill (a named work file
// going at the next write in its folder). Throws the message of the file that failed. A kill between
// two renames leaves some files new: files that must change together go through file_change.h.
void ReplaceFiles(const std::vector<FileReplacement>& files);
// The replacement of `to` by a byte copy of `from`, failing as CopyFileReplacing does.
FileReplacement CopyReplacement(const std::filesystem::path& from, const std::filesystem::path& to);
// The replacement of `path` by `lines`, each followed by CR LF.
FileReplacement LinesReplacement(const std::filesystem::path& path, std::vector<std::string> lines,
                                 const std::string& errorMessage = "File error!");

// Waits until the replaced files let go of so far are released (their space is free again).
void WaitForReplacedFilesReleased();
void ReplaceFileWithText(const std::filesystem::path& target, const std::string& content,
                         const std::string& errorMessage = "File error!");

// Removes from `folder` the work files (WorkFilePath, and the ".replace_<n>_<n>.tmp" of earlier
// versions) whose writer's lock can be taken, that is whose writer is gone, and nothing else;
// returns how many.
int RemoveStaleWorkFiles(const std::filesystem::path& folder);
// The same for `folder` and every folder directly inside it, and there also the files that
// project loads of earlier versions left ("tmp_<n>_<n>.tmp"): for the program's own folders only.
int RemoveStaleWorkFilesWithSubfolders(const std::filesystem::path& folder);

// Test hooks. The steps that make a replacement durable, each reported as it is done; an empty
// function removes the hook. The steps of a change of several files (file_change.h) are reported
// too: its journal written, an old file kept under a second name, the commit, the journal removed.
enum class ReplaceStep { WorkFileSynced, Renamed, FolderSynced, Recorded, OldFileKept, Committed, Settled };
void SetReplaceStepHook(std::function<void(ReplaceStep step, const std::filesystem::path& path)> hook);
// Runs on the thread that lets go of a replaced file, before it does.
void SetReleaseHook(std::function<void()> hook);
// Runs when WaitForReplacedFilesReleased finds a release still running, before it waits for it.
void SetReleaseWaitHook(std::function<void()> hook);
// Runs when the clean-up holds the lock of a work file it is about to remove, before it checks
// that the name still names the file it locked.
void SetCleanupLockHook(std::function<void(const std::filesystem::path&)> hook);
// False makes ReplaceFile name its work files from the start, as on a file system without
// O_TMPFILE.
void SetUnnamedWorkFilesAllowed(bool allowed);

// Past a file-size limit the kernel ends a writing process with SIGXFSZ. Ignored, the write fails
// instead (EFBIG) and is reported as a full disk is. Call once at start.
void LetWritesPastTheFileSizeLimitFail();

// Creates `folder` when it is missing and checks that a file can be made in it. Throws an
// Exception naming the folder and what is wrong.
void RequireWritableFolder(const std::filesystem::path& folder);

// Byte copy through a work file and rename. Throws CannotReadMessage(from) when `from` cannot
// be read and CannotWriteMessage(to) when the copy cannot be written.
void CopyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

class WorkFile;
// A named work file in `folder` for a writer that opens it by its name (a download's body, a
// print): locked while the object lives, so no clean-up removes it, and removed with the object.
// Throws CannotWriteMessage(folder) when no file can be made there.
class HeldWorkFile {
public:
    explicit HeldWorkFile(const std::filesystem::path& folder);
    ~HeldWorkFile();
    HeldWorkFile(const HeldWorkFile&) = delete;
    HeldWorkFile& operator=(const HeldWorkFile&) = delete;
    const std::filesystem::path& path() const;

private:
    std::unique_ptr<WorkFile> file_;
};
