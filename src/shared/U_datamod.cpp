/*
 * Keeps the program's SQLite data behind named Qt SQL connections. The main database stays open
 * under daConnect from DataModuleCreate on, while daConnectFilters is pointed at one filters file
 * only for the length of a copy. Table writes empty a table and refill it through one prepared
 * insert, mostly inside an SqlTransaction whose destructor rolls back unless Commit ran, so a
 * failed write leaves the old rows. A dataset on a table is closed before the table is rewritten,
 * and several routines reopen it afterwards. Project loads write a token into FileChanges inside
 * the same transaction as the filter rows, so that a later start can tell whether an interrupted
 * load committed.
 */
#include "shared/U_datamod.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <filesystem>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/filter_editing/filter_set_paths.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

namespace fs = std::filesystem;

// Set by the TDataMod constructor. The destructor clears it only while it still points at that
// instance, so a newer TDataMod keeps its place.
TDataMod* DataMod = nullptr;

namespace {

// Names the file and the reason, not the connection: the user knows only the file.
[[noreturn]] void ThrowCannotOpen(const std::string& path, const std::string& reason) {
    // For example, the reason "it is not a file" gives "Cannot open the database <path>: it is not
    // a file."
    throw Exception("Cannot open the database " + path + ": " + reason + ".");
}

// Reuses the named connection when it is registered, else adds a QSQLITE one. An open connection
// is closed first, because its options and file name can only change while it is closed.
void OpenConnection(const QString& name, const std::string& path, bool readOnly = false) {
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (db.isOpen()) db.close();
    // The empty option string replaces whatever the last open under this name used.
    // CopyFiltersWith opens daConnectFilters read-only one time and writable the next, so the
    // read-only flag must not carry over.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    db.setDatabaseName(platform::ToQString(path));
    if (!db.open()) ThrowCannotOpen(path, db.lastError().databaseText().toStdString());
}

// Each name serves both as the select text of a dataset and as the table that ReplaceRows
// rewrites, so the two always agree.
const QString kCheckWinningTable = QStringLiteral("CheckWinning");
const QString kNumberStatTable = QStringLiteral("nsStat");

std::string MainDatabasePath() { return platform::ProgramFolder() + "Data/Kestrano_data.mdb"; }
std::string CarrierPath() { return platform::ProgramFolder() + "Data/Filters_Data.mdb"; }
// Reads g_sLotteryDir at call time, so the path follows whichever lottery is current.
std::string LotteryCopyPath() { return g_sLotteryDir + "Filters_Data.mdb"; }

// Builds a database file from scripts on a private connection; a half-built file is removed.
void CreateDatabase(const std::string& path, const QStringList& scripts) {
    // The parent folders are made first, because SQLite creates a missing file but not a missing
    // folder.
    fs::create_directories(fs::path(path).parent_path());
    // The name is derived from the path, so creating two different files never shares a
    // connection, and the prefix keeps it apart from daConnect.
    const QString connection = QStringLiteral("create_") + platform::ToQString(path);
    {
        OpenConnection(connection, path);
        try {
            for (const QString& script : scripts) RunSqlScript(connection, script);
        } catch (...) {
            QSqlDatabase::database(connection, false).close();
            QSqlDatabase::removeDatabase(connection);
            std::error_code ec;
            fs::remove(path, ec);
            throw;
        }
        // Closed inside the block and removed after it, because removeDatabase needs every
        // QSqlDatabase handle of that name gone. The handles here are temporaries that end with
        // their statement.
        QSqlDatabase::database(connection, false).close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// The columns of a table as the database has them, in order.
QStringList TableColumns(const QString& table) {
    // A table that does not exist gives an empty record, and so an empty list.
    const QSqlRecord record = QSqlDatabase::database(TDataMod::daConnect, false).record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i) columns << record.fieldName(i);
    return columns;
}

// Empties `table` and inserts the rows (cells past `columns` dropped, missing ones empty) inside
// the caller's transaction.
void ReplaceRowsInTransaction(const QString& table, const QStringList& columns,
                              const std::vector<std::vector<QVariant>>& rows) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect, false));
    // A missing table fails here, before any insert is prepared, and the throw leaves the caller's
    // transaction to roll back.
    if (!query.exec(QStringLiteral("delete from ") + table))
        platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    QStringList marks;
    // One placeholder per column. Three columns a, b, c give "insert into T (a,b,c) values
    // (?,?,?)".
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    if (!query.prepare(QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns.join(u',') +
                       QStringLiteral(") values (") + marks.join(u',') + QStringLiteral(")")))
        platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    for (const auto& row : rows) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const auto cell = static_cast<std::size_t>(i);
            // With three columns, a row {x} binds x, "" and "", and a row {x, y, z, w} never binds
            // w.
            query.bindValue(static_cast<int>(i), cell < row.size() ? row[cell] : QVariant(QString()));
        }
        if (!query.exec()) platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    }
}

// The same in a transaction of its own: on failure the table keeps its old rows.
void ReplaceTableRows(const QString& table, const QStringList& columns,
                      const std::vector<std::vector<QVariant>>& rows) {
    // When the refill throws, this object's destructor rolls the delete back too, so readers never
    // see the table half emptied.
    SqlTransaction transaction(TDataMod::daConnect);
    ReplaceRowsInTransaction(table, columns, rows);
    transaction.Commit();
}

// Every cell becomes a QString, so numbers reach the table as text. Ragged rows stay ragged here
// and are padded or cut by ReplaceRowsInTransaction.
std::vector<std::vector<QVariant>> TextValues(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<QVariant>> values;
    values.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<QVariant>& cells = values.emplace_back();
        for (const auto& cell : row) cells.emplace_back(platform::ToQString(cell));
    }
    return values;
}

void ReplaceTableRows(const QString& table, const QStringList& columns,
                      const std::vector<std::vector<std::string>>& rows) {
    ReplaceTableRows(table, columns, TextValues(rows));
}

// The same with the rows' values by column position.
void ReplaceRows(const QString& table, const std::vector<std::vector<QVariant>>& rows, int columns) {
    // mid keeps the first `columns` names in the table's order. A table with five columns and
    // `columns` 3 gets only its first three, and a table with fewer names than `columns` keeps all
    // of them.
    ReplaceTableRows(table, TableColumns(table).mid(0, columns), rows);
}

// Empties table Validation and inserts the back-test's rows inside the caller's transaction, with
// one prepared statement; each cell's text is made in one reused buffer. Values are bound by
// name: binding by position makes a placeholder name for every value, a third of the write.
void ReplaceValidationRows(const QStringList& columns, const Verification& verification) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect, false));
    if (!query.exec(QStringLiteral("delete from Validation")))
        platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    QStringList placeholders;
    // "Verification" gives the placeholder ":Verification". The same list is then used for each
    // bindValue, so a name and its placeholder cannot drift apart.
    for (const QString& column : columns) placeholders << QLatin1Char(':') + column;
    if (!query.prepare(QStringLiteral("insert into Validation (") + columns.join(u',') +
                       QStringLiteral(") values (") + placeholders.join(u',') + QStringLiteral(")")))
        platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    std::string cell;
    for (std::size_t row = 0; row < verification.size(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            // clear() keeps the buffer's capacity, so after the first few rows AppendCell seldom
            // needs to allocate.
            cell.clear();
            verification.AppendCell(row, column, cell);
            query.bindValue(placeholders[column], platform::ToQString(cell));
        }
        if (!query.exec()) platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    }
}

}  // namespace

// A match of 4 gives eight columns. Any other value gives seven, without PerdictionPos4.
QStringList ValidationColumns(int match) {
    QStringList columns = {QStringLiteral("Verification"), QStringLiteral("Drawings"),
                           QStringLiteral("PerdictionPos1"), QStringLiteral("PerdictionPos2"),
                           QStringLiteral("PerdictionPos3")};
    if (match == 4) columns << QStringLiteral("PerdictionPos4");
    return columns << QStringLiteral("CorrectNumbers") << QStringLiteral("CorrectCount");
}

// Throws when the transaction cannot begin, and open_ is set only after it began, so the
// destructor never rolls back a transaction it does not own.
SqlTransaction::SqlTransaction(const QString& connectionName) : connectionName_(connectionName) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) platform::ThrowSqlError(connectionName_, db.lastError());
    open_ = true;
}

SqlTransaction::~SqlTransaction() {
    // The result of rollback is ignored, because a destructor must not throw. A committed
    // transaction has open_ false and is left alone.
    if (open_) QSqlDatabase::database(connectionName_, false).rollback();
}

void SqlTransaction::Commit() {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.commit()) platform::ThrowSqlError(connectionName_, db.lastError());
    // open_ is cleared only after a successful commit, so a commit that throws still leaves the
    // rollback to the destructor.
    open_ = false;
}

// The whole script runs in one transaction, so a failing statement undoes the ones before it.
// DataModuleCreate reruns the main schema on every start, so each of its statements must also
// succeed on a database that already has the tables.
void RunSqlScript(const QString& connectionName, const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception("Cannot find file:  " + resourcePath.toStdString());
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    SqlTransaction transaction(connectionName);
    QSqlQuery query(db);
    QString statement;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Lines are trimmed first, so blank lines and whole-line "--" comments are skipped
        // wherever they are indented.
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) continue;
        statement += line + QLatin1Char('\n');
        // Lines build up until one ends with ';'. "create table A (" followed by "x int);" runs as
        // one statement, and text after the last ';' line is never executed.
        if (!line.endsWith(QLatin1Char(';'))) continue;
        if (!query.exec(statement)) platform::ThrowSqlError(connectionName, query.lastError());
        statement.clear();
    }
    transaction.Commit();
}

namespace {

// The fields of table Filters; none when the database has no such table or is no database. A
// database that another program holds past the wait is reported busy, not as another kind of file.
QSqlRecord FiltersRecord(const QString& connection) {
    QSqlQuery probe(QSqlDatabase::database(connection, false));
    // "where 0" returns no rows, only the column list of the table.
    if (probe.exec(QStringLiteral("select * from Filters where 0"))) return probe.record();
    // Only a busy error is raised. Any other failure, such as a missing table or a file that is no
    // database, gives an empty record, which callers report as not a filters database.
    if (platform::IsBusy(probe.lastError())) platform::ThrowSqlError(connection, probe.lastError());
    return {};
}

[[noreturn]] void ThrowNotAFiltersDatabase(const QString& connection) {
    throw Exception("Not a filters database:  " +
                    QSqlDatabase::database(connection, false).databaseName().toStdString());
}

}  // namespace

// The destination is checked first, so a bad destination is named before the source is read. With
// a target {A,B}, a source {A,B,C} gives {A,B}, and a source {A} throws, naming the source file.
QStringList FilterColumnsToCopy(const QString& fromConnection, const QString& toConnection) {
    const QSqlRecord target = FiltersRecord(toConnection);
    if (target.isEmpty()) ThrowNotAFiltersDatabase(toConnection);
    const QSqlRecord source = FiltersRecord(fromConnection);
    QStringList columns;
    for (int i = 0; i < target.count(); ++i) {
        if (!source.contains(target.fieldName(i))) ThrowNotAFiltersDatabase(fromConnection);
        columns << target.fieldName(i);
    }
    return columns;
}

void CopyFilterRows(const QString& fromConnection, const QString& toConnection, const QStringList& columns,
                    const CommitStep& complete) {
    QSqlDatabase from = QSqlDatabase::database(fromConnection, false);
    QSqlDatabase to = QSqlDatabase::database(toConnection, false);
    // The names come from the databases' own tables, never from the user.
    QStringList names;
    QStringList marks;
    for (const QString& column : columns) {
        // Each name is quoted by the destination's driver, and the same quoted list serves both
        // the select and the insert, so the column order matches position for position.
        names << to.driver()->escapeIdentifier(column, QSqlDriver::FieldName);
        marks << QStringLiteral("?");
    }
    const QString nameList = names.join(QLatin1Char(','));
    QSqlQuery source(from);
    source.setForwardOnly(true);
    // The source is read forward-only before the destination's transaction begins. The two are
    // separate connections, so the read is not part of that transaction.
    if (!source.exec(QStringLiteral("select %1 from Filters").arg(nameList)))
        platform::ThrowSqlError(fromConnection, source.lastError());

    SqlTransaction transaction(toConnection);
    QSqlQuery target(to);
    if (!target.exec(QStringLiteral("delete from Filters")))
        platform::ThrowSqlError(toConnection, target.lastError());
    if (!target.prepare(QStringLiteral("insert into Filters (%1) values (%2)")
                            .arg(nameList, marks.join(QLatin1Char(',')))))
        platform::ThrowSqlError(toConnection, target.lastError());
    while (source.next()) {
        // Each value is bound as its toString() text, whatever its type in the source.
        for (int i = 0; i < columns.size(); ++i) target.bindValue(i, source.value(i).toString());
        if (!target.exec()) platform::ThrowSqlError(toConnection, target.lastError());
    }
    // next() returns false both at the end and on a read error. This check keeps a failed read
    // from committing a partial copy.
    if (source.lastError().isValid()) platform::ThrowSqlError(fromConnection, source.lastError());
    // If `complete` throws, or never calls the commit it is handed, the transaction's destructor
    // rolls back the delete and every insert.
    if (complete)
        complete([&transaction] { transaction.Commit(); });
    else
        transaction.Commit();
}

TDataMod::TDataMod(QObject* owner) : QObject(owner) { DataMod = this; }

TDataMod::~TDataMod() {
    // Datasets are closed before the connections are removed, as removeDatabase expects no query
    // still using them. QueFilters2 runs on daConnectFilters.
    for (platform::Dataset* d :
         {&QueFilters, &QueLottery, &QueLotteryEdit, &QueTickets, &tmpQuery, &tmpDrawings, &tmpStatistic,
          &checkQuery, &filterrepQuery, &nsADOQuery, &QueFilters2, &tmpValidation, &perdictionQuery})
        d->Close();
    for (const QString& name : {daConnect, daConnectFilters}) {
        if (!QSqlDatabase::contains(name)) continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (DataMod == this) DataMod = nullptr;
}

void TDataMod::DataModuleCreate() {
    const std::string path = MainDatabasePath();
    std::error_code ec;
    // status with an error_code does not throw. A missing file reports not_found and is created,
    // and anything else that is not a regular file, such as a folder, is refused.
    const fs::file_type type = fs::status(path, ec).type();
    // The main database holds the same table Filters as every filters database.
    if (type == fs::file_type::not_found)
        CreateDatabase(path,
                       {QStringLiteral(":/sql/main_schema.sql"), QStringLiteral(":/sql/filters_schema.sql"),
                        QStringLiteral(":/sql/main_initial_rows.sql"),
                        QStringLiteral(":/sql/filters_initial_rows.sql")});
    else if (type != fs::file_type::regular)
        ThrowCannotOpen(path, "it is not a file");
    // The four scripts above ran on their own connection, which is gone by now, so the freshly
    // made file is opened here like an existing one.
    OpenConnection(daConnect, path);
    // Any file opens; the first read tells whether it is a database.
    QSqlDatabase db = QSqlDatabase::database(daConnect, false);
    QSqlError error;
    {
        // The query lives in its own block, so it is gone before db.close() runs on the failure
        // path.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) error = probe.lastError();
    }
    if (error.isValid()) {
        db.close();
        ThrowCannotOpen(path, error.databaseText().toStdString());
    }
    // A database of an earlier version gains the tables this one added.
    RunSqlScript(daConnect, QStringLiteral(":/sql/main_schema.sql"));
}

ChangeJournal TDataMod::ProjectLoadJournal() {
    // The working files a load replaces: the ticket file, the random lines and a lottery folder's
    // settings.
    return {platform::ProgramFolder() + "ProjectLoad.journal", [](const fs::path& name) {
                // The names are compared as given. A two-part name such as
                // "<folder>/Current_Set.ini" matches, while a three-part one such as
                // "a/b/Current_Set.ini" does not.
                const auto parts = std::distance(name.begin(), name.end());
                return name == "Data/Tickets.Txt" || name == "randomlines.txt" ||
                       (parts == 2 && name.filename() == "Current_Set.ini");
            }};
}

namespace {

// The token is written in the same transaction as the load's filter rows, so finding it means that
// transaction committed. Not finding it means it did not.
bool FileChangeCommitted(const std::string& token) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect, false));
    query.prepare(QStringLiteral("select count(*) from FileChanges where Token = ?"));
    query.addBindValue(platform::ToQString(token));
    if (!query.exec() || !query.next()) platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
    return query.value(0).toInt() > 0;
}

// Values are bound in the order of the '?' marks.
void ExecuteOnMain(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect, false));
    query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) platform::ThrowSqlError(TDataMod::daConnect, query.lastError());
}

}  // namespace

// The token is inserted before commitRows runs, so the token and the rows commit together. If the
// insert throws, commitRows never runs.
ChangeCommit TDataMod::ProjectLoadCommit(const std::function<void()>& commitRows) {
    return {[commitRows](const std::string& token) {
                ExecuteOnMain(QStringLiteral("insert into FileChanges (Token) values (?)"),
                              {platform::ToQString(token)});
                commitRows();
            },
            FileChangeCommitted};
}

SettleResult TDataMod::SettleProjectLoad() {
    // The commit step is empty because settling only asks FileChangeCommitted whether a load's
    // transaction went through.
    const SettleResult result = SettleChange(ProjectLoadJournal(), {{}, FileChangeCommitted});
    // No load is pending: the tokens of settled ones are of no more use.
    if (result.state != Settled::StillRunning) ExecuteOnMain(QStringLiteral("delete from FileChanges"));
    return result;
}

// Static, and it uses its own connection, so it can run before DataModuleCreate has opened
// daConnect.
void TDataMod::SettleCarrier() {
    const std::string carrier = CarrierPath();
    std::error_code ec;
    if (!fs::exists(carrier + "-journal", ec)) return;
    const QString connection = QStringLiteral("settle_carrier");
    {
        // The first read rolls back a journal that holds a change and removes it. A journal that
        // is left was never made whole (a kill came before its header was written), and no change
        // needs it: with the write lock held, none of another copy can be using it.
        OpenConnection(connection, carrier);
        QSqlQuery query(QSqlDatabase::database(connection, false));
        // The three tests run in order. The probe read must succeed, the journal must still be
        // there after that read, and "begin immediate" must take the write lock. Only then is the
        // leftover file removed, and the rollback that follows releases the lock.
        if (query.exec(QStringLiteral("select count(*) from sqlite_master")) &&
            fs::exists(carrier + "-journal", ec) && query.exec(QStringLiteral("begin immediate"))) {
            fs::remove(carrier + "-journal", ec);
            query.exec(QStringLiteral("rollback"));
        }
    }
    // Closed and removed after the block, once the query that used the connection has been
    // destroyed.
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

void TDataMod::EnsureFiltersDatabase(const std::string& path) {
    // An existing file is not checked here. FilterColumnsToCopy rejects one whose table Filters is
    // missing.
    if (!fs::exists(path))
        CreateDatabase(path, {QStringLiteral(":/sql/filters_schema.sql"),
                              QStringLiteral(":/sql/filters_initial_rows.sql")});
}

void TDataMod::DisconnectFilters() {
    // The dataset on daConnectFilters closes first. The connection stays registered, so the next
    // OpenConnection reuses it.
    QueFilters2.Close();
    if (QSqlDatabase::contains(daConnectFilters)) QSqlDatabase::database(daConnectFilters, false).close();
}

void TDataMod::CopyFiltersWith(const std::string& filtersDatabase, bool intoMain,
                               const CommitStep& complete) {
    // A database that is only read from is opened so that nothing can change it.
    OpenConnection(daConnectFilters, filtersDatabase, intoMain);
    // With intoMain set, the filters file is the read-only source and the main database is the
    // destination. Otherwise the main database is the source and the filters file is opened
    // writable as the destination.
    const QString from = intoMain ? daConnectFilters : daConnect;
    const QString to = intoMain ? daConnect : daConnectFilters;
    try {
        const QStringList columns = FilterColumnsToCopy(from, to);
        // The columns are checked before QueFilters closes, so a rejected file leaves the filter
        // grid showing its rows.
        if (intoMain) QueFilters.Close();  // the filter grids let go of their rows first
        CopyFilterRows(from, to, columns, complete);
    } catch (...) {
        DisconnectFilters();
        throw;
    }
    // The connection is closed on both paths, the success path and the rethrow, so no filters file
    // stays held after a copy.
    DisconnectFilters();
}

std::vector<std::string> TDataMod::DatabaseFiles() {
    return {MainDatabasePath(), CarrierPath(), LotteryCopyPath()};
}

std::string TDataMod::FillFiltersCarrier() {
    const std::string carrier = CarrierPath();
    // A missing carrier is created first, so the copy always has a table to write into.
    EnsureFiltersDatabase(carrier);
    CopyFiltersWith(carrier, false);
    return carrier;
}

// FillFiltersCarrier closes the carrier's connection before it returns, so the file being copied
// has no transaction still open on it.
void TDataMod::SaveFiltersTo(const std::string& path) { CopyFileReplacing(FillFiltersCarrier(), path); }

void TDataMod::SaveFiltersToLotteryFolder() { SaveFiltersTo(LotteryCopyPath()); }

void TDataMod::SaveFilterSet(const std::string& markerPath) {
    const std::string folder = FilterSetFolder(markerPath);
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories reports its failure only through `error`. Testing for the folder
    // afterwards covers both a failure and a folder that was already there.
    if (!fs::is_directory(folder, error)) throw Exception("Cannot create " + folder);
    SaveFiltersTo(FilterSetDatabasePath(markerPath));
    // Written last, so that a marker always stands beside a whole set.
    ReplaceFileWithText(markerPath, "", CannotWriteMessage(markerPath));
}

void TDataMod::CopyFiltersFromFile(const std::string& path, const CommitStep& complete) {
    // Checked first, so a missing file gives this message instead of the driver's error from a
    // read-only open.
    if (!RegularFileExists(path)) throw Exception("Cannot find file:  " + path);
    CopyFiltersWith(path, true, complete);
}

void TDataMod::LoadFilterSet(const std::string& markerPath) {
    // No commit step is passed, so the copy commits as soon as its rows are written.
    CopyFiltersFromFile(FilterSetDatabasePath(markerPath));
}

void TDataMod::EmptyTicketsTable() {
    QueTickets.Close();
    // The dataset's SQL is borrowed for the delete and then set back to the select, but the
    // dataset is not reopened here.
    QueTickets.SetSql(QStringLiteral("delete from Tickets"));
    QueTickets.ExecSQL();
    QueTickets.SetSql(QStringLiteral("Select * from Tickets"));
}

void TDataMod::WriteTicketRows(const std::vector<TicketRow>& rows) {
    SqlTransaction transaction(daConnect);
    QSqlQuery insert(QSqlDatabase::database(daConnect, false));
    if (!insert.prepare(QStringLiteral("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)")))
        platform::ThrowSqlError(daConnect, insert.lastError());
    for (const TicketRow& row : rows) {
        // The ID is written as decimal text, so 12 is stored as "12".
        insert.bindValue(0, QString::number(row.ID));
        insert.bindValue(1, platform::ToQString(row.Tickets));
        insert.bindValue(2, platform::ToQString(row.Tag));
        if (!insert.exec()) platform::ThrowSqlError(daConnect, insert.lastError());
    }
    transaction.Commit();
}

QStringList TDataMod::OpenLotteryStates(platform::Dataset& on, const QString& group) {
    on.Close();
    // group by returns each state of the group only once, however many lotteries it has.
    on.SetSql(QStringLiteral("select Country_State from lottery where Groups = ? group by Country_State"));
    on.Open({group});
    QStringList states;
    for (on.First(); !on.Eof(); on.Next()) states << on.Field(0);
    // The cursor goes back to the first row after the scan, so a grid bound to `on` starts at the
    // top.
    on.First();
    return states;
}

void TDataMod::OpenLotteries(const QString& group, const QString& state) {
    QueLottery.Close();
    QueLottery.SetSql(QStringLiteral("select * from lottery where Groups = ? and Country_State = ?"));
    QueLottery.Open({group, state});
}

bool TDataMod::LotteryNameExists(const QString& name) {
    QueLotteryEdit.Close();
    QueLotteryEdit.SetSql(QStringLiteral("select * from lottery where Lottery_Name = ?"));
    // QueLotteryEdit is left open on the matching rows.
    QueLotteryEdit.Open({name});
    return QueLotteryEdit.RecordCount() > 0;
}

void TDataMod::AppendLottery(const QStringList& columns) {
    QueLotteryEdit.Close();
    // The seven placeholders take `columns` in order and fill the table's columns by position.
    // Afterwards the select text is set back, but the dataset stays closed.
    QueLotteryEdit.SetSql(QStringLiteral("insert into lottery values (?, ?, ?, ?, ?, ?, ?)"));
    std::vector<QVariant> values;
    for (const QString& column : columns) values.emplace_back(column);
    QueLotteryEdit.ExecSQL(values);
    QueLotteryEdit.SetSql(QStringLiteral("select * from lottery"));
}

void TDataMod::CloseLotteryQueries() {
    QueLottery.Close();
    QueLotteryEdit.Close();
}

std::vector<FilterRow> TDataMod::CheckedFilterRows() {
    QSqlQuery query(QSqlDatabase::database(daConnect, false));
    // The ID is cast to an integer so that "10" sorts after "9". Checked is compared as the text
    // '1'.
    if (!query.exec(QStringLiteral("select * from Filters where Checked='1' order by cast(ID as integer)")))
        platform::ThrowSqlError(daConnect, query.lastError());
    // Fields are read by name, so the column order of the table does not matter.
    auto text = [&](const char* field) {
        return platform::ToStdString(query.value(QLatin1String(field)).toString());
    };
    std::vector<FilterRow> rows;
    while (query.next())
        rows.push_back({text("ID"), text("Checked"), text("Condition_Caption"), text("Condition_Name"),
                        text("Condition_Type"), text("Condition_Tag"), text("Condition"),
                        text("Condition_Memo"), text("IncludePos"), text("HoldRemove")});
    return rows;
}

void TDataMod::WriteFilterReport(const std::vector<FilterReportRow>& rows) {
    // The dataset is closed before its table is emptied, and it is not reopened here.
    filterrepQuery.Close();
    SqlTransaction transaction(daConnect);
    QSqlQuery query(QSqlDatabase::database(daConnect, false));
    if (!query.exec(QStringLiteral("delete from FilterReport")))
        platform::ThrowSqlError(daConnect, query.lastError());
    if (!query.prepare(
            QStringLiteral("insert into FilterReport (Num, Filter_Name, Tickets_Count) values (?, ?, ?)")))
        platform::ThrowSqlError(daConnect, query.lastError());
    for (const FilterReportRow& row : rows) {
        // The total rows leave the ordinal unset.
        query.bindValue(0, row.Num.empty() ? QVariant() : QVariant(platform::ToQString(row.Num)));
        query.bindValue(1, platform::ToQString(row.Filter_Name));
        query.bindValue(2, platform::ToQString(row.Tickets_Count));
        if (!query.exec()) platform::ThrowSqlError(daConnect, query.lastError());
    }
    transaction.Commit();
}

void TDataMod::ShowFilterPage(FilterPage page) {
    QueFilters.Close();
    QueFilters.SetSql(
        page == FilterPage::Base
            ? QStringLiteral("Select * from Filters where Condition_Type = '1'")
            : QStringLiteral("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'"));
    QueFilters.Open();
}

void TDataMod::OpenCheckWinning() {
    checkQuery.Close();
    checkQuery.SetSql(QStringLiteral("select * from ") + kCheckWinningTable);
    checkQuery.Open();
}

void TDataMod::ClearCheckWinning() { ReplaceCheckWinningRows({}); }

void TDataMod::ReplaceCheckWinningRows(const std::vector<CheckWinningRow>& rows) {
    std::vector<std::vector<QVariant>> values;
    values.reserve(rows.size());
    // Both ordinals are bound as decimal text. Only the first three columns of CheckWinning are
    // written.
    for (const CheckWinningRow& row : rows)
        values.push_back({QString::number(row.winOrdinal), QString::number(row.ticketOrdinal),
                          platform::ToQString(row.numbers)});
    checkQuery.Close();
    try {
        ReplaceRows(kCheckWinningTable, values, 3);
    } catch (...) {
        // The table is reopened on both paths, so checkQuery shows either the new winners or the
        // old ones, never a closed grid.
        OpenCheckWinning();
        throw;
    }
    OpenCheckWinning();
}

void TDataMod::ReplaceNumberStatRows(const std::vector<NumberStatRow>& rows) {
    std::vector<std::vector<QVariant>> values;
    values.reserve(rows.size());
    for (const NumberStatRow& row : rows)
        values.push_back(
            {row.ordinal, platform::ToQString(row.digits), row.appearCount, platform::ToQString(row.share)});
    // nsADOQuery stays closed after the write until OpenNumberStatistics reopens it.
    nsADOQuery.Close();
    ReplaceRows(kNumberStatTable, values, 4);
}

void TDataMod::OpenNumberStatistics(bool onlyAppeared) {
    nsADOQuery.Close();
    nsADOQuery.SetSql(QStringLiteral("select * from ") + kNumberStatTable +
                      (onlyAppeared ? QStringLiteral(" where AppearCount > 0") : QString()));
    nsADOQuery.Open();
}

void TDataMod::RefreshFilterRows() {
    // Reruns the current select text, so the page chosen by ShowFilterPage is kept.
    QueFilters.Close();
    QueFilters.Open();
}

std::vector<FilterRow> TDataMod::ShownFilterRows() {
    std::vector<FilterRow> rows;
    // Reserves room for the number of rows the dataset reports, then walks it and puts the cursor
    // back on the first row.
    rows.reserve(static_cast<std::size_t>(QueFilters.RecordCount()));
    auto text = [this](const char* field) {
        return platform::ToStdString(QueFilters.FieldByName(QLatin1String(field)));
    };
    for (QueFilters.First(); !QueFilters.Eof(); QueFilters.Next())
        rows.push_back({text("ID"), text("Checked"), text("Condition_Caption"), text("Condition_Name"),
                        text("Condition_Type"), text("Condition_Tag"), text("Condition"),
                        text("Condition_Memo"), text("IncludePos"), text("HoldRemove")});
    QueFilters.First();
    return rows;
}

void TDataMod::WriteFilterChanges(const std::vector<FilterRowChange>& changes) {
    SqlTransaction transaction(daConnect);
    QSqlQuery update(QSqlDatabase::database(daConnect, false));
    for (const FilterRowChange& change : changes) {
        // Field names are fixed here; only values come from the change.
        const std::pair<const char*, const std::optional<std::string>*> fields[] = {
            {"Checked", &change.Checked},
            {"Condition", &change.Condition},
            {"Condition_Memo", &change.Condition_Memo},
            {"IncludePos", &change.IncludePos}};
        QStringList assignments;
        QVariantList values;
        for (const auto& [name, value] : fields) {
            if (!value->has_value()) continue;
            // Only the fields a change sets are named. Setting Checked and Condition_Memo gives
            // "update Filters set Checked = ?, Condition_Memo = ? where ID = ?" with three values
            // bound.
            assignments << QLatin1String(name) + QStringLiteral(" = ?");
            values << platform::ToQString(**value);
        }
        // A change that sets no field is skipped. Because the set list differs from change to
        // change, the update is prepared again for each one.
        if (assignments.isEmpty()) continue;
        if (!update.prepare(QStringLiteral("update Filters set %1 where ID = ?")
                                .arg(assignments.join(QStringLiteral(", ")))))
            platform::ThrowSqlError(daConnect, update.lastError());
        for (const QVariant& value : values) update.addBindValue(value);
        update.addBindValue(platform::ToQString(change.ID));
        if (!update.exec()) platform::ThrowSqlError(daConnect, update.lastError());
    }
    transaction.Commit();
}

int TDataMod::CheckedFilterCount() {
    QSqlQuery count(QSqlDatabase::database(daConnect, false));
    // A failed query, or one that returns no row, throws instead of giving 0.
    if (!count.exec(QStringLiteral("select count(*) from Filters where Checked = '1'")) || !count.next())
        platform::ThrowSqlError(daConnect, count.lastError());
    return count.value(0).toInt();
}

void TDataMod::WriteValidationRows(int match, const std::vector<std::vector<std::string>>& rows) {
    tmpValidation.Close();
    // The rows' cells fill the game's columns by position. OpenValidation then reopens the grid on
    // the same column list.
    ReplaceTableRows(QStringLiteral("Validation"), ValidationColumns(match), rows);
    OpenValidation(match);
}

void TDataMod::OpenValidation(int match) {
    tmpValidation.Close();
    tmpValidation.SetSql(
        match == 4
            ? QStringLiteral("select Verification, Drawings, PerdictionPos1, PerdictionPos2, PerdictionPos3, "
                             "PerdictionPos4, CorrectNumbers, CorrectCount from Validation")
            : QStringLiteral("select Verification,Drawings,PerdictionPos1,PerdictionPos2,PerdictionPos3,"
                             "CorrectNumbers,CorrectCount from Validation"));
    tmpValidation.Open();
}

// Replaces every row of a table whose columns are taken as the database has them, and reopens
// `dataset` on it.
void ReplaceRowsAndReopen(platform::Dataset& dataset, const QString& table,
                          const std::vector<std::vector<std::string>>& rows) {
    // If the write throws, the dataset stays closed. The cells fill the columns in the order the
    // table declares them.
    dataset.Close();
    ReplaceTableRows(table, TableColumns(table), rows);
    dataset.SetSql(QStringLiteral("select * from ") + table);
    dataset.Open();
}

void TDataMod::WriteTrendRows(const std::vector<std::vector<std::string>>& rows) {
    ReplaceRowsAndReopen(tmpStatistic, QStringLiteral("DrawingsDistributing"), rows);
}

void TDataMod::WriteVerificationSummary(const std::vector<std::vector<std::string>>& rows) {
    ReplaceRowsAndReopen(tmpQuery, QStringLiteral("tmp"), rows);
}

void TDataMod::WriteVerification(int match, const Verification& verification,
                                 const std::vector<std::vector<std::string>>& summary) {
    const QString summaryTable = QStringLiteral("tmp");
    // Both datasets close before either table changes, and only tmpQuery is reopened afterwards.
    tmpValidation.Close();
    tmpQuery.Close();
    {
        SqlTransaction transaction(daConnect);
        ReplaceValidationRows(ValidationColumns(match), verification);
        // The summary rows go into the same transaction as the Validation rows, so both tables
        // change together or neither does.
        ReplaceRowsInTransaction(summaryTable, TableColumns(summaryTable), TextValues(summary));
        transaction.Commit();
    }
    // tmpQuery is reopened only after the commit. A throw leaves it closed.
    tmpQuery.SetSql(QStringLiteral("select * from ") + summaryTable);
    tmpQuery.Open();
}
