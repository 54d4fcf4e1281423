#pragma once
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/drawings/drawing_file.h"

class QWidget;

// The current lottery's drawing history as the windows read it, by the game's shape: nothing
// when the file is missing. A line the reader refuses throws RefusedHistory naming the line and
// telling where the user mends it; a file it cannot read throws the reader's own message, as
// there is no line to mend.
std::optional<DrawingRecords> ReadCurrentHistory();
// The same drawings as lines "key numbers"; a missing file gives none.
std::vector<std::string> ReadCurrentDrawingLines();

// Read before a window that shows the drawings opens: what stops the reader is told, owned by
// `owner`, and gives false, so that no window opens without its drawings.
bool CurrentHistoryReads(QWidget* owner);

// The keys of the drawings in file order, as the From and To lists show them.
QStringList DrawingKeyList(const DrawingRecords& history);
