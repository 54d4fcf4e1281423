#pragma once
// The fixture of the condition editor tests: the program started, a row of a kind opened in its
// editor, and the nested modal dialogs that editor opens answered one at a time.
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

#include "app/U_main.h"
#include "core/conditions/filter_row.h"
#include "filter_editing/condition_dispatch.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"

inline FilterRow RowOfTag(int tag) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    query.prepare(QStringLiteral("select * from Filters where Condition_Tag = ?"));
    query.addBindValue(QString::number(tag));
    EXPECT_TRUE(query.exec() && query.next()) << "no row of tag " << tag;
    const auto text = [&query](const char* field) {
        return query.value(QLatin1String(field)).toString().toStdString();
    };
    return {text("ID"),
            text("Checked"),
            text("Condition_Caption"),
            text("Condition_Name"),
            text("Condition_Type"),
            text("Condition_Tag"),
            text("Condition"),
            text("Condition_Memo"),
            text("IncludePos"),
            text("HoldRemove")};
}

inline void SetRow(int tag, const QString& field, const QString& value) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    query.prepare(QStringLiteral("update Filters set %1 = ? where Condition_Tag = ?").arg(field));
    query.addBindValue(value);
    query.addBindValue(QString::number(tag));
    ASSERT_TRUE(query.exec());
}

inline QStringList Texts(const std::vector<const char*>& texts) {
    QStringList list;
    for (const char* text : texts) list << QLatin1String(text);
    return list;
}

inline QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

inline QStringList TickedTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) texts << list->item(i)->text();
    return texts;
}

inline QStringList ComboTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

class ConditionEditorsTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        frm = Start();
    }
    void Game(int match, int bonus = 0) {
        g_iMatch = match;
        g_iBouns = bonus;
        g_iFrom = 9;
    }
    // Opens the editor of the row of `tag`, runs `body` on it while it is shown, and returns
    // whether an editor opened.
    bool Edit(int tag, const std::function<void(QDialog&)>& body) {
        dialogs_.onModal = [&](QDialog* dialog) {
            dialog->show();
            body(*dialog);
            if (dialog->isVisible()) dialog->close();
            return dialog->result();
        };
        const bool opened = RunConditionEditor(frm, *DataMod, RowOfTag(tag), {});
        dialogs_.onModal = nullptr;
        return opened;
    }
    // Runs `body` on the next modal dialog only, leaving the outer handler in place after.
    void OnNextModal(const std::function<void(QDialog&)>& body) {
        auto outer = dialogs_.onModal;
        dialogs_.onModal = [this, body, outer](QDialog* dialog) {
            const auto run = body;  // the next line frees this closure
            dialogs_.onModal = outer;
            dialog->show();
            run(*dialog);
            if (dialog->isVisible()) dialog->close();
            return dialog->result();
        };
    }

    TfrmMaim* frm = nullptr;
};
