#include "shared/U_datamod.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <filesystem>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

namespace fs = std::filesystem;

TDataMod* DataMod = nullptr;

namespace {

[[noreturn]] void ThrowSqlError(const QSqlError& error) { throw Exception(error.text().toStdString()); }

void OpenConnection(const QString& name, const std::string& path) {
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (db.isOpen()) db.close();
    db.setDatabaseName(platform::ToQString(path));
    if (!db.open()) ThrowSqlError(db.lastError());
}

std::string MainDatabasePath() { return platform::ProgramFolder() + "Data/Kestrano_data.mdb"; }
std::string CarrierPath() { return platform::ProgramFolder() + "Data/Filters_Data.mdb"; }
std::string LotteryCopyPath() { return g_sLotteryDir + "Filters_Data.mdb"; }

// Builds a database file from scripts on a private connection; a half-built file is removed.
void CreateDatabase(const std::string& path, const QStringList& scripts) {
    fs::create_directories(fs::path(path).parent_path());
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
        QSqlDatabase::database(connection, false).close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace

SqlTransaction::SqlTransaction(const QString& connectionName) : connectionName_(connectionName) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) ThrowSqlError(db.lastError());
    open_ = true;
}

SqlTransaction::~SqlTransaction() {
    if (open_) QSqlDatabase::database(connectionName_, false).rollback();
}

void SqlTransaction::Commit() {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.commit()) ThrowSqlError(db.lastError());
    open_ = false;
}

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
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) continue;
        statement += line + QLatin1Char('\n');
        if (!line.endsWith(QLatin1Char(';'))) continue;
        if (!query.exec(statement)) ThrowSqlError(query.lastError());
        statement.clear();
    }
    transaction.Commit();
}

void CopyFilterRows(const QString& fromConnection, const QString& toConnection) {
    QSqlDatabase from = QSqlDatabase::database(fromConnection, false);
    QSqlDatabase to = QSqlDatabase::database(toConnection, false);
    QSqlQuery source(from);
    source.setForwardOnly(true);
    if (!source.exec(QStringLiteral("select * from Filters"))) ThrowSqlError(source.lastError());
    const int columns = source.record().count();

    SqlTransaction transaction(toConnection);
    QSqlQuery target(to);
    if (!target.exec(QStringLiteral("delete from Filters"))) ThrowSqlError(target.lastError());
    QStringList marks;
    for (int i = 0; i < columns; ++i) marks << QStringLiteral("?");
    if (!target.prepare(QStringLiteral("insert into Filters values (%1)").arg(marks.join(QLatin1Char(',')))))
        ThrowSqlError(target.lastError());
    while (source.next()) {
        for (int i = 0; i < columns; ++i) target.bindValue(i, source.value(i).toString());
        if (!target.exec()) ThrowSqlError(target.lastError());
    }
    transaction.Commit();
}

TDataMod::TDataMod(QObject* owner) : QObject(owner) { DataMod = this; }

TDataMod::~TDataMod() {
    for (Dataset* d :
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
    // The main database holds the same table Filters as every filters database.
    if (!fs::exists(path))
        CreateDatabase(path,
                       {QStringLiteral(":/sql/main_schema.sql"), QStringLiteral(":/sql/filters_schema.sql"),
                        QStringLiteral(":/sql/main_initial_rows.sql"),
                        QStringLiteral(":/sql/filters_initial_rows.sql")});
    OpenConnection(daConnect, path);
}

void TDataMod::EnsureFiltersDatabase(const std::string& path) {
    if (!fs::exists(path))
        CreateDatabase(path, {QStringLiteral(":/sql/filters_schema.sql"),
                              QStringLiteral(":/sql/filters_initial_rows.sql")});
}

void TDataMod::ConnectFilters(const std::string& path) { OpenConnection(daConnectFilters, path); }

void TDataMod::DisconnectFilters() {
    QueFilters2.Close();
    if (QSqlDatabase::contains(daConnectFilters)) QSqlDatabase::database(daConnectFilters, false).close();
}

void TDataMod::CopyFiltersWith(const std::string& filtersDatabase, bool intoMain) {
    ConnectFilters(filtersDatabase);
    if (intoMain) QueFilters.Close();  // the filter grids let go of their rows first
    try {
        if (intoMain)
            CopyFilterRows(daConnectFilters, daConnect);
        else
            CopyFilterRows(daConnect, daConnectFilters);
    } catch (...) {
        DisconnectFilters();
        throw;
    }
    DisconnectFilters();
}

std::vector<std::string> TDataMod::DatabaseFiles() {
    return {MainDatabasePath(), CarrierPath(), LotteryCopyPath()};
}

void TDataMod::SaveFiltersToLotteryFolder() {
    const std::string carrier = CarrierPath();
    EnsureFiltersDatabase(carrier);
    CopyFiltersWith(carrier, false);
    CopyFileReplacing(carrier, LotteryCopyPath());
}

void TDataMod::CopyFiltersFromFile(const std::string& path) {
    if (!fs::exists(path)) throw Exception("Cannot find file:  " + path);
    CopyFiltersWith(path, true);
}

void TDataMod::EmptyTicketsTable() {
    QueTickets.Close();
    QueTickets.SetSql(QStringLiteral("delete from Tickets"));
    QueTickets.ExecSQL();
    QueTickets.SetSql(QStringLiteral("Select * from Tickets"));
}

void TDataMod::WriteTicketRows(const std::vector<TicketRow>& rows) {
    SqlTransaction transaction(daConnect);
    QSqlQuery insert(QSqlDatabase::database(daConnect, false));
    if (!insert.prepare(QStringLiteral("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)")))
        ThrowSqlError(insert.lastError());
    for (const TicketRow& row : rows) {
        insert.bindValue(0, QString::number(row.ID));
        insert.bindValue(1, platform::ToQString(row.Tickets));
        insert.bindValue(2, platform::ToQString(row.Tag));
        if (!insert.exec()) ThrowSqlError(insert.lastError());
    }
    transaction.Commit();
}

std::vector<FilterRow> TDataMod::CheckedFilterRows() {
    QSqlQuery query(QSqlDatabase::database(daConnect, false));
    if (!query.exec(QStringLiteral("select * from Filters where Checked='1' order by cast(ID as integer)")))
        ThrowSqlError(query.lastError());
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
    filterrepQuery.Close();
    SqlTransaction transaction(daConnect);
    QSqlQuery query(QSqlDatabase::database(daConnect, false));
    if (!query.exec(QStringLiteral("delete from FilterReport"))) ThrowSqlError(query.lastError());
    if (!query.prepare(
            QStringLiteral("insert into FilterReport (Num, Filter_Name, Tickets_Count) values (?, ?, ?)")))
        ThrowSqlError(query.lastError());
    for (const FilterReportRow& row : rows) {
        // The total rows leave the ordinal unset.
        query.bindValue(0, row.Num.empty() ? QVariant() : QVariant(platform::ToQString(row.Num)));
        query.bindValue(1, platform::ToQString(row.Filter_Name));
        query.bindValue(2, platform::ToQString(row.Tickets_Count));
        if (!query.exec()) ThrowSqlError(query.lastError());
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
