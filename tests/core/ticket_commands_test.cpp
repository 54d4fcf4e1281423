/*
 * Tests the ticket-file commands end to end in the temporary folder of TicketFolder: text import
 * and export, byte-copy save and load, sorting, deleting by mark, reduction, duplicate removal,
 * digit hit counts and turning drawing histories into tickets. Each test writes the ticket file
 * tickets_ in its byte format, runs one command and checks either the raw bytes or the tickets
 * read back. In that format a number ends at 'k', 't' or 'y' gives the kept mark, 'w' ends a
 * ticket and 'p' is a page mark. Failure tests check the thrown message and that neither the
 * ticket file nor the folder listing changed. The long fixtures drive each rewriting command
 * through cancellation, progress reports and a disk with too little space.
 */
#include "core/tickets/ticket_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "core/common/disk_space.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/pair_sort.h"
#include "core/common/text_routines.h"
#include "core/common/work_progress.h"
#include "core/drawings/drawing_file.h"
#include "core/tickets/ticket_file.h"
#include "available_space.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using TicketCommandsTest = TicketFolder;
using Tickets = std::vector<std::pair<std::vector<int>, bool>>;

// Ticket i (from 1) holds the single number i, so survivors tell their ordinals.
std::string OrdinalTickets(int count) {
    std::ostringstream out;
    TicketWriter writer(out);
    // Every ticket is written kept, so reduction tests can tell survivors by their first number
    // alone.
    for (int i = 1; i <= count; ++i) writer.Write(std::vector<int>{i}, true);
    // Finish closes the last partial page, so the bytes end with 'p' whenever at least one ticket
    // was written.
    writer.Finish();
    return out.str();
}

std::vector<int> FirstNumbers(const Tickets& tickets) {
    std::vector<int> firsts;
    // at(0) throws on an empty ticket, so this helper only suits files where each ticket has a
    // number, as OrdinalTickets gives.
    for (const auto& ticket : tickets) firsts.push_back(ticket.first.at(0));
    return firsts;
}

// Counts sort from high to low and equal counts keep their input order: {2, 0} stays ahead of {2,
// 2}. The returned value is the size minus one: 3 for four pairs, 0 for one pair and -1 for none.
TEST(TicketCommandsPairSort, SortsByCountDescendingKeepingTiesInOrder) {
    std::vector<CountPair> pairs{{2, 0}, {5, 1}, {2, 2}, {7, 3}};
    EXPECT_EQ(SortPairsByCount(pairs), 3);
    EXPECT_EQ(pairs, (std::vector<CountPair>{{7, 3}, {5, 1}, {2, 0}, {2, 2}}));
    std::vector<CountPair> one{{4, 9}};
    EXPECT_EQ(SortPairsByCount(one), 0);
    EXPECT_EQ(one[0], (CountPair{4, 9}));
    EXPECT_EQ(SortPairsByCount({}), -1);
}

// The suffix check is case sensitive: "list.TXT" does not end with ".Txt", so it gains a second
// extension, and "save.tck" gains ".Tck".
TEST(TicketCommandsNames, ExtensionIsAppendedUnlessTheNameEndsExactlyWithIt) {
    EXPECT_EQ(WithExtension("/x/list", ".Txt"), "/x/list.Txt");
    EXPECT_EQ(WithExtension("/x/list.Txt", ".Txt"), "/x/list.Txt");
    EXPECT_EQ(WithExtension("/x/list.TXT", ".Txt"), "/x/list.TXT.Txt");
    EXPECT_EQ(WithExtension("/x/save.tck", ".Tck"), "/x/save.tck.Tck");
}

TEST_F(TicketCommandsTest, TextExportAndImportRoundTrip) {
    // Spaces, tabs and CRLF all separate numbers, a blank line becomes an empty ticket, and "3456"
    // without separators splits into the single numbers 3, 4, 5 and 6.
    Write(dir_ / "in.Txt", "1 0 7\r\n 2 2 5\t\r\n\r\n3456\r\n");
    ImportTextTickets(dir_ / "in.Txt", tickets_);
    EXPECT_EQ(Read(tickets_), "1k0k7ktw2k2k5ktwtw3k4k5k6ktwp");

    // The second ticket is unkept ("y") and the last one is padded as the bonus writer pads it;
    // the export drops both the mark and the leading zeros.
    Write(tickets_, "1k0k7ktw2k2k5kywtw03k01k09k04k12ktwp");
    ASSERT_TRUE(SaveTicketsToText(tickets_, (dir_ / "out").string()));
    // Each number is followed by a space and each ticket by CRLF, so the empty ticket becomes a
    // bare CRLF.
    EXPECT_EQ(Read(dir_ / "out.Txt"), "1 0 7 \r\n2 2 5 \r\n\r\n3 1 9 4 12 \r\n");

    ImportTextTickets(dir_ / "out.Txt", tickets_);  // all kept; 12 comes back as 1 and 2
    // Every re-imported ticket is kept, including the one that was unkept before the export.
    EXPECT_EQ(ReadTickets(),
              (Tickets{{{1, 0, 7}, true}, {{2, 2, 5}, true}, {{}, true}, {{3, 1, 9, 4, 1, 2}, true}}));
}

TEST_F(TicketCommandsTest, ImportWritesPageMarks) {
    std::string list;
    for (int i = 0; i < 250; ++i) list += "1 2 3\r\n";
    Write(dir_ / "in.Txt", list);
    ImportTextTickets(dir_ / "in.Txt", tickets_);
    // 250 lines make pages of 100, 100 and 50 tickets, so page 3 ends with row ID 250 and the kept
    // mark " ".
    EXPECT_EQ(CountTicketPages(tickets_), 3);
    EXPECT_EQ(CountTicketLines(tickets_), 250);
    EXPECT_EQ(LoadTicketPage(tickets_, 3).back(), (TicketRow{250, "1 2 3", " "}));
}

// Each refused source must throw before the ticket file is touched, so tickets_ and the folder
// listing stay exactly as they were.
TEST_F(TicketCommandsTest, BadImportSourceChangesNothing) {
    const std::string before = TicketFileOf(3);
    Write(tickets_, before);
    Write(dir_ / "letters.Txt", "1 2 3\r\n4 5 a\r\n");
    Write(dir_ / "marks.Txt", "1k2tw\r\n");
    fs::create_directory(dir_ / "folder.Txt");
    Write(dir_ / "empty.Txt", "");
    // This file holds only three non-ASCII bytes and is refused with the same message as the empty
    // file.
    Write(dir_ / "mark.Txt", "\xEF\xBB\xBF");
    const auto entries = FolderEntries();
    struct Case {
        std::string source;
        std::string messageStart;
    };
    const Case cases[] = {
        {"missing.Txt", "Cannot find file:  "},
        {"folder.Txt", "'" + (dir_ / "folder.Txt").string() + "' is not a regular file."},
        {"letters.Txt", "Line 2 of "},
        {"marks.Txt", "Line 1 of "},
        {"empty.Txt", (dir_ / "empty.Txt").string() + " holds no ticket."},
        {"mark.Txt", (dir_ / "mark.Txt").string() + " holds no ticket."},
    };
    for (const auto& c : cases) {
        const std::string message = MessageOf([&] { ImportTextTickets(dir_ / c.source, tickets_); });
        // rfind with position 0 returns 0 only when the message starts with messageStart, so only
        // the start of each message is checked.
        EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
        EXPECT_EQ(Read(tickets_), before) << c.source;
    }
    // The message for a bad token quotes the token itself.
    EXPECT_NE(MessageOf([&] { ImportTextTickets(dir_ / "letters.Txt", tickets_); }).find("\"a\""),
              std::string::npos);
    EXPECT_EQ(
        MessageOf([&] { LoadTicketsFile(dir_ / "missing.Tck", tickets_); }).rfind("Cannot find file:  ", 0),
        0u);
    EXPECT_EQ(Read(tickets_), before);
    EXPECT_EQ(FolderEntries(), entries);
}

// Save adds ".Tck" and copies the bytes unchanged, padding and marks included; Load then replaces
// tickets_ with that exact copy.
TEST_F(TicketCommandsTest, TicketsFileSaveAndLoadAreByteCopies) {
    const std::string bytes = "03k01k09k04k12kywtwp";
    Write(tickets_, bytes);
    SaveTicketsFile(tickets_, (dir_ / "mine").string());
    EXPECT_EQ(Read(dir_ / "mine.Tck"), bytes);
    Write(tickets_, "1ktwp");
    LoadTicketsFile(dir_ / "mine.Tck", tickets_);
    EXPECT_EQ(Read(tickets_), bytes);
}

TEST_F(TicketCommandsTest, WithoutTicketFileExportWritesNothingAndRewritesThrow) {
    // With no ticket file, SaveTicketsToText returns false and creates no out.Txt.
    EXPECT_FALSE(SaveTicketsToText(tickets_, (dir_ / "out").string()));
    // An empty ticket file exists but holds nothing, and the commands below throw "Read File
    // Error!" for it just as Sort does for a missing file.
    Write(tickets_, "");
    EXPECT_EQ(MessageOf([&] { ExportTicketsToText(tickets_, dir_ / "out.Txt"); }), "Read File Error!");
    EXPECT_EQ(MessageOf([&] { SortNumbersInLines(dir_ / "none.Txt"); }), "Read File Error!");
    EXPECT_EQ(MessageOf([&] { RemoveDuplicateLines(tickets_); }), "Read File Error!");
    // Only the empty ticket file is left: no export or work file was created.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt"}));
}

TEST_F(TicketCommandsTest, SortOrdersNumbersWithinEachTicketAndKeepsMarks) {
    // Numbers sort numerically within each ticket (12 after 9), lose their padding and keep the
    // ticket's mark.
    Write(tickets_, "3k1k2ktw03k01k09k04k12kywtwp");
    SortNumbersInLines(tickets_);
    EXPECT_EQ(Read(tickets_), "1k2k3ktw1k3k4k9k12kywtwp");
}

TEST_F(TicketCommandsTest, DeleteCommandsDropOneMarkAndLeaveTheRestKept) {
    // DeleteMarkedLines drops the "y" tickets and DeleteUnmarkedLines drops the "t" ones; either
    // way every survivor is written kept.
    const std::string mixed = "1ktw2kyw3ktw4kywp";
    Write(tickets_, mixed);
    DeleteMarkedLines(tickets_);
    EXPECT_EQ(Read(tickets_), "1ktw3ktwp");

    Write(tickets_, mixed);
    DeleteUnmarkedLines(tickets_);
    EXPECT_EQ(Read(tickets_), "2ktw4ktwp");

    // When every ticket is deleted, the file is left with zero bytes and no page mark, so it
    // counts zero pages.
    Write(tickets_, "1kyw2kywp");
    DeleteMarkedLines(tickets_);
    EXPECT_EQ(Read(tickets_), "");
    EXPECT_EQ(CountTicketPages(tickets_), 0);
}

TEST_F(TicketCommandsTest, ClearDeletesTheTicketFile) {
    Write(tickets_, TicketFileOf(5));
    ClearTicketFile(tickets_);
    EXPECT_FALSE(fs::exists(tickets_));
    // A second clear on a file that is already gone must not throw.
    EXPECT_NO_THROW(ClearTicketFile(tickets_));
}

TEST_F(TicketCommandsTest, DigitHitsCountDigitNumbersOfEveryTicket) {
    // The digit 3 appears in both tickets, and marked and unmarked tickets count alike.
    Write(tickets_, "1k2k3ktw3k4k5kywp");
    const auto ranking = CountDigitHits(tickets_);
    const auto lines = FormatDigitHits(ranking);
    // Four header lines followed by one line for each digit, from hottest to coldest.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Tickets Store Numbers Hits: ");
    EXPECT_EQ(lines[1], "");
    // Ties keep digit order: 1, 2, 4 and 5 each have one hit, and 0 and 6 to 9 each have none.
    EXPECT_EQ(lines[2], "Numbers (Hot->Cold): 3 1 2 4 5 0 6 7 8 9 ");
    EXPECT_EQ(lines[3], std::string(77, '='));
    EXPECT_EQ(lines[4], "3: 2 times ");
    EXPECT_EQ(lines[13], "9: 0 times ");

    Write(tickets_, "07k12k10k7ktwp");  // 07 counts as 7; 10 and more count nothing
    const auto bonus = CountDigitHits(tickets_);
    // Both 07 and 7 count for 7, so its count is 2; every other digit has zero hits and sorts by
    // value, which puts 0 second.
    EXPECT_EQ(bonus[0], (CountPair{2, 7}));
    EXPECT_EQ(bonus[1], (CountPair{0, 0}));

    fs::remove(tickets_);
    // A missing file gives zero counts in digit order instead of an error.
    const auto none = CountDigitHits(tickets_);
    for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(none[digit], (CountPair{0, digit}));
}

// 25 tickets numbered 1 to 25: a percentage of 10% to 80% keeps that share from the start of each
// block of ten, so 80% keeps 1-8, 11-18 and all of 21-25. 5% keeps the twentieth ticket of each
// full twenty, which is only ticket 20.
TEST_F(TicketCommandsTest, ReductionKeepsItsShareByPositionInTheFile) {
    struct Case {
        std::string percent;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"80%", {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25}},
        {"50%", {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}},
        {"30%", {1, 2, 3, 11, 12, 13, 21, 22, 23}},
        {"20%", {1, 2, 11, 12, 21, 22}},
        {"10%", {1, 11, 21}},
        {"5%", {20}},
    };
    for (const auto& c : cases) {
        Write(tickets_, OrdinalTickets(25));
        // The result carries true and the number of survivors, which is also how many tickets the
        // rewritten file holds.
        EXPECT_EQ(ReduceTickets(tickets_, c.percent),
                  (ReductionResult{true, static_cast<std::int64_t>(c.kept.size())}))
            << c.percent;
        EXPECT_EQ(FirstNumbers(ReadTickets()), c.kept) << c.percent;
        // The survivors fit in one page, so the rewrite writes exactly one mark.
        EXPECT_EQ(CountTicketPages(tickets_), 1);
    }
}

TEST_F(TicketCommandsTest, ReductionStopsOrEmptiesAtItsEdges) {
    // Stopping for too few tickets still tells how many the file holds.
    Write(tickets_, OrdinalTickets(9));
    // Nine tickets are too few, so the command stops with false and the count 9 and leaves the
    // file byte for byte.
    EXPECT_EQ(ReduceTickets(tickets_, "50%"), (ReductionResult{false, 9}));
    EXPECT_EQ(Read(tickets_), OrdinalTickets(9));
    Write(tickets_, OrdinalTickets(30));
    // 100% is refused with a default result and leaves all 30 tickets as they were.
    EXPECT_EQ(ReduceTickets(tickets_, "100%"), ReductionResult{});
    EXPECT_EQ(Read(tickets_), OrdinalTickets(30));
    EXPECT_EQ(ReduceTickets(dir_ / "missing.Txt", "50%"), (ReductionResult{false, 0}));

    Write(tickets_, OrdinalTickets(15));
    // 15 tickets hold no full twenty, so 5% keeps none and leaves a zero-byte file.
    EXPECT_EQ(ReduceTickets(tickets_, "5%"), (ReductionResult{true, 0}));
    EXPECT_EQ(Read(tickets_), "");

    Write(tickets_, OrdinalTickets(150));
    // 150 tickets at 50% keep 75, which fit in one page, so the file has a single 'p' and it comes
    // last.
    EXPECT_EQ(ReduceTickets(tickets_, "50%"), (ReductionResult{true, 75}));
    const std::string reduced = Read(tickets_);
    EXPECT_EQ(std::count(reduced.begin(), reduced.end(), 'p'), 1);
    EXPECT_EQ(reduced.back(), 'p');
}

TEST_F(TicketCommandsTest, ReducedTicketsAreSortedAndKeepTheirMark) {
    std::string bytes = "3k1k2ktw9k8kyw";
    for (int i = 0; i < 8; ++i) bytes += "5ktw";
    Write(tickets_, bytes + "p");
    // 20% of ten tickets keeps the first two: "3 1 2" (kept) becomes 1 2 3 and "9 8" (unkept)
    // becomes 8 9 and stays "y".
    EXPECT_EQ(ReduceTickets(tickets_, "20%"), (ReductionResult{true, 2}));
    EXPECT_EQ(Read(tickets_), "1k2k3ktw8k9kywp");
}

TEST_F(TicketCommandsTest, DuplicateRemovalKeepsDistinctTicketsInKeyOrderAllKept) {
    // Tickets match only with the same numbers in the same order, so 1 2 3 and 3 2 1 both survive;
    // the return value is the number removed.
    Write(tickets_, "1k2k3ktw1k2k3kyw3k2k1ktwp");
    EXPECT_EQ(RemoveDuplicateLines(tickets_), 1);
    EXPECT_EQ(ReadTickets(), (Tickets{{{1, 2, 3}, true}, {{3, 2, 1}, true}}));

    Write(tickets_, "1k0k0ktw0k9k9kyw0k1k3ktw0k1k2ktw1k2k12ktw1k2k12ktw1k2k1k2ktwp");
    EXPECT_EQ(RemoveDuplicateLines(tickets_), 1);
    // Survivors come out in the order of their number texts, so "1 2 1 2" comes before "1 2 12";
    // all of them are written kept.
    EXPECT_EQ(Read(tickets_), "0k1k2ktw0k1k3ktw0k9k9ktw1k0k0ktw1k2k1k2ktw1k2k12ktwp");
    // No work file is left behind after the rewrite.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt"}));

    // More numbers than a number list may hold still make one ticket.
    std::string huge;
    for (int i = 0; i < 100001; ++i) huge += "7k";
    // Two equal tickets of 100001 numbers each, the second one unkept.
    Write(tickets_, huge + "tw" + huge + "ywp");
    EXPECT_EQ(RemoveDuplicateLines(tickets_), 1);
    const auto tickets = ReadTickets();
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].first, std::vector<int>(100001, 7));
}

// The bonus writer pads small numbers: a padded ticket is the same ticket as the plain one.
TEST_F(TicketCommandsTest, DuplicateRemovalTakesPaddedNumbersByTheirValue) {
    Write(tickets_, "05k1ktw5k01kyw5k1ktw05k10ktw5k10ktwp");
    // "05 1", "5 01" and "5 1" are one ticket, and so are "05 10" and "5 10", so three are removed
    // and the survivors are written unpadded.
    EXPECT_EQ(RemoveDuplicateLines(tickets_), 3);
    EXPECT_EQ(Read(tickets_), "5k1ktw5k10ktwp");
}

// Many repeats of short digit tickets, among tickets of other shapes, give exactly the distinct
// tickets that their texts give, in the order of those texts.
TEST_F(TicketCommandsTest, DuplicateRemovalOverALargeFileMatchesTheDistinctTexts) {
    // A fixed seed keeps the random file, and so every failure, reproducible.
    std::mt19937 rng(20240612);
    std::ostringstream file;
    TicketWriter writer(file);
    std::set<std::string> texts;
    std::int64_t written = 0;
    for (int i = 0; i < 200000; ++i) {
        // Mostly Pick 3 and Pick 4 digits; else up to seven numbers; now and then a larger one.
        std::vector<int> numbers(rng() % 4 == 0 ? rng() % 8 : 3 + rng() % 2);
        // Each number is a digit, except about one in forty, which falls in 0-119.
        for (int& n : numbers) n = rng() % 40 == 0 ? static_cast<int>(rng() % 120) : static_cast<int>(rng() % 10);
        // About two tickets in three are kept, so the removal must ignore marks.
        writer.Write(numbers, rng() % 3 != 0);
        // The set of texts gives the expected distinct tickets already in key order.
        texts.insert(JoinNumbers(numbers));
        ++written;
    }
    writer.Finish();
    Write(tickets_, file.str());

    EXPECT_EQ(RemoveDuplicateLines(tickets_), written - static_cast<std::int64_t>(texts.size()));
    Tickets expected;
    for (const auto& text : texts)
        expected.emplace_back(text.empty() ? std::vector<int>{} : ParseNumberList(text), true);
    EXPECT_EQ(ReadTickets(), expected);
}


// Writes a history of 31 drawings: one for each January day numbered day % 10, 0, 7, each followed
// by a blank line, then a last drawing of four numbers followed by a line holding only blanks.
class TicketCommandsDrawingsTest : public TicketFolder {
protected:
    void SetUp() override {
        TicketFolder::SetUp();
        drawings_ = dir_ / "Pick3.txt";
        std::string lines;
        // Empty and blank lines are no drawings; a drawing's trailing blanks do not count.
        for (int day = 1; day <= 30; ++day)
            lines += "1/" + std::to_string(day) + "/2020 " + std::to_string(day % 10) + " 0 7 \r\n\r\n";
        Write(drawings_, lines + "2/1/2020 1 2 3 12\r\n \t\r\n");
    }
    fs::path drawings_;
};

TEST_F(TicketCommandsDrawingsTest, TicketCommandsTakeTheLastDrawingsOldestFirst) {
    struct Case {
        int count;
        std::size_t tickets;
    };
    for (const auto& c : {Case{20, 20}, Case{500, 31}, Case{9999, 31}}) {
        Write(tickets_, "9kywp");
        // count caps how many of the last drawings are used: 20 gives drawings 12-31, while 500
        // and 9999 give all 31. The first ticket is drawing 32 - tickets, whose first number is
        // its day % 10: (32 - 20) % 10 = 2.
        ASSERT_TRUE(WriteDrawingsAsTickets(drawings_, {3, 1}, tickets_, c.count));
        const auto tickets = ReadTickets();
        ASSERT_EQ(tickets.size(), c.tickets);
        EXPECT_EQ(tickets.front().first, (std::vector<int>{static_cast<int>((32 - c.tickets) % 10), 0, 7}));
        // The last drawing keeps all four of its numbers and, like every drawing, is written kept.
        EXPECT_EQ(tickets.back(), (std::pair<std::vector<int>, bool>{{1, 2, 3, 12}, true}));
    }
    // The old "9kywp" ticket is replaced rather than added to, and no other file appears.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Pick3.txt", "Tickets.Txt"}));
}

// A history that the drawing reader refuses, or that holds no drawing, never replaces the tickets.
TEST_F(TicketCommandsDrawingsTest, TicketCommandsChangeNothingWithoutAGoodDrawingFile) {
    Write(tickets_, "9kywp");
    // A missing history returns false instead of throwing.
    EXPECT_FALSE(WriteDrawingsAsTickets(dir_ / "none.txt", {4, 0}, tickets_, 10));
    const std::string line = "Line 2 of " + drawings_.string() + ": ";
    const struct {
        const char* name;
        std::string file;
        std::string message;  // a line's problem: only its start is checked
    } cases[] = {
        {"Range", "1/1/2020 1 2 3 4\r\n1/2/2020 1 2 3 1-89220\r\n", line},
        {"RangeShortensTheDrawing", "1/1/2020 1 2 3 4\r\n1/2/2020 1 2 9-1\r\n", line},
        {"NulByte", "1/1/2020 1 2 3 4\r\n1/2/2020 1 2 " + std::string(1, '\0') + " 4\r\n", line},
        {"SevenNumbers", "1/1/2020 1 2 3 4\r\n1/2/2020 1 2 3 4 5 6 7\r\n", line},
        {"NoCalendarDate", "1/1/2020 1 2 3 4\r\n2/30/2020 1 2 3 4\r\n", line},
        {"Empty", "", drawings_.string() + " holds no drawing."},
        {"BlankLines", "\r\n  \r\n\t\r\n", drawings_.string() + " holds no drawing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(drawings_, c.file);
        const auto write = [&] { WriteDrawingsAsTickets(drawings_, {4, 0}, tickets_, 10); };
        const std::string message = MessageOf(write);
        // Only the start of the message is compared, so line errors need to name just the line and
        // the file.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message);
        // Each refused history leaves the one unkept ticket exactly as written.
        EXPECT_EQ(Read(tickets_), "9kywp");
    }
}

TEST_F(TicketCommandsTest, RealDrawingHistoryBecomesOneTicketPerDrawing) {
    const fs::path history = TestDataFile("NY_Win4_Midday.txt");
    const auto lines = LoadLines(history);
    ASSERT_TRUE(WriteDrawingsAsTickets(history, {4, 0}, tickets_, 9999));
    // Each line of the history becomes one ticket, and the pages are the line count divided by
    // 100, rounded up.
    EXPECT_EQ(CountTicketLines(tickets_), static_cast<int>(lines.size()));
    EXPECT_EQ(CountTicketPages(tickets_), static_cast<int>((lines.size() + 99) / 100));
    const auto last = LoadTicketPage(tickets_, CountTicketPages(tickets_)).back();
    EXPECT_EQ(last.ID, static_cast<int>(lines.size()));
    // The last row's text is its history line after the first space.
    EXPECT_EQ(last.Tickets, lines.back().substr(lines.back().find(' ') + 1));
}

TEST_F(TicketCommandsTest, RefusedWritesLeaveTheTicketFileAsItWas) {
    const std::string before = "3k1k2ktw1k2k3kyw" + OrdinalTickets(20);
    Write(tickets_, before);
    Write(dir_ / "in.Txt", "1 2 3\r\n");
    Write(dir_ / "draws.txt", "1/1/2020 1 2 3\r\n");
    Write(dir_ / "copy.Tck", "1ktwp");
    const auto entries = FolderEntries();
    struct Case {
        std::string name;
        std::function<void()> command;
        std::string message;
    };
    // A full disk is a failed write, never a read error.
    const std::string writeError = CannotWriteMessage(tickets_);
    const Case cases[] = {
        {"sort", [&] { SortNumbersInLines(tickets_); }, writeError},
        {"delete x", [&] { DeleteMarkedLines(tickets_); }, writeError},
        {"delete blank", [&] { DeleteUnmarkedLines(tickets_); }, writeError},
        {"reduce", [&] { ReduceTickets(tickets_, "50%"); }, writeError},
        {"duplicates", [&] { RemoveDuplicateLines(tickets_); }, writeError},
        {"import", [&] { ImportTextTickets(dir_ / "in.Txt", tickets_); }, writeError},
        {"load", [&] { LoadTicketsFile(dir_ / "copy.Tck", tickets_); }, writeError},
        {"drawings", [&] { WriteDrawingsAsTickets(dir_ / "draws.txt", {3, 0}, tickets_, 10); }, writeError},
        {"export", [&] { ExportTicketsToText(tickets_, dir_ / "out.Txt"); },
         CannotWriteMessage(dir_ / "out.Txt")},
    };
    for (const auto& c : cases) {
        std::string message;
        {
            // Writes in dir_ are refused only inside this block, so the checks below read the
            // folder normally.
            WritesRefused refused(dir_);
            message = MessageOf(c.command);
        }
        EXPECT_EQ(message, c.message) << c.name;
        // A refused write must leave the ticket file and the folder as they were, with no partial
        // work file.
        EXPECT_EQ(Read(tickets_), before) << c.name;
        EXPECT_EQ(FolderEntries(), entries) << c.name;
    }
}

// Opening a FIFO for reading blocks until a writer comes: every reader refuses it first.
TEST_F(TicketCommandsTest, SpecialFilesAreRefusedBeforeTheyAreOpened) {
    const fs::path fifo = dir_ / "fifo";
    // Creating the FIFO must succeed, or every case below would test a missing file instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Write(tickets_, TicketFileOf(3));
    struct Case {
        std::string name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"pages", [&] { CountTicketPages(fifo); }},
        {"lines", [&] { CountTicketLines(fifo); }},
        {"page", [&] { LoadTicketPage(fifo, 1); }},
        {"sort", [&] { SortNumbersInLines(fifo); }},
        {"export", [&] { SaveTicketsToText(fifo, (dir_ / "out").string()); }},
        {"import", [&] { ImportTextTickets(fifo, tickets_); }},
        {"load tickets", [&] { LoadTicketsFile(fifo, tickets_); }},
        {"drawings", [&] { WriteDrawingsAsTickets(fifo, {3, 0}, tickets_, 10); }},
        {"drawing keys", [&] { LoadDrawingKeys(fifo); }},
    };
    // The history reader says first that it cannot read the file.
    for (const auto& c : cases)
        EXPECT_THAT(MessageOf(c.read), ::testing::EndsWith("'" + fifo.string() + "' is not a regular file."))
            << c.name;
    // None of the refusals touched the ticket file.
    EXPECT_EQ(Read(tickets_), TicketFileOf(3));
}

// The commands that rewrite the ticket file, on a file of 60,000 tickets (several read blocks).
class LongTicketCommandsTest : public TicketFolder {
protected:
    // Each test starts with a 5000-line import source and a 60,000-ticket file in which every
    // third ticket is unkept.
    void SetUp() override {
        TicketFolder::SetUp();
        std::string list;
        for (int i = 0; i < 5000; ++i) list += std::to_string(1000 + i) + "\r\n";
        Write(dir_ / "in.Txt", list);
        Write(tickets_, old_);
    }
    struct Command {
        const char* name;
        std::function<void(const WorkProgress&)> run;
    };
    // Each entry runs one rewriting command with the given progress callback, which returns false
    // to cancel.
    std::vector<Command> Commands() {
        const fs::path history = TestDataFile("NY_Win4_Evening.txt");
        return {
            {"sort", [this](const WorkProgress& p) { SortNumbersInLines(tickets_, p); }},
            {"delete x", [this](const WorkProgress& p) { DeleteMarkedLines(tickets_, p); }},
            {"delete blank", [this](const WorkProgress& p) { DeleteUnmarkedLines(tickets_, p); }},
            {"reduce", [this](const WorkProgress& p) { ReduceTickets(tickets_, "50%", p); }},
            {"duplicates", [this](const WorkProgress& p) { RemoveDuplicateLines(tickets_, p); }},
            {"import", [this](const WorkProgress& p) { ImportTextTickets(dir_ / "in.Txt", tickets_, p); }},
            {"drawings",
             [this, history](const WorkProgress& p) {
                 WriteDrawingsAsTickets(history, {4, 0}, tickets_, 9999, p);
             }},
        };
    }
    const std::string old_ = TicketFileOf(60000, 3);
};

TEST_F(LongTicketCommandsTest, CancelLeavesTheTicketFileAndNoWorkFile) {
    const auto entries = FolderEntries();
    for (const auto& command : Commands()) {
        SCOPED_TRACE(command.name);
        int reports = 0;
        // ++reports > 1 is false on the first call, so the first report already cancels; each
        // command must report once, then throw WorkCancelled.
        EXPECT_THROW(command.run([&](std::uint64_t, std::uint64_t) { return ++reports > 1; }), WorkCancelled);
        EXPECT_EQ(reports, 1);
        // A cancel must leave the old bytes and no work file.
        EXPECT_TRUE(Read(tickets_) == old_);
        EXPECT_EQ(FolderEntries(), entries);
    }
}

TEST_F(LongTicketCommandsTest, ProgressEndsAtItsTotal) {
    for (const auto& command : Commands()) {
        SCOPED_TRACE(command.name);
        // Each command starts from the same old file, since the one before it rewrote it.
        Write(tickets_, old_);
        std::uint64_t lastDone = 0;
        std::uint64_t lastTotal = 0;
        command.run([&](std::uint64_t done, std::uint64_t total) {
            EXPECT_GE(done, lastDone) << "the bar never goes back";
            EXPECT_LE(done, total);
            if (lastTotal != 0) {
                EXPECT_EQ(total, lastTotal) << "the bar keeps its scale";
            }
            lastDone = done;
            lastTotal = total;
            return true;
        });
        // Reports come every few thousand tickets: the last one falls within the last quarter.
        EXPECT_GT(lastTotal, 0u);
        // Integer form of lastDone / lastTotal >= 3/4, which avoids a division.
        EXPECT_GE(lastDone * 4, lastTotal * 3) << lastDone << " of " << lastTotal;
    }
}

// Where the new file's size is known first, a disk one byte short refuses the command.
TEST_F(LongTicketCommandsTest, CommandsOfKnownSizeAreRefusedOnAFullDisk) {
    for (const auto& command : Commands()) {
        const std::string name = command.name;
        // Only these commands know the new file's size before they write it.
        if (name != "sort" && name != "duplicates" && name != "import" && name != "drawings") continue;
        SCOPED_TRACE(name);
        Write(tickets_, old_);
        // A first run with no progress callback measures the size of the new file.
        command.run({});
        const std::uintmax_t size = fs::file_size(tickets_);
        Write(tickets_, old_);
        const auto entries = FolderEntries();
        {
            // One byte short of that size must refuse the command with no change to the file or
            // the folder.
            AvailableSpace space(size - 1);
            EXPECT_THAT(MessageOf([&] { command.run({}); }),
                        ::testing::StartsWith("Not enough disk space to write " + tickets_.string()));
        }
        EXPECT_TRUE(Read(tickets_) == old_);
        EXPECT_EQ(FolderEntries(), entries);
        // A tenth more than the needed size is enough for the command to succeed.
        AvailableSpace space(size + size / 10);
        EXPECT_NO_THROW(command.run({}));
    }
}

}  // namespace
