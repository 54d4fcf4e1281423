#pragma once

class QTableView;

namespace platform {

// Saves the grid's rows as a text (type 1), XLS (type 2) or HTML (type 3) file after a "Save As"
// dialog; `saveAllRows` false saves only the selected rows. Any other type writes nothing.
void ExportGridToFile(QTableView* grid, bool saveAllRows, int type);

}  // namespace platform
