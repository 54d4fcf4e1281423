/*
 * Checks the formatted text export of the ticket file. It covers the one-line formatter in its
 * four layouts, and the rule that adds ".txt" to a chosen target name. It also covers the
 * whole-file export, which writes one CRLF-ended line per ticket, replaces any earlier content of
 * the target, and throws Exception when the target cannot be written.
 */
#include "core/output/formatted_export.h"

#include <gtest/gtest.h>

#include "core/common/exception.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using FormattedExport = TicketFolder;

// Layouts 2 and 3 put the ticket's index, here 12, before the numbers with a period. An empty
// number list still keeps that prefix, so layouts 2 and 3 give "12." with no trailing space, while
// layouts 0 and 1 give an empty line.
TEST(FormattedExportLine, FourLayouts) {
    struct Case {
        std::size_t layout;
        std::vector<int> numbers;
        const char* line;
    };
    const Case cases[] = {
        {0, {1, 0, 7}, "1 0 7"},
        {1, {1, 0, 7}, "1-0-7"},
        {2, {1, 0, 7}, "12. 1 0 7"},
        {3, {1, 0, 7}, "12. 1-0-7"},
        {1, {3, 1, 9, 4}, "3-1-9-4"},
        {3, {3, 1, 9, 4, 12}, "12. 3-1-9-4-12"},
        {0, {}, ""},
        {1, {}, ""},
        {2, {}, "12."},
        {3, {}, "12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FormatTicketLine(kExportLayouts.at(c.layout), 12, c.numbers), c.line);
    }
}

// A name ending in ".txt" or ".Txt" is kept as it is, as is the bare "dir/.txt". "out.TXT" and
// "out.text" still gain ".txt".
TEST(FormattedExportLine, TargetNamesGetTxtUnlessTheyEndInIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"out", "out.txt"},         {"out.Txt", "out.Txt"},       {"out.txt", "out.txt"},
        {"out.TXT", "out.TXT.txt"}, {"out.text", "out.text.txt"}, {"dir/.txt", "dir/.txt"},
    };
    for (const auto& [chosen, target] : cases)
        EXPECT_EQ(ExportTargetName(chosen), fs::path(target)) << chosen;
}

TEST_F(FormattedExport, WritesEveryTicketOfTheFile) {
    // Filtered-out tickets are written, leading zeros go, LF is passed over.
    Write(tickets_, "1k0k7ktw03k01k09k04k12kyw\ntw2k2k5ktwp");
    const fs::path target = dir_ / "out.txt";
    ExportFormattedTickets(tickets_, target, kExportLayouts[3]);
    // Tickets are numbered 1 to 4 in file order, and the filtered-out one is included. The third
    // ticket holds no numbers, so its line is just "3." with no trailing space.
    EXPECT_EQ(Read(target), "1. 1-0-7\r\n2. 3-1-9-4-12\r\n3.\r\n4. 2-2-5\r\n");
    ExportFormattedTickets(tickets_, target, kExportLayouts[0]);
    EXPECT_EQ(Read(target), "1 0 7\r\n3 1 9 4 12\r\n\r\n2 2 5\r\n");
}

// The target already holds text, and the export must truncate it both times: first with the
// fixture's ticket file as it starts, then with that file written empty.
TEST_F(FormattedExport, NoTicketsGiveAnEmptyFile) {
    const fs::path target = dir_ / "out.txt";
    Write(target, "earlier");
    ExportFormattedTickets(tickets_, target, kExportLayouts[0]);
    EXPECT_EQ(Read(target), "");
    Write(tickets_, "");
    Write(target, "earlier");
    ExportFormattedTickets(tickets_, target, kExportLayouts[0]);
    EXPECT_EQ(Read(target), "");
}

TEST_F(FormattedExport, ATargetThatCannotBeWrittenIsAnError) {
    Write(tickets_, "1k0k7ktwp");
    // The folder "missing" does not exist, so the target cannot be opened and the export must
    // throw.
    EXPECT_THROW(ExportFormattedTickets(tickets_, dir_ / "missing" / "out.txt", kExportLayouts[0]),
                 Exception);
}

}  // namespace
