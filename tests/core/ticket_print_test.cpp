#include "core/output/ticket_print.h"

#include <gtest/gtest.h>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;

// `count` Pick 3 tickets 1 0 7.
std::string SameTickets(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += "1k0k7ktw";
    return bytes + "p";
}

class TicketPrintFile : public TicketFolder {
protected:
    std::string Print(const PrintLayout& layout, const std::string& dateTime = "6/1/2024 10:05:00") {
        WritePrintFile(tickets_, printFile_, layout, dateTime);
        return Read(printFile_);
    }
    std::vector<std::string> PrintLines(const PrintLayout& layout) { return SplitLines(Print(layout)); }
    fs::path printFile_ = dir_ / "Tickets_Print.Txt";
};

TEST_F(TicketPrintFile, TitleDateColumnsAndBlocksByteForByte) {
    Write(tickets_, "1k0k7ktw2k2k5kyw03k01k09k04k12ktw3k3k3ktw9k8k7ktwp");
    PrintLayout layout;
    layout.columns = 2;
    layout.blankLineAfterBlock = true;
    layout.rowsPerBlock = 2;
    layout.printTitle = true;
    layout.title = " My Picks ";
    layout.printDateTime = true;
    EXPECT_EQ(Print(layout),
              "\r\n"
              "            My Picks \r\n"
              "\r\n"
              "                        Print datetime\xEF\xBC\x9A"
              "6/1/2024 10:05:00\r\n"
              "\r\n"
              "    1. 1 0 7       2. 2 2 5   \r\n"
              "    3. 3 1 9 4 12       4. 3 3 3   \r\n"
              "\r\n"
              "    5. 9 8 7   \r\n");
}

TEST_F(TicketPrintFile, WithoutTitleAndDateTheRowsFollowOneEmptyLine) {
    Write(tickets_, "1k0k7ktwp");
    PrintLayout layout;
    layout.printTitle = false;
    layout.printDateTime = false;
    EXPECT_EQ(Print(layout), "\r\n    1. 1 0 7   \r\n");
    layout.printTitle = true;
    EXPECT_EQ(Print(layout), "\r\n           \r\n\r\n\r\n    1. 1 0 7   \r\n");
}

TEST_F(TicketPrintFile, RowsAndBlocks) {
    const std::string cell = "    1. 1 0 7   ";  // the ordinal differs per cell; only the shape matters here
    struct Case {
        const char* what;
        int tickets;
        int columns;
        bool lines;
        int rowsPerBlock;
        std::vector<int> emptyLinesAfterRow;  // rows counted from 1
        int rows;
    };
    const Case cases[] = {
        {"3 columns, blocks of 5", 20, 3, true, 5, {5}, 7},
        {"1 column ends with an empty line", 10, 1, true, 5, {5, 10}, 10},
        {"no blocks whatever the block size", 10, 1, false, 5, {}, 10},
        {"no column choice prints one", 3, 0, false, 5, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(tickets_, SameTickets(c.tickets));
        PrintLayout layout;
        layout.columns = c.columns;
        layout.blankLineAfterBlock = c.lines;
        layout.rowsPerBlock = c.rowsPerBlock;
        const auto lines = PrintLines(layout);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "");
        std::vector<int> emptyAfter;
        int rows = 0;
        int cells = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].empty()) {
                emptyAfter.push_back(rows);
                continue;
            }
            ++rows;
            cells += static_cast<int>(lines[i].size() / cell.size());
        }
        EXPECT_EQ(emptyAfter, c.emptyLinesAfterRow);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(cells, c.tickets);
    }
}

TEST_F(TicketPrintFile, OrdinalsFillFiveCharactersAndLongerOnesStandWhole) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "7ktw";
    Write(tickets_, bytes + "p");
    PrintLayout layout;
    const auto lines = PrintLines(layout);
    ASSERT_EQ(lines.size(), 100001u);
    EXPECT_EQ(lines[1], "    1. 7   ");
    EXPECT_EQ(lines[12], "   12. 7   ");
    EXPECT_EQ(lines[12345], "12345. 7   ");
    EXPECT_EQ(lines[100000], "100000. 7   ");
}

TEST_F(TicketPrintFile, AMissingOrEmptyTicketFileLeavesThePrintFileAlone) {
    Write(printFile_, "earlier");
    for (const bool exists : {false, true}) {
        if (exists) Write(tickets_, "");
        try {
            WritePrintFile(tickets_, printFile_, PrintLayout{}, "");
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Read File Error!");
        }
        EXPECT_EQ(Read(printFile_), "earlier");
    }
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt", "Tickets_Print.Txt"}));
}

}  // namespace
