/*
 * Runs SQL on a named connection and reads the result through a query model, row by row. Execute
 * prepares, binds and runs; Open hands its query to the model and fetches every row, while ExecSQL
 * drops the result. Any failure becomes an Exception that names the database file. The row
 * position and the active flag are the only walking state; Close and Open both reset them.
 */
#include "platform/dataset.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/common/exception.h"

namespace platform {

bool IsBusy(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

void ThrowSqlError(const QString& connectionName, const QSqlError& error) {
    // Looked up without opening, only to name the file in the message.
    const std::string file = QSqlDatabase::database(connectionName, false).databaseName().toStdString();
    if (IsBusy(error))
        throw Exception("The database " + file +
                        " is busy: another program is using it. Try again when it has finished.");
    throw Exception("The database " + file + " failed: " + error.text().toStdString());
}

Dataset::Dataset(QString connectionName, QString sql)
    : connectionName_(std::move(connectionName)),
      sql_(std::move(sql)),
      model_(std::make_unique<QSqlQueryModel>()) {}

QSqlQuery Dataset::Execute(const std::vector<QVariant>& boundValues) const {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.isOpen()) throw Exception("The program's database is not open.");
    QSqlQuery query(db);
    if (!query.prepare(sql_)) ThrowSqlError(connectionName_, query.lastError());
    for (const auto& value : boundValues) query.addBindValue(value);
    if (!query.exec()) ThrowSqlError(connectionName_, query.lastError());
    return query;
}

void Dataset::Open(const std::vector<QVariant>& boundValues) {
    // Execute throws on a failed prepare or run, so the model only ever receives a query that ran.
    model_->setQuery(Execute(boundValues));
    if (model_->lastError().isValid()) ThrowSqlError(connectionName_, model_->lastError());
    while (model_->canFetchMore()) model_->fetchMore();
    active_ = true;
    row_ = 0;
}

void Dataset::ExecSQL(const std::vector<QVariant>& boundValues) { Execute(boundValues); }

void Dataset::Close() {
    model_->clear();
    active_ = false;
    row_ = 0;
}

// An inactive dataset counts no rows, so Eof is true and every field reads as empty text.
int Dataset::RecordCount() const { return active_ ? model_->rowCount() : 0; }

int Dataset::FieldCount() const { return active_ ? model_->record().count() : 0; }

QString Dataset::Field(int column) const {
    // A column out of range reads as empty text; an unknown name in FieldByName throws instead.
    if (Eof() || column < 0 || column >= FieldCount()) return {};
    return model_->record(row_).value(column).toString();
}

QString Dataset::FieldByName(const QString& name) const {
    // At Eof even an unknown name returns empty text rather than throwing.
    if (Eof()) return {};
    const QSqlRecord record = model_->record(row_);
    const int column = record.indexOf(name);
    if (column < 0) throw Exception("Field '" + name.toStdString() + "' not found");
    return record.value(column).toString();
}

}  // namespace platform
