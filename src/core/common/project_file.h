#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/common/file_change.h"
#include "core/common/file_util.h"

// A project: the settings file `*.pr2` and, beside it, a folder named after it that holds the
// ticket file, the filters database and the random lines.

inline constexpr const char* kProjectTickets = "Tickets.Txt";
inline constexpr const char* kProjectFilters = "Filters_Data.mdb";
inline constexpr const char* kProjectRandomLines = "randomlines.txt";

// The chosen name with ".pr2" appended unless its last extension is exactly ".pr2" or ".PR2".
std::filesystem::path ProjectFileName(const std::filesystem::path& chosen);

// The project file's own folder plus its name without the last extension, so a dot in a folder
// name never moves the project elsewhere.
std::filesystem::path ProjectFolder(const std::filesystem::path& projectFile);

// The files of the working state: what a project is saved from and loaded into.
struct WorkingFiles {
    std::filesystem::path settings;     // the lottery folder's Current_Set.ini, just saved
    std::filesystem::path tickets;      // the ticket file; a missing one is saved as empty
    std::filesystem::path filters;      // the filters database holding the current filter rows
    std::filesystem::path randomLines;  // optional
};

// Writes the project file and its folder (one level is created; its parent must exist) as one
// change (file_change.h): a save that fails leaves an earlier save under the name whole, and one
// that is killed is finished or undone, whole, when the project is next loaded or saved. Throws
// "Cannot create:<folder> directory." when the folder cannot be made, and the copy's own message
// when a part cannot be read or written.
// Returns what settling an earlier, interrupted save set aside (file_change.h); empty when nothing.
std::string SaveProject(const WorkingFiles& sources, const std::filesystem::path& projectFile);
// The record of a save while it runs, beside the project file: "<project file>.journal".
ChangeJournal ProjectSaveJournal(const std::filesystem::path& projectFile);

// The parts of a project that passed every check.
struct ProjectParts {
    std::filesystem::path settings;
    std::filesystem::path tickets;
    std::filesystem::path filters;
    std::optional<std::filesystem::path> randomLines;
    // What settling an interrupted save set aside, for the user to be told; empty when nothing.
    std::string setAsideSave;
};

// Settles a save of the project that was interrupted, then checks the whole project before
// anything is replaced: a readable settings file with the section LotteryParam, a project folder
// that can be read, a readable ticket file and a filters database. Throws an Exception that names
// the missing or broken part.
ProjectParts CheckProject(const std::filesystem::path& projectFile);

// The rewrite of `settings` with the values of `project` for every key that `settings` or
// `knownKeys` (the template settings file, which may be missing) already holds; any other key of
// the project file is ignored. A settings file that cannot be read throws a message naming it, and
// so does the replacement when it cannot be written.
FileReplacement ProjectSettingsReplacement(const std::filesystem::path& project,
                                           const std::filesystem::path& settings,
                                           const std::filesystem::path& knownKeys);

// The files a load replaces: the ticket file, the settings and, when the project has them, the
// random lines. They are replaced as one change that commits with the filter rows, so a load that
// fails leaves the working state as it was, and one that is killed is finished or undone, whole,
// at the next start.
std::vector<FileReplacement> ProjectLoadReplacements(const ProjectParts& parts, const WorkingFiles& into,
                                                     const std::filesystem::path& knownKeys);
