#pragma once
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class QSqlError;

namespace platform {

// Throws Exception with the driver's message and the database file of the connection, so the user
// knows which file failed; a database that another program holds past the wait says it is busy.
[[noreturn]] void ThrowSqlError(const QString& connectionName, const QSqlError& error);
// True when the error is SQLite's SQLITE_BUSY or SQLITE_LOCKED: the wait for another program ran out.
bool IsBusy(const QSqlError& error);

// A query whose SQL text is replaced before it is opened or executed, walked row by
// row, with fields read as text by name or position. Opening reads every row (a static
// cursor), so a grid bound to Model() shows them all.
class Dataset {
public:
    Dataset(QString connectionName, QString sql);

    void SetSql(const QString& sql) { sql_ = sql; }
    const QString& Sql() const { return sql_; }

    // Both throw Exception with the driver's message on failure. Values reach the SQL text
    // only as bound parameters ("?").
    void Open(const std::vector<QVariant>& boundValues = {});
    void ExecSQL(const std::vector<QVariant>& boundValues = {});
    void Close();
    bool Active() const { return active_; }

    int RecordCount() const;
    void First() { row_ = 0; }
    void Next() { ++row_; }
    bool Eof() const { return row_ >= RecordCount(); }
    int RecNo() const { return row_ + 1; }
    void SetRecNo(int recNo) { row_ = recNo - 1; }

    int FieldCount() const;
    QString Field(int column) const;
    QString FieldByName(const QString& name) const;

    QSqlQueryModel* Model() { return model_.get(); }
    const QString& ConnectionName() const { return connectionName_; }

private:
    // Prepares the SQL text on the dataset's connection, binds the values and runs it.
    QSqlQuery Execute(const std::vector<QVariant>& boundValues) const;

    QString connectionName_;
    QString sql_;
    std::unique_ptr<QSqlQueryModel> model_;
    bool active_ = false;
    int row_ = 0;
};

}  // namespace platform
