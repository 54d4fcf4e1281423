// The filter panel's filter-set commands and the base grid's assistant opener.
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <exception>

#include "assistant/U_assistantfilter.h"
#include "core/common/text_routines.h"
#include "core/filter_editing/filter_set_paths.h"
#include "filter_editing/U_filterpanel.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"

using platform::ToQString;
using platform::ToStdString;

namespace {

// Both filter-set dialogs offer only files with the .FLT extension.
const QString kFilterSetFilter = QStringLiteral("Filters (*.FLT)");

}  // namespace

// Saving asks for a file under the application folder. It does nothing when the dialog is
// cancelled or the data module does not exist yet. The chosen name goes through
// FilterSetMarkerPath before DataMod saves to it, and the save runs inside RunGuarded over the
// main window.
void TFilterPanel::SaveFilters1Click() {
    const auto chosen =
        platform::GetSaveFileName(this, QStringLiteral("Save As"), ToQString(g_sAppDir), kFilterSetFilter);
    if (!chosen || !DataMod) return;
    platform::RunGuarded(window(),
                         [&] { DataMod->SaveFilterSet(FilterSetMarkerPath(ToStdString(*chosen))); });
}

void TFilterPanel::LoadFilters1Click() {
    const auto chosen =
        platform::GetOpenFileName(this, QStringLiteral("Open"), ToQString(g_sAppDir), kFilterSetFilter);
    // Unlike saving, loading hands the chosen path to LoadFilterSet unchanged.
    if (!chosen || !DataMod) return;
    platform::RunGuarded(window(), [&] { DataMod->LoadFilterSet(ToStdString(*chosen)); });
    // Loaded or not, the grids show what the table holds now.
    RzPageControl2Change();
}

// A double-click reads the row through the grid's own model. An invalid index, or a model that is
// not a QSqlQueryModel, returns without opening anything.
void TFilterPanel::DBGridEhFBaseDblClick(const QModelIndex& index) {
    const auto* model = qobject_cast<const QSqlQueryModel*>(index.model());
    if (!index.isValid() || !model) return;
    const QSqlRecord row = model->record(index.row());
    platform::RunGuarded(window(), [&] {
        AssistantRequest request;
        // A Condition_Tag of "12" becomes 12 through StrToInt. A Condition_Caption of "Sum" gives
        // the caption suffix " - Sum".
        request.conditionTag = StrToInt(ToStdString(row.value(QStringLiteral("Condition_Tag")).toString()));
        request.captionSuffix =
            " - " + ToStdString(row.value(QStringLiteral("Condition_Caption")).toString());
        request.positions = MainPositionItems(g_iMatch, g_iBouns);
        // Only a look at the values: nothing comes back into the row.
        OpenFilterAssistant(window(), request);
    });
}
