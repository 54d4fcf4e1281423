/*
 * Saves a project, a settings file plus a folder of pieces, and checks and loads one back.
 * SaveProject turns the working files into FileReplacements and passes them with a journal to
 * ReplaceFilesAsOneChange. CheckProject first settles any interrupted save through that same
 * journal, then checks each part in turn and throws at the first one that is missing or broken.
 * ProjectLoadReplacements builds what a load replaces, with ProjectSettingsReplacement copying in
 * only the keys the working settings already know.
 */
#include "core/common/project_file.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/common/exception.h"
#include "core/common/file_change.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"

namespace fs = std::filesystem;

namespace {

void CheckRegularFile(const fs::path& path, const std::string& missingMessage) {
    bool exists = false;
    try {
        exists = RegularFileExists(path);
    } catch (const std::exception&) {
    }
    // An exception from RegularFileExists, for a special file, is reported as a missing file too.
    if (!exists) throw Exception(missingMessage + path.string());
}

// A filters database is an SQLite file: its first sixteen bytes say so.
bool LooksLikeDatabase(const fs::path& path) {
    // Sixteen bytes, the terminating zero byte included.
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::string head;
    ReadFileBlocks(path, CannotReadMessage(path), MissingFile::Throws, [&](std::string_view block) {
        // Blocks are gathered until sixteen bytes are held; returning false then stops the read. A
        // shorter file leaves head short, so the comparison fails.
        head.append(block.substr(0, kHeader.size() - head.size()));
        return head.size() < kHeader.size();
    });
    return head == kHeader;
}

// A folder that cannot be listed hides which of its pieces are there: it is named, not a piece.
void CheckReadableFolder(const fs::path& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) {
        // For any other errno, such as a denied listing, the folder is named with the system's
        // error text.
        if (errno == ENOENT) return;  // its pieces are reported missing
        throw Exception("Cannot read folder:  " + folder.string() + " (" + std::strerror(errno) + ")");
    }
    ::closedir(listing);
}

}  // namespace

fs::path ProjectFileName(const fs::path& chosen) {
    const std::string extension = chosen.extension().string();
    // Example: "Week.pr2" is kept, "Week.Pr2" becomes "Week.Pr2.pr2", and "a.b" becomes "a.b.pr2".
    if (extension == ".pr2" || extension == ".PR2") return chosen;
    fs::path name = chosen;
    name += ".pr2";
    return name;
}

// Example: "/p/Week.pr2" gives "/p/Week".
fs::path ProjectFolder(const fs::path& projectFile) { return projectFile.parent_path() / projectFile.stem(); }

std::string SaveProject(const WorkingFiles& sources, const fs::path& projectFile) {
    const fs::path folder = ProjectFolder(projectFile);
    std::error_code ec;
    // Only one level is created, and a plain file under the folder's name also ends in this throw.
    if (!fs::is_directory(folder, ec) && !fs::create_directory(folder, ec))
        throw Exception("Cannot create:" + folder.string() + " directory.");
    // The working settings are copied over the project file itself.
    std::vector<FileReplacement> pieces{CopyReplacement(sources.settings, projectFile)};
    const fs::path tickets = folder / kProjectTickets;
    if (RegularFileExists(sources.tickets))
        pieces.push_back(CopyReplacement(sources.tickets, tickets));
    else
        pieces.push_back({tickets, [](std::ostream&) {}, CannotWriteMessage(tickets)});
    pieces.push_back(CopyReplacement(sources.filters, folder / kProjectFilters));
    const fs::path randomLines = folder / kProjectRandomLines;
    std::vector<fs::path> removals;
    if (!sources.randomLines.empty() && RegularFileExists(sources.randomLines))
        pieces.push_back(CopyReplacement(sources.randomLines, randomLines));
    else  // a project without random lines keeps none of an earlier save under the same name
        removals.push_back(randomLines);
    // The text of whatever settling an earlier save set aside is passed back.
    return ReplaceFilesAsOneChange(ProjectSaveJournal(projectFile), pieces, removals);
}

ChangeJournal ProjectSaveJournal(const fs::path& projectFile) {
    fs::path journal = projectFile;
    journal += ".journal";
    // The project file and its folder's pieces, named from beside the project file.
    const fs::path pieces = ProjectFolder(projectFile).filename();
    // The names are relative to the project file's folder, such as "Week.pr2" and
    // "Week/Tickets.Txt". The lambda copies the list, so the journal outlives this call.
    std::vector<fs::path> files{projectFile.filename()};
    for (const char* piece : {kProjectTickets, kProjectFilters, kProjectRandomLines})
        files.push_back(pieces / piece);
    return {journal, [files](const fs::path& name) {
                return std::find(files.begin(), files.end(), name) != files.end();
            }};
}

ProjectParts CheckProject(const fs::path& projectFile) {
    ProjectParts parts;
    // A save that was interrupted is finished or undone first: the project is loaded whole.
    const SettleResult save = SettleChange(ProjectSaveJournal(projectFile));
    // Another process still holds the save, so nothing is checked or loaded.
    if (save.state == Settled::StillRunning)
        throw Exception(
            "The project " + projectFile.string() +
            " is being saved by another copy of the program. Load it when the save has finished.");
    parts.setAsideSave = save.setAside;
    parts.settings = projectFile;
    CheckRegularFile(projectFile, "Cannot find file:  ");
    // The bytes are read only to prove that the file is readable. IniFile::Load would take an
    // unreadable file for an empty one.
    ReadWholeFile(projectFile, CannotReadMessage(projectFile));  // an unreadable file fails here
    if (!IniFile(projectFile).SectionExists("LotteryParam"))
        throw Exception("Not a project file:  " + projectFile.string());
    const fs::path folder = ProjectFolder(projectFile);
    CheckReadableFolder(folder);
    parts.tickets = folder / kProjectTickets;
    CheckRegularFile(parts.tickets, "Cannot find file:  ");
    // The callback stops after the first block: this opens the ticket file and reads one block.
    ReadFileBlocks(parts.tickets, CannotReadMessage(parts.tickets), MissingFile::Throws,
                   [](std::string_view) { return false; });
    parts.filters = folder / kProjectFilters;
    CheckRegularFile(parts.filters, "Cannot find file:  ");
    if (!LooksLikeDatabase(parts.filters))
        throw Exception("Not a filters database:  " + parts.filters.string());
    const fs::path randomLines = folder / kProjectRandomLines;
    // Random lines are optional, but a special file under that name still throws.
    if (RegularFileExists(randomLines)) parts.randomLines = randomLines;
    return parts;
}

FileReplacement ProjectSettingsReplacement(const fs::path& project, const fs::path& settings,
                                           const fs::path& knownKeys) {
    // A settings file that cannot be read is not replaced by one that lost its other keys.
    if (RegularFileExists(settings)) ReadWholeFile(settings, CannotReadMessage(settings));
    IniFile target(settings);
    auto known = target.Keys();
    const auto templateKeys = IniFile(knownKeys).Keys();
    // A key can appear twice in this list; setting it twice gives the same line.
    known.insert(known.end(), templateKeys.begin(), templateKeys.end());
    const IniFile source(project);
    std::vector<IniValue> values;
    for (const auto& [section, key] : known)
        if (source.ValueExists(section, key))
            values.push_back({section, key, source.ReadString(section, key, "")});
    // LinesWith keeps every other line of the settings file as it was.
    return LinesReplacement(settings, target.LinesWith(values), CannotWriteMessage(settings));
}

std::vector<FileReplacement> ProjectLoadReplacements(const ProjectParts& parts, const WorkingFiles& into,
                                                     const fs::path& knownKeys) {
    std::vector<FileReplacement> files{CopyReplacement(parts.tickets, into.tickets),
                                       ProjectSettingsReplacement(parts.settings, into.settings, knownKeys)};
    // The project's random lines stay in force: the show handler reloads the program folder's file.
    if (parts.randomLines) files.push_back(CopyReplacement(*parts.randomLines, into.randomLines));
    return files;
}
