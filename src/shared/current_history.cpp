/*
 * Reads the current lottery's drawing file through the core readers, with the path and shape taken
 * from the shell globals. Both readers run inside TellingWhereToMend. It rethrows a RefusedHistory
 * with directions to the drawings editor and the same drawing index, while other exceptions pass
 * through unchanged.
 */
#include "shared/current_history.h"

#include "core/drawings/drawing_history.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

namespace {

// The shape is built again on each read, so it follows the latest g_iMatch and g_iBouns.
DrawingShape CurrentShape() { return {g_iMatch, g_iBouns}; }

// The editor lists a refused history whole: there the user finds and mends the line.
template <typename Read>
auto TellingWhereToMend(Read read) {
    try {
        return read();
    } catch (const RefusedHistory& e) {
        // Keeps DrawingIndex so that callers can still locate the refused line.
        throw RefusedHistory(
            std::string(e.what()) +
                "\nThe drawings editor (File > Edit Drawings) shows this line; mend it there.",
            e.DrawingIndex());
    }
}

}  // namespace

std::optional<DrawingRecords> ReadCurrentHistory() {
    return TellingWhereToMend([] { return ReadDrawingRecords(g_sDrawingsFile, CurrentShape()); });
}

std::vector<std::string> ReadCurrentDrawingLines() {
    return TellingWhereToMend([] { return ReadCheckedDrawingLines(g_sDrawingsFile, CurrentShape()); });
}

bool CurrentHistoryReads(QWidget* owner) {
    // The records are discarded here; only whether reading throws matters.
    return platform::RunGuarded(owner, [] { ReadCurrentHistory(); });
}

QStringList DrawingKeyList(const DrawingRecords& history) {
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(history.size()));
    for (std::size_t i = 0; i < history.size(); ++i) keys << platform::ToQString(history.Key(i));
    return keys;
}
