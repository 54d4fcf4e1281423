#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/common/file_util.h"

// Changes of several files that a kill at any step leaves whole: once the change is settled, every
// file is the old one or every file is the new one.
//
// A change is recorded in a journal before it touches anything; the journal names every file that
// the change will make. The new files are written and synced beside their targets, the old ones are
// kept under second names, the new ones are renamed over their targets (and the files to remove are
// removed), then the change is committed and the kept old files go. Settling a change that a kill
// interrupted finishes it when it was committed (the kept files go) and undoes it when it was not
// (the old files come back, the new ones go). The change's process holds a lock on its journal
// while it lives, so another copy of the program never settles a change that is still running.

// What commits a change. By default the journal's own mark. A change that goes with a database
// change commits with it instead: `make` writes the change's token in the database transaction and
// commits it; `wasMade` tells afterwards whether that commit happened.
struct ChangeCommit {
    std::function<void(const std::string& token)> make;
    std::function<bool(const std::string& token)> wasMade;
};

// A change that failed and whose undo failed too: the message says both, and that the undo is
// made when the change is next settled.
class ChangeNotUndone : public Exception {
public:
    ChangeNotUndone(const std::string& failure, const std::string& undoFailure);
};

// Replaces `files` and removes `removals` as one change recorded at `journal`; a change recorded
// there before and interrupted is settled first. A failure before the commit undoes the change and
// throws the message of the file that failed (or what `commit.make` threw), or ChangeNotUndone;
// after the commit the change stands, and what is left to clean is cleaned when it is next settled.
void ReplaceFilesAsOneChange(const std::filesystem::path& journal, const std::vector<FileReplacement>& files,
                             const std::vector<std::filesystem::path>& removals = {},
                             const ChangeCommit& commit = {});

enum class Settled { NothingPending, Finished, Undone, StillRunning };

// Finishes or undoes the change recorded at `journal`, if any. StillRunning: another copy of the
// program is making it. Throws a message naming the journal when the change cannot be settled.
Settled SettleChange(const std::filesystem::path& journal, const ChangeCommit& commit = {});
