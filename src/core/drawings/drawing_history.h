#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/drawings/drawing_file.h"

// The drawing history as the editor, the import, the split and the download change it: the
// drawings of the file by the one drawing-line rule, changed as a list and written back whole.

// The drawings of the file; a missing file is an empty history.
std::vector<std::string> ReadDrawingHistory(const std::filesystem::path& drawingsFile);
// The drawings of the file read by the drawing-line rule, for commands that work on drawing
// lines; a missing file is an empty history, a line that breaks the rule throws as
// ReadDrawingRecords does.
std::vector<std::string> ReadCheckedDrawingLines(const std::filesystem::path& drawingsFile,
                                                 const DrawingShape& shape);
// Writes the drawings over the file through a work file renamed over it. On failure the old
// history stays as it was and Exception says so, naming the file.
void WriteDrawingHistory(const std::filesystem::path& drawingsFile, const std::vector<std::string>& drawings);

// The editor's list item of a line: "<weekday> <key> - <numbers>" for a drawing; a line that
// breaks the drawing-line rule is listed as it stands, without a weekday, so it can be mended.
struct DrawingListItem {
    std::string weekday;  // empty for a line that breaks the rule
    std::string text;
};
DrawingListItem ListItemOf(const std::string& line, const DrawingShape& shape);

// Why the drawing reader refuses the history file, in its words ("Line <n> of <file>:
// <problem>."), and where ReadDrawingHistory lists the line it refuses.
struct HistoryProblem {
    std::string text;                    // empty when the reader reads the file
    std::optional<std::size_t> drawing;  // the refused line's index, when a line stopped it
};
HistoryProblem DrawingHistoryProblem(const std::filesystem::path& drawingsFile, const DrawingShape& shape);

// A new drawing line: the date as month/day/year without leading zeros, one blank, the numbers
// text without surrounding blanks.
std::string NewDrawingLine(int year, int month, int day, const std::string& numbersText);

// The edits of one line. An index outside the list throws "No drawing is selected." and leaves
// the list as it was.
void ModifyDrawing(std::vector<std::string>& drawings, int index, const std::string& text);
void DeleteDrawing(std::vector<std::string>& drawings, int index);
void AddDrawing(std::vector<std::string>& drawings, const std::string& drawing);
void InsertDrawing(std::vector<std::string>& drawings, int index, const std::string& drawing);

// Writes the drawings of the history file to `target` (replacing it through a work file). A
// missing history throws the read error naming it, a failed write the write error naming `target`.
void ExportDrawingHistory(const std::filesystem::path& drawingsFile, const std::filesystem::path& target);

// The file an export writes for the chosen name: a final ".txt", ".Txt" or ".TXT" is dropped,
// then ".Txt" appended.
std::string DrawingsExportTarget(const std::string& chosenName);

// Every drawing of `lines` checked; the first bad one throws "Line <n> of <source>: <problem>".
std::vector<std::string> CheckedDrawings(const std::vector<DrawingLine>& lines, const DrawingShape& shape,
                                         const std::string& source);

// The drawings of a file to import, every line checked before anything is replaced. A file
// that cannot be read or holds no drawing throws too.
std::vector<std::string> ReadImportDrawings(const std::filesystem::path& importFile,
                                            const DrawingShape& shape);

// The drawings whose date falls on `weekday`, in their order. A key that is no date throws
// GetWeekDayName's error; a result without any drawing throws, so a split never empties a history.
std::vector<std::string> SplitByWeekday(const std::vector<std::string>& drawings, const std::string& weekday);
