#pragma once
// Test helpers that read and change table Filters of the main database directly.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <map>

#include "shared/U_datamod.h"

inline void ExecOn(const QString& connection, const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(connection));
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

inline void ExecMain(const QString& sql) { ExecOn(TDataMod::daConnect, sql); }

// Every stored filter row by ID, as field name -> text.
using StoredRows = std::map<QString, std::map<QString, QString>>;
inline StoredRows StoredFilterRows() {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    EXPECT_TRUE(query.exec(QStringLiteral("select * from Filters")));
    StoredRows rows;
    while (query.next()) {
        auto& row = rows[query.value(QStringLiteral("ID")).toString()];
        for (int i = 0; i < query.record().count(); ++i)
            row[query.record().fieldName(i)] = query.value(i).toString();
    }
    return rows;
}
