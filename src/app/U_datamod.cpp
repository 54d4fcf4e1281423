/*
 * Opens and creates SQLite databases through Qt's named connections, and moves the table Filters
 * between the main database and a separate filters database. A missing database file is built by
 * running SQL scripts from resources on a private connection, which is removed afterwards.
 * TDataMod then keeps two named connections: daConnect for the main file and daConnectFilters for
 * whichever filters file is in use. A copy connects the filters file, replaces every row of the
 * target's Filters inside one transaction, and disconnects again whether or not it succeeded.
 */
#include "app/U_datamod.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <filesystem>

#include "app/U_globals.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"

namespace fs = std::filesystem;

// Set by the constructor to the newest TDataMod; the destructor clears it only while it still
// points at that object.
TDataMod* DataMod = nullptr;

namespace {

// Turns a Qt SQL error into the program's Exception carrying the driver's text, so callers catch
// one kind of failure.
[[noreturn]] void ThrowSqlError(const QSqlError& error) { throw Exception(error.text().toStdString()); }

void OpenConnection(const QString& name, const std::string& path) {
    // Reuses a connection already registered under the name, without opening it, or registers a
    // new SQLite one. An open connection is closed first so that the new file name takes effect.
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (db.isOpen()) db.close();
    db.setDatabaseName(platform::ToQString(path));
    if (!db.open()) ThrowSqlError(db.lastError());
}

std::string MainDatabasePath() { return platform::ProgramFolder() + "Data/Kestrano_data.mdb"; }
std::string CarrierPath() { return platform::ProgramFolder() + "Data/Filters_Data.mdb"; }

// Builds a database file from scripts on a private connection; a half-built file is removed.
void CreateDatabase(const std::string& path, const QStringList& scripts) {
    // Parent folders are made first so that the new file has a place to be written.
    fs::create_directories(fs::path(path).parent_path());
    // The name is derived from the path, so building two different files in turn never shares a
    // connection.
    const QString connection = QStringLiteral("create_") + platform::ToQString(path);
    {
        OpenConnection(connection, path);
        try {
            // Each script commits in its own transaction, so a later script's failure leaves the
            // earlier ones committed; that is why the whole file is deleted below.
            for (const QString& script : scripts) RunSqlScript(connection, script);
        } catch (...) {
            // The connection is closed and dropped before the file is deleted, so no handle of it
            // is left on the file.
            QSqlDatabase::database(connection, false).close();
            QSqlDatabase::removeDatabase(connection);
            std::error_code ec;
            // The error_code overload keeps a failed removal from replacing the script's
            // exception, which `throw;` passes on unchanged.
            fs::remove(path, ec);
            throw;
        }
        QSqlDatabase::database(connection, false).close();
    }
    // The connection is dropped outside the block, after its last use is finished.
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace

// Drops blank lines and lines that begin with "--", then gathers the rest until one ends with ';'
// and runs them as one statement. For example, "create table T(" followed by "x int);" runs as a
// single two-line statement. Text after the last ';' is never run. The whole script shares one
// transaction, so a failing statement leaves nothing of the script behind.
void RunSqlScript(const QString& connectionName, const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception("Cannot find file:  " + resourcePath.toStdString());
    // The `false` argument does not open the connection; it must already be open.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.transaction()) ThrowSqlError(db.lastError());
    QSqlQuery query(db);
    QString statement;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) continue;
        statement += line + QLatin1Char('\n');
        if (!line.endsWith(QLatin1Char(';'))) continue;
        if (!query.exec(statement)) {
            // The error is taken before the rollback, so the message is the failing statement's
            // own.
            const QSqlError error = query.lastError();
            db.rollback();
            ThrowSqlError(error);
        }
        statement.clear();
    }
    if (!db.commit()) ThrowSqlError(db.lastError());
}

// Replaces every row of the target's Filters with the source's rows, matched by position. The
// insert gets one '?' per source column; three columns give "insert into Filters values (?,?,?)".
// Both tables must therefore have the same columns in the same order. Every value is bound as
// text.
void CopyFilterRows(const QString& fromConnection, const QString& toConnection) {
    QSqlDatabase from = QSqlDatabase::database(fromConnection, false);
    QSqlDatabase to = QSqlDatabase::database(toConnection, false);
    QSqlQuery source(from);
    // Forward-only: the rows are read once, in order.
    source.setForwardOnly(true);
    if (!source.exec(QStringLiteral("select * from Filters"))) ThrowSqlError(source.lastError());
    const int columns = source.record().count();

    // The delete and all inserts share one transaction, so a failure rolls back and the target
    // keeps its old rows.
    if (!to.transaction()) ThrowSqlError(to.lastError());
    try {
        QSqlQuery target(to);
        if (!target.exec(QStringLiteral("delete from Filters"))) ThrowSqlError(target.lastError());
        QStringList marks;
        for (int i = 0; i < columns; ++i) marks << QStringLiteral("?");
        if (!target.prepare(
                QStringLiteral("insert into Filters values (%1)").arg(marks.join(QLatin1Char(',')))))
            ThrowSqlError(target.lastError());
        while (source.next()) {
            for (int i = 0; i < columns; ++i) target.bindValue(i, source.value(i).toString());
            if (!target.exec()) ThrowSqlError(target.lastError());
        }
        if (!to.commit()) ThrowSqlError(to.lastError());
    } catch (...) {
        to.rollback();
        throw;
    }
}

TDataMod::TDataMod(QObject* owner) : QObject(owner) { DataMod = this; }

// Datasets are closed before the connections they use are closed and removed.
TDataMod::~TDataMod() {
    for (Dataset* d :
         {&QueFilters, &QueLottery, &QueLotteryEdit, &QueTickets, &tmpQuery, &tmpDrawings, &tmpStatistic,
          &checkQuery, &filterrepQuery, &nsADOQuery, &QueFilters2, &tmpValidation, &perdictionQuery})
        d->Close();
    // Only registered names are touched, since a connection may never have been opened.
    for (const QString& name : {daConnect, daConnectFilters}) {
        if (!QSqlDatabase::contains(name)) continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (DataMod == this) DataMod = nullptr;
}

// Builds a missing main file from four scripts, both schemas before both seeds so the seed rows
// find their tables, then opens daConnect on it.
void TDataMod::DataModuleCreate() {
    const std::string path = MainDatabasePath();
    // The main database holds the same table Filters as every filters database.
    if (!fs::exists(path))
        CreateDatabase(path,
                       {QStringLiteral(":/sql/main_schema.sql"), QStringLiteral(":/sql/filters_schema.sql"),
                        QStringLiteral(":/sql/main_seed.sql"), QStringLiteral(":/sql/filters_seed.sql")});
    OpenConnection(daConnect, path);
}

void TDataMod::EnsureFiltersDatabase(const std::string& path) {
    if (!fs::exists(path))
        CreateDatabase(
            path, {QStringLiteral(":/sql/filters_schema.sql"), QStringLiteral(":/sql/filters_seed.sql")});
}

void TDataMod::ConnectFilters(const std::string& path) { OpenConnection(daConnectFilters, path); }

// QueFilters2 is closed before its connection. The connection stays registered, only closed, so
// ConnectFilters can reuse it.
void TDataMod::DisconnectFilters() {
    QueFilters2.Close();
    if (QSqlDatabase::contains(daConnectFilters)) QSqlDatabase::database(daConnectFilters, false).close();
}

// intoMain copies the filters file over the main Filters table; otherwise the main rows overwrite
// the filters file.
void TDataMod::CopyFiltersWith(const std::string& filtersDatabase, bool intoMain) {
    ConnectFilters(filtersDatabase);
    if (intoMain) QueFilters.Close();  // the filter grids let go of their rows first
    try {
        if (intoMain)
            CopyFilterRows(daConnectFilters, daConnect);
        else
            CopyFilterRows(daConnect, daConnectFilters);
    } catch (...) {
        // The filters connection is closed on failure too, before the error goes on.
        DisconnectFilters();
        throw;
    }
    DisconnectFilters();
}

// The carrier file in the program's Data folder is made if missing and filled from the main
// database, then copied into the lottery folder, replacing the file there.
void TDataMod::SaveFiltersToLotteryFolder() {
    const std::string carrier = CarrierPath();
    EnsureFiltersDatabase(carrier);
    CopyFiltersWith(carrier, false);
    CopyFileReplacing(carrier, g_sLotteryDir + "Filters_Data.mdb");
}

void TDataMod::CopyFiltersFromFile(const std::string& path) {
    // A missing file is reported by its path before any connection is opened on it.
    if (!fs::exists(path)) throw Exception("Cannot find file:  " + path);
    CopyFiltersWith(path, true);
}
