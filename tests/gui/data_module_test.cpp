/*
 * Checks that the data module writes a batch of ticket rows all or none. A temporary trigger
 * aborts any insert whose ID is '3', so the three-row batch must throw and leave Tickets empty,
 * while the first two rows alone are stored.
 */
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/common/exception.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"

namespace {

int TicketRowCount() {
    QSqlQuery count(QSqlDatabase::database(TDataMod::daConnect));
    EXPECT_TRUE(count.exec(QStringLiteral("select count(*) from Tickets")));
    // Gives -1 when no row comes back, so a failed count can never pass as 0.
    return count.next() ? count.value(0).toInt() : -1;
}

TEST_F(ProgramTest, TicketRowsAreWrittenAllOrNone) {
    Start();
    DataMod->EmptyTicketsTable();
    QSqlQuery trigger(QSqlDatabase::database(TDataMod::daConnect));
    ASSERT_TRUE(
        trigger.exec(QStringLiteral("create temp trigger refuse before insert on Tickets "
                                    "when NEW.ID = '3' begin select raise(abort, 'refused'); end")));
    const std::vector<TicketRow> rows = {{1, "1 2 3", " "}, {2, "4 5 6", "x"}, {3, "7 8 9", " "}};

    EXPECT_THROW(DataMod->WriteTicketRows(rows), Exception);
    EXPECT_EQ(TicketRowCount(), 0) << "the rows before the failing one are rolled back";

    DataMod->WriteTicketRows({rows[0], rows[1]});
    EXPECT_EQ(TicketRowCount(), 2);
}

}  // namespace
