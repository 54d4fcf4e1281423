#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "core/common/file_change.h"
#include "core/conditions/filter_row.h"
#include "core/filtering/filtering_run.h"
#include "core/output/number_statistics.h"
#include "core/output/winnings_check.h"
#include "core/prediction/prediction.h"
#include "core/tickets/ticket_file.h"
#include "platform/dataset.h"
#include "shared/filter_rows.h"

// One transaction on a connection for a multi-row write: Commit() makes it permanent, and
// leaving the scope without it (an error, an exception) rolls everything back.
// The last step of a change in a transaction, handed the transaction's commit.
using CommitStep = std::function<void(const std::function<void()>& commit)>;

class SqlTransaction {
public:
    explicit SqlTransaction(const QString& connectionName);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void Commit();

private:
    QString connectionName_;
    bool open_ = false;
};

// Owns both database connections and every dataset. The main database stays connected
// from DataModuleCreate to the end; the filters connection is pointed at one filters
// database at a time and connected only inside the copy routines.
class TDataMod : public QObject, public FilterRows {
public:
    explicit TDataMod(QObject* owner = nullptr);
    ~TDataMod() override;

    // Opens Data/Kestrano_data.mdb in the program folder, creating it from its schema
    // and initial rows when it is missing. Throws "Cannot open the database <path>: <reason>."
    // when it is no file or no database.
    void DataModuleCreate();

    // A project load replaces files as one change (core/common/file_change.h) that commits with
    // the filter rows: `commitRows` commits their transaction, and the change's token is written
    // in it. SettleProjectLoad finishes or undoes a load that a kill interrupted (at start).
    ChangeCommit ProjectLoadCommit(const std::function<void()>& commitRows);
    SettleResult SettleProjectLoad();
    static ChangeJournal ProjectLoadJournal();
    // Rolls back what a kill left of a change to the carrier Data/Filters_Data.mdb (its
    // "-journal" file), so that no such file outlives the start.
    static void SettleCarrier();

    // Copies the main database's filter rows into Data/Filters_Data.mdb; returns its path.
    std::string FillFiltersCarrier();
    // Copies the main database's filter rows into Data/Filters_Data.mdb and that file
    // into the current lottery folder.
    void SaveFiltersToLotteryFolder();
    // Replaces the main database's filter rows by those of the filters database at `path`,
    // opened read-only. Throws "Cannot find file:  " + path when there is no such file and
    // "Not a filters database:  " + path when its table Filters lacks a column; on any failure
    // the main table stays as it was. `complete`, if given, is handed the commit of the copy's
    // transaction: it runs the commit once its own work stands (the files of a project load),
    // and what it throws before then leaves the rows as they were.
    void CopyFiltersFromFile(const std::string& path, const CommitStep& complete = {});

    // Filter sets: the marker file `markerPath` beside its set folder (core/filter_editing/
    // filter_set_paths.h). Saving refills the carrier, copies it into the set folder and writes
    // the empty marker last; it throws "Cannot create " + the folder, or the failed copy.
    // Loading replaces the main database's filter rows as CopyFiltersFromFile does.
    void SaveFilterSet(const std::string& markerPath);
    void LoadFilterSet(const std::string& markerPath);

    // Table Tickets: emptied before every page load, then filled with the page's rows in one
    // transaction (none of them is written when one fails).
    void EmptyTicketsTable();
    void WriteTicketRows(const std::vector<TicketRow>& rows);

    // The ticked rows of table Filters in ID order, for a filtering run.
    std::vector<FilterRow> CheckedFilterRows();
    // Replaces the rows of table FilterReport in one transaction: on failure the old rows stay.
    void WriteFilterReport(const std::vector<FilterReportRow>& rows);

    // Table Validation: the back-test rows of a three- or four-position game replace the table
    // in one transaction; OpenValidation opens tmpValidation on the game's select text.
    void WriteValidationRows(int match, const std::vector<std::vector<std::string>>& rows);
    void OpenValidation(int match);
    // The prediction window's trend table (DrawingsDistributing, through tmpStatistic) and the
    // Correct Count summary (tmp, through tmpQuery): each replaces the table's rows in one
    // transaction and reopens its dataset.
    void WriteTrendRows(const std::vector<std::vector<std::string>>& rows);
    void WriteVerificationSummary(const std::vector<std::vector<std::string>>& rows);
    // A back-test's rows and their summary together, in one transaction. The summary's dataset
    // is reopened; tmpValidation is left closed, as the grid shows the rows from memory.
    void WriteVerification(int match, const Verification& verification,
                           const std::vector<std::vector<std::string>>& summary);

    // Table lottery. OpenLotteryStates runs on `on` (QueLottery or QueLotteryEdit) and returns the
    // states or countries of `group`; OpenLotteries opens QueLottery on the lotteries of one
    // group and state. AppendLottery writes one row by column position, every value as text.
    QStringList OpenLotteryStates(platform::Dataset& on, const QString& group);
    void OpenLotteries(const QString& group, const QString& state);
    bool LotteryNameExists(const QString& name);
    void AppendLottery(const QStringList& columns);
    void CloseLotteryQueries();

    // Table CheckWinning through checkQuery: the winners of the last check.
    void OpenCheckWinning();
    void ClearCheckWinning();
    // Replaces the winners in one transaction (on failure the previous rows stay), then reopens.
    void ReplaceCheckWinningRows(const std::vector<CheckWinningRow>& rows);

    // Table nsStat through nsADOQuery: the combination counts of the last count.
    void ReplaceNumberStatRows(const std::vector<NumberStatRow>& rows);
    void OpenNumberStatistics(bool onlyAppeared);

    // Table Filters, as the filter panel shows and changes it. Every write is a bound update on
    // the row's ID; a list of changes is written in one transaction.
    QSqlQueryModel* FilterModel() override { return QueFilters.Model(); }
    void ShowFilterPage(FilterPage page) override;
    void RefreshFilterRows() override;
    std::vector<FilterRow> ShownFilterRows() override;
    void WriteFilterChanges(const std::vector<FilterRowChange>& changes) override;
    int CheckedFilterCount() override;

    // The database files of the program: the main one, the carrier and the current lottery's copy.
    static std::vector<std::string> DatabaseFiles();

    // Creates a filters database with its schema and initial rows when `path` is missing.
    static void EnsureFiltersDatabase(const std::string& path);

    static inline const QString daConnect = QStringLiteral("daConnect");
    static inline const QString daConnectFilters = QStringLiteral("daConnectFilters");

    platform::Dataset QueFilters{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset QueLottery{daConnect, QStringLiteral("select * from lottery")};
    platform::Dataset QueLotteryEdit{daConnect, QStringLiteral("select * from lottery")};
    platform::Dataset QueTickets{daConnect, QStringLiteral("select * from Tickets")};
    platform::Dataset tmpQuery{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset tmpDrawings{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset tmpStatistic{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset checkQuery{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset filterrepQuery{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset nsADOQuery{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset QueFilters2{daConnectFilters, QStringLiteral("select * from filters")};
    platform::Dataset tmpValidation{daConnect, QStringLiteral("select * from filters")};
    platform::Dataset perdictionQuery{daConnect, QStringLiteral("select * from filters")};

private:
    void DisconnectFilters();
    // Refills the carrier with the main database's filter rows and copies it to `path`.
    void SaveFiltersTo(const std::string& path);
    // Copies the filter rows between the main database and `filtersDatabase`, either way.
    void CopyFiltersWith(const std::string& filtersDatabase, bool intoMain, const CommitStep& complete = {});
};

extern TDataMod* DataMod;

// The columns of table Validation that a game of three or four positions fills, in row order.
QStringList ValidationColumns(int match);

// Runs the statements of an SQL script (each ends with ";" at a line end) on a connection.
void RunSqlScript(const QString& connectionName, const QString& resourcePath);
// The columns a copy of table Filters writes: every column of the destination's table. Throws
// "Not a filters database:  " + the file when either table is missing or the source's lacks one.
QStringList FilterColumnsToCopy(const QString& fromConnection, const QString& toConnection);
// Copies every row of table Filters from one connection to another, column by name with bound
// values, in one transaction on the destination: on failure the destination is left as it was.
// The transaction is committed by `complete` where given, else at once.
void CopyFilterRows(const QString& fromConnection, const QString& toConnection, const QStringList& columns,
                    const CommitStep& complete = {});
