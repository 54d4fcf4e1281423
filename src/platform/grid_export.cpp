/*
 * Saves a table view's shown columns and chosen rows to a file picked in a save dialog.
 * ExportGridToFile turns the type into an ExportKind and asks for a name using that kind's filter.
 * It then adds the extension if it is missing, refuses the program's own files and asks before
 * replacing an existing file. Last, it passes the titles and cell texts from GridTable to the
 * kind's writer.
 */
#include "platform/grid_export.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <set>

#include "core/common/table_export.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/protected_files.h"
#include "platform/qt_text.h"

namespace {

struct ExportKind {
    const char* filter;     // "description|pattern" pairs
    const char* extension;  // lower case, with its dot
    void (*write)(const std::filesystem::path&, const ExportTable&);
};

// Types 1 to 3 map to entries 0 to 2. Any other type gives null: ExportGridToFile still shows the
// dialog, with no filter, but returns before writing.
const ExportKind* KindOf(int type) {
    static const ExportKind kinds[] = {
        {"Txt File(*.txt)|*.txt", ".txt", WriteTableAsText},
        {"Excel File(*.xls)|*.xls", ".xls", WriteTableAsXls},
        {"Html File(*.html)|*.html", ".html", WriteTableAsHtml},
    };
    return type >= 1 && type <= 3 ? &kinds[type - 1] : nullptr;
}

// Qt reads the pattern from the description's parentheses, so only the descriptions are kept.
QString QtFilter(const char* filter) {
    // "Txt File(*.txt)|*.txt" splits into two parts, and only "Txt File(*.txt)" is kept; several
    // pairs are joined with ";;".
    const QStringList parts = QString::fromLatin1(filter).split(QLatin1Char('|'));
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2) descriptions << parts[i];
    return descriptions.join(QStringLiteral(";;"));
}

// Only the lower, upper and capitalised forms count (".txt", ".TXT", ".Txt"), tested on the
// file name so that a dot in a folder name does not matter.
bool CarriesExtension(const QString& path, const QString& extension) {
    const QString name = QFileInfo(path).fileName();
    // left(2) is the dot and the first letter, so ".txt" gives ".Txt". A form such as ".tXt" does
    // not count, and "a.tXt" becomes "a.tXt.txt".
    const QString capitalised = extension.left(2).toUpper() + extension.mid(2);
    for (const QString& form : {extension, extension.toUpper(), capitalised})
        if (name.endsWith(form)) return true;
    return false;
}

QString WithExtension(const QString& path, const ExportKind* kind) {
    if (!kind) return path;
    const QString extension = QString::fromLatin1(kind->extension);
    return CarriesExtension(path, extension) ? path : path + extension;
}

bool MayWrite(QWidget* owner, const QString& path) {
    // A new file is written without asking; an existing one only after a Yes.
    if (!QFileInfo::exists(path)) return true;
    const QString text =
        QStringLiteral("File") + QChar(0xFF1A) + path + QStringLiteral("Exists Replace ") + QChar(0xFF1F);
    return platform::MessageBox(owner, text, QStringLiteral("Tip!"), platform::Buttons::YesNo,
                                platform::Icon::Warning) == platform::Answer::Yes;
}

// Logical indexes of the shown columns, in the order the grid shows them.
std::vector<int> VisibleColumns(const QTableView* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    std::vector<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Visual positions are turned into logical indexes, so moved columns are saved where the
        // grid shows them.
        const int logical = header->logicalIndex(visual);
        if (!grid->isColumnHidden(logical)) columns.push_back(logical);
    }
    return columns;
}

std::set<int> RowsToSave(const QTableView* grid, bool saveAllRows) {
    std::set<int> rows;
    if (saveAllRows) {
        // All top-level rows of the model are saved.
        for (int row = 0; row < grid->model()->rowCount(); ++row) rows.insert(row);
    } else {
        // A row covered by several ranges is saved once, in ascending order: ranges over rows 2 to
        // 4 and 3 to 6 give rows 2 to 6.
        for (const QItemSelectionRange& range : grid->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    }
    return rows;
}

ExportTable GridTable(const QTableView* grid, bool saveAllRows) {
    ExportTable table;
    const QAbstractItemModel* model = grid->model();
    if (!model) return table;
    const std::vector<int> columns = VisibleColumns(grid);
    for (int column : columns)
        table.titles.push_back(platform::ToStdString(model->headerData(column, Qt::Horizontal).toString()));
    for (int row : RowsToSave(grid, saveAllRows)) {
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (int column : columns)
            cells.push_back(platform::ToStdString(model->index(row, column).data().toString()));
    }
    return table;
}

}  // namespace

namespace platform {

void ExportGridToFile(QTableView* grid, bool saveAllRows, int type) {
    const ExportKind* kind = KindOf(type);
    QWidget* owner = grid->window();
    const std::optional<QString> chosen = platform::GetSaveFileName(
        owner, QStringLiteral("Save As"), QString(), kind ? QtFilter(kind->filter) : QString());
    if (!chosen) return;
    const QString path = WithExtension(*chosen, kind);
    // The old file stays until the new one is complete: the writers replace it atomically.
    if (platform::RefuseProtectedTarget(owner, path) || !MayWrite(owner, path) || !kind) return;
    kind->write(platform::ToStdString(path), GridTable(grid, saveAllRows));
}

}  // namespace platform
