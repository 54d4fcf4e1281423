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
//
// A journal is read back to decide what to rename and delete, so it is outside input: it names its
// files relative to its own folder (a copied folder settles itself), and a journal is acted on only
// when every file it names is one that its kind of change makes. Any other journal is set aside
// under a name of its own, and nothing is renamed or deleted.

// Where a kind of change keeps its journal, and the files it may change there: `mayChange` is asked
// with each name relative to the journal's folder, one that stays in that folder (no ".." part).
struct ChangeJournal {
    std::filesystem::path path;
    std::function<bool(const std::filesystem::path& name)> mayChange;
};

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

enum class Settled { NothingPending, Finished, Undone, StillRunning, SetAside };

struct SettleResult {
    Settled state = Settled::NothingPending;
    // SetAside: which record was set aside, why, and the name it has now.
    std::string setAside;
};

// Finishes or undoes the change recorded at `journal`, if any. StillRunning: another copy of the
// program is making it. SetAside: the journal could not be read or names a file its kind of change
// does not make; it now lies under another name and nothing else changed. Throws a message naming
// the journal when a change cannot be settled, or a journal cannot be set aside.
SettleResult SettleChange(const ChangeJournal& journal, const ChangeCommit& commit = {});

// Replaces `files` and removes `removals` (all in the journal's folder or below it, and files
// `journal.mayChange` allows) as one change recorded at `journal`; a change recorded there before
// and interrupted is settled first, and what that settling set aside is returned (empty when
// nothing was). A failure before the commit undoes the change and throws the message of the file
// that failed (or what `commit.make` threw), or ChangeNotUndone; after the commit the change
// stands, and what is left to clean is cleaned when it is next settled.
std::string ReplaceFilesAsOneChange(const ChangeJournal& journal, const std::vector<FileReplacement>& files,
                                    const std::vector<std::filesystem::path>& removals = {},
                                    const ChangeCommit& commit = {});
