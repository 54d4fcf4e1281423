/*
 * Carries the Start Filtering command from its checks to its results. StartFiltering closes any
 * open report, commits a half-typed condition in the filter grids, parses the logical condition
 * and builds the filter records, stopping at the first refusal once the user has been told.
 * RunBehindWaitDialog then shows the wait dialog modally, which runs the worker. After the dialog
 * is gone it reads the worker's error, result and abort state, writes the report table only for a
 * completed run, and turns each outcome into a message. A completed run updates the page and
 * ticket totals, shows the report and offers to delete the filtered-out lines.
 */
#include "filtering/U_startfiltering.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <memory>
#include <optional>

#include "core/common/saturating_count.h"
#include "core/filtering/filter_records.h"
#include "core/tickets/ticket_file.h"
#include "filtering/U_filteringform.h"
#include "filtering/U_filterrepform.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"

namespace {

// Matches header text exactly and returns the first match; -1 when no header matches.
int ColumnNamed(const QAbstractItemModel* model, const QString& name) {
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal).toString() == name) return column;
    return -1;
}

// An open cell editor is committed when the current cell moves off it.
void PostPendingEdits(const std::vector<QTableView*>& grids) {
    for (QTableView* grid : grids) {
        const QAbstractItemModel* model = grid->model();
        // Hidden grids and grids without a model are skipped.
        if (grid->isHidden() || !model) continue;
        const QModelIndex current = grid->currentIndex();
        const int condition = ColumnNamed(model, QStringLiteral("Condition"));
        const int caption = ColumnNamed(model, QStringLiteral("Condition_Caption"));
        // Only the Condition column is handled, and only when a Condition_Caption column exists to
        // move to in the same row.
        if (current.isValid() && current.column() == condition && caption >= 0)
            grid->setCurrentIndex(model->index(current.row(), caption));
    }
}

bool LogicalConditionAccepted(const FilteringCommandHost& host, std::vector<int>& matchList) {
    try {
        // A bad condition is reported by the parser throwing; its message goes to the user and
        // focus returns to the combo so the text can be corrected.
        matchList = ParseLogicalCondition(platform::ToStdString(host.ComboRight->currentText()));
        return true;
    } catch (const Exception& e) {
        platform::MessageBox(host.owner, QString::fromStdString(e.what()), QStringLiteral("Error"));
        host.ComboRight->setFocus();
        return false;
    }
}

bool BuildRecords(const FilteringCommandHost& host) {
    // Cleared first, so a refused row leaves the list empty instead of holding the records of an
    // earlier run.
    host.CheckedFilters->clear();
    try {
        *host.CheckedFilters = BuildCheckedFilters(DataMod->CheckedFilterRows());
        return true;
    } catch (const FilterRowRefused& e) {
        platform::MessageBox(host.owner, platform::ToQString(e.what()), QStringLiteral("Tip"));
        return false;
    }
}

QString FailureText(const std::string& error) {
    // A message that already is the generic failure text is shown as it stands; any other is
    // wrapped with the note that the file is unchanged.
    if (error == kFilteringFailedMessage) return QString::fromLatin1(kFilteringFailedMessage);
    return QStringLiteral("Filtering failed: %1\nThe ticket file has not been changed.")
        .arg(platform::ToQString(error));
}

// Runs the worker behind the wait dialog. The result of a completed run; nullopt when the run
// failed or was aborted, after the user has been told.
std::optional<FilteringResult> RunBehindWaitDialog(const FilteringCommandHost& host, FilteringInput input) {
    FilteringResult result;
    std::string error;
    bool aborted = false;
    bool abortCameTooLate = false;
    {
        // The worker belongs to the form, which lives only as long as this OwnedWindow, so every
        // result is copied out inside this block before any message box opens.
        const platform::OwnedWindow<TfilteringForm> form(filteringForm, std::move(input), host.owner);
        form.ShowModal();
        // Worker() is null if the dialog was never shown; then error, aborted and the late-abort
        // flag stay empty and a default-constructed result is returned.
        if (const TBeginFiltering* worker = form->Worker()) {
            error = worker->Error();
            result = worker->Result();
            aborted = result.aborted;
            // The user confirmed an abort after the worker had already finished: the run stands
            // and only an extra tip is shown.
            abortCameTooLate = form->AbortConfirmed() && !aborted;
            // Only a completed, error-free run replaces the FilterReport table, so a failed or
            // aborted run leaves the previous report in place.
            if (error.empty() && !aborted) DataMod->WriteFilterReport(result.report);
        }
    }
    // An error is checked before an abort, so a run that both failed and aborted shows only the
    // failure.
    if (!error.empty()) {
        platform::MessageBox(host.owner, FailureText(error), QStringLiteral("Error"));
        return std::nullopt;
    }
    if (aborted) {
        platform::MessageBox(host.owner,
                             QStringLiteral("Filtering aborted. The ticket file has not been changed."),
                             QStringLiteral("Tip"));
        return std::nullopt;
    }
    if (abortCameTooLate)
        platform::MessageBox(host.owner,
                             QStringLiteral("Filtering had already finished when it was aborted: "
                                            "every ticket has been marked and the result stands."),
                             QStringLiteral("Tip"));
    return result;
}

}  // namespace

void StartFiltering(const FilteringCommandHost& host) {
    // A visible report is closed first, since a successful run rewrites the table it shows.
    if (filterrepForm && filterrepForm->isVisible()) filterrepForm->close();
    PostPendingEdits(host.filterGrids);
    std::vector<int> matchList;
    if (!LogicalConditionAccepted(host, matchList)) return;
    // No tickets ends the command silently, and only after the condition has been checked.
    if (DataMod->QueTickets.RecordCount() == 0) return;
    if (!BuildRecords(host)) return;

    const std::optional<FilteringResult> result = RunBehindWaitDialog(
        host, {g_sTicketsFile, *host.CheckedFilters, matchList, {g_iFrom, g_iMatch, g_vLastDrawnNumbers}});
    // The ticket pages restart on every outcome, before a failed or aborted run returns.
    host.RestartTicketPages();
    if (!result) return;
    // The rewritten file holds exactly the run's tickets; counted in 64 bits, as the page
    // globals are not.
    const SaturatingCount tickets(static_cast<std::uint64_t>(result->ticketsRead));
    host.LabelPage->setText(QStringLiteral("Total %1 Pages.")
                                .arg(platform::ToQString(CountText(tickets.GroupsOf(kTicketsPerPage)))));
    host.LabelTotal->setText(QStringLiteral("Total %1 Tickets.").arg(platform::ToQString(CountText(tickets))));

    // The report is shown modally, so the delete question comes only after it is closed.
    if (filterrepForm) platform::ShowModal(filterrepForm);
    if (platform::MessageBox(host.owner, QStringLiteral("Delete all Filtered out lines ?"),
                             QStringLiteral("Tip!"), platform::Buttons::YesNo,
                             platform::Icon::Warning) == platform::Answer::Yes)
        host.DeleteFilteredOutLines();
    // Reduction is enabled whether or not the user chose to delete.
    host.EnableReduction();
}
