/*
 * Tests that turn a ticket file into a print text file and then read that file back as pages.
 * TicketPrintFile writes Tickets_Print.Txt with WritePrintFile and checks the exact bytes: the
 * title, date line, cell shape, rows, blocks and the ordinal width. It also checks that a failed
 * or cancelled write leaves the old print file and the folder untouched. PrintPages splits print
 * files into pages of a set width and line count with ForEachPrintPage. It checks every walk
 * against PrintPageIndex, which reads any single page on demand.
 */
#include "core/output/ticket_print.h"

#include <gtest/gtest.h>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/work_progress.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;

// `count` Pick 3 tickets 1 0 7.
std::string SameTickets(int count) {
    std::string bytes;
    // Each ticket is its numbers joined by 'k' and closed by "tw", and the final "p" ends the run,
    // so `count` tickets print as `count` cells of "1 0 7" numbered 1 to `count`.
    for (int i = 0; i < count; ++i) bytes += "1k0k7ktw";
    return bytes + "p";
}

class TicketPrintFile : public TicketFolder {
protected:
    // The date-time is fixed so the printed bytes can be compared whole; each call rewrites
    // printFile_ from tickets_ and returns what was written.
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
    // With 2 columns and blocks of 2 rows, tickets 1–2 and 3–4 fill the first block and an empty
    // line follows it; ticket 5 starts a second block that stays unfinished, so no empty line
    // comes after it. The "03"/"01"/"09" numbers print without their leading zero, and a ticket
    // closed by "yw" prints like the others.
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
    // With the title switched on but left empty, a line of blanks still stands where the title
    // would go, followed by three line breaks before the first row.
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
    // Traces: 20 tickets in 3 columns need ceil(20/3) = 7 rows, and only row 5 completes a block,
    // so one empty line follows it. With 1 column, rows 5 and 10 both complete blocks, so the
    // output ends with an empty line. Columns = 0 prints one cell per row.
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
            // Every cell has the same width here because all tickets are "1 0 7" and no ordinal is
            // longer than 5 characters, so the line length divided by the cell width gives the
            // number of cells in the row.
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
    // One line per ticket plus the leading empty line. Ordinals are right-aligned in 5 characters;
    // 100000 needs 6 and is printed whole, which pushes its cell one character wider.
    ASSERT_EQ(lines.size(), 100001u);
    EXPECT_EQ(lines[1], "    1. 7   ");
    EXPECT_EQ(lines[12], "   12. 7   ");
    EXPECT_EQ(lines[12345], "12345. 7   ");
    EXPECT_EQ(lines[100000], "100000. 7   ");
}

TEST_F(TicketPrintFile, AMissingOrEmptyTicketFileLeavesThePrintFileAlone) {
    Write(printFile_, "earlier");
    // First the ticket file does not exist, then it exists but is empty; both must throw before
    // the earlier print file is touched.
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
    // No temporary or partial file is left beside the two expected ones.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt", "Tickets_Print.Txt"}));
}

TEST_F(TicketPrintFile, ACancelLeavesThePrintFileAsItWas) {
    Write(tickets_, SameTickets(20000));
    Write(printFile_, "earlier");
    std::uint64_t reported = 0;
    // Returning false from the progress callback asks the write to stop; `done` records how far
    // the write had come when the first report arrived.
    const WorkProgress cancelAtOnce = [&](std::uint64_t done, std::uint64_t) {
        reported = done;
        return false;
    };
    EXPECT_EQ(MessageOf([&] { WritePrintFile(tickets_, printFile_, PrintLayout{}, "", cancelAtOnce); }),
              WorkCancelled().what());
    EXPECT_GT(reported, 0u);
    EXPECT_LT(reported, 20000u) << "the write stopped at the first report";
    EXPECT_EQ(Read(printFile_), "earlier");
    // The cancelled write neither replaced the print file nor left any other file in the folder.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt", "Tickets_Print.Txt"}));
}

class PrintPages : public TicketFolder {
protected:
    std::vector<std::vector<std::string>> Pages(const std::string& bytes, PrintPageSize size,
                                                std::uint64_t limit = UINT64_MAX) {
        Write(file_, bytes);
        std::vector<std::vector<std::string>> pages;
        // The walk stops after `limit` pages. Its return value must equal the number of pages
        // handed to the callback.
        const auto handed =
            ForEachPrintPage(file_, size, limit, [&](const auto& lines) { pages.push_back(lines); });
        EXPECT_EQ(handed, pages.size());
        // The index check runs only on full walks, because a limited walk does not hold every page
        // the index counts.
        if (limit == UINT64_MAX) ExpectIndexReadsThe(pages, size);
        return pages;
    }
    // Every page read on its own through the index is the page of the front-to-back walk.
    void ExpectIndexReadsThe(const std::vector<std::vector<std::string>>& pages, PrintPageSize size) {
        const PrintPageIndex index(file_, size);
        ASSERT_EQ(index.count(), pages.size());
        // Pages are read last to first, so each page is found through the index and not by
        // continuing a sequential read. Asking for the page after the last must give no lines.
        for (std::uint64_t page = pages.size(); page-- > 0;) EXPECT_EQ(index.Page(page), pages[page]) << page;
        EXPECT_TRUE(index.Page(pages.size()).empty()) << "past the last page";
    }
    fs::path file_ = dir_ / "Tickets_Print.Txt";
};

TEST_F(PrintPages, LinesFillPagesAndWideLinesGoOnOverFurtherLines) {
    using PageList = std::vector<std::vector<std::string>>;
    const struct {
        const char* what;
        std::string bytes;
        PrintPageSize size;
        std::uint64_t limit;
        PageList pages;
    } cases[] = {
        {"a last page that is not full", "a\r\nb\r\nc\r\n", {10, 2}, UINT64_MAX, {{"a", "b"}, {"c"}}},
        {"full pages only", "a\r\nb\r\n\r\nd\r\n", {10, 2}, UINT64_MAX, {{"a", "b"}, {"", "d"}}},
        {"LF, CR and no end on the last line", "a\nb\rc", {10, 5}, UINT64_MAX, {{"a", "b", "c"}}},
        {"broken before the cell that crosses the edge",
         "    1. 1 0 7       2. 2 2 5   \r\n",
         {24, 5},
         UINT64_MAX,
         {{"    1. 1 0 7       ", "2. 2 2 5"}}},
        {"a cell wider than the page broken before a word",
         "   12. 1 0 7\r\n",
         {10, 5},
         UINT64_MAX,
         {{"   12. 1 ", "0 7"}}},
        {"blanks past the edge do not wrap",
         "    1. 1 0 7         \r\n",
         {12, 5},
         UINT64_MAX,
         {{"    1. 1 0 7"}}},
        {"a word wider than the page is cut",
         "abcdefgh ij\r\n",
         {3, 5},
         UINT64_MAX,
         {{"abc", "def", "gh ", "ij"}}},
        {"a cut never splits a character",
         "\xEF\xBC\x9A\xEF\xBC\x9A\r\n",
         {4, 5},
         UINT64_MAX,
         {{"\xEF\xBC\x9A", "\xEF\xBC\x9A"}}},
        {"wrapped pieces fill pages too", "aa bb cc\r\n", {3, 2}, UINT64_MAX, {{"aa ", "bb "}, {"cc"}}},
        {"a page that opens inside a wrapped line",
         "x\r\n  aa bb  cc dd\r\n\r\n",
         {5, 2},
         UINT64_MAX,
         {{"x", "  aa "}, {"bb  ", "cc dd"}, {""}}},
        {"empty lines of every ending", "\r\n\n\r\r\n", {10, 1}, UINT64_MAX, {{""}, {""}, {""}, {""}}},
        {"the limit stops the walk", "a\r\nb\r\nc\r\nd\r\ne\r\n", {10, 2}, 2, {{"a", "b"}, {"c", "d"}}},
        {"the limit stops inside a wrapped line", "aa bb cc dd\r\n", {3, 1}, 2, {{"aa "}, {"bb "}}},
        {"an empty file has no page", "", {10, 2}, UINT64_MAX, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Pages(c.bytes, c.size, c.limit), c.pages);
    }
}

TEST_F(PrintPages, PagesOfAPrintFileLongerThanOneReadBlock) {
    Write(tickets_, SameTickets(100000));
    WritePrintFile(tickets_, file_, PrintLayout{}, "");
    // Each print line, at most 13 characters, fits in 80 columns, so pages hold exactly 46 lines
    // and none wrap.
    const PrintPageSize size{80, 46};
    std::uint64_t lines = 0;
    std::string last;
    const auto pages = ForEachPrintPage(file_, size, UINT64_MAX, [&](const auto& page) {
        lines += page.size();
        last = page.back();
    });
    EXPECT_EQ(lines, 100001u) << "an empty line, then one line per ticket";
    // 100001 lines at 46 per page need ceil(100001/46) = 2174 pages; the last line keeps none of
    // its trailing blanks.
    EXPECT_EQ(pages, (100001u + 45u) / 46u);
    EXPECT_EQ(CountPrintPages(file_, size), pages);
    EXPECT_EQ(last, "100000. 1 0 7");
    // The page index across read blocks: a page read on its own is the page of the walk.
    const PrintPageIndex index(file_, size);
    ASSERT_EQ(index.count(), pages);
    EXPECT_EQ(index.Page(pages - 1).back(), "100000. 1 0 7");
    EXPECT_EQ(index.Page(1000).front(), std::to_string(1000 * 46) + ". 1 0 7");
    EXPECT_EQ(MessageOf([&] { PrintPageIndex(dir_ / "missing.Txt", size); }), "Read File Error!");
    EXPECT_EQ(MessageOf([&] { CountPrintPages(dir_ / "missing.Txt", size); }), "Read File Error!");
}

}  // namespace
