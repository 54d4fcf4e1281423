#include "core/tickets/ticket_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/common/exception.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using namespace std::literals;
using TicketFileTest = TicketFolder;

std::vector<std::vector<int>> NumbersOf(std::string_view bytes) {
    std::vector<std::vector<int>> tickets;
    ScanTickets(bytes,
                [&](const TicketView& t) { tickets.emplace_back(t.numbers.begin(), t.numbers.end()); });
    return tickets;
}

TEST(TicketFileReading, NumbersEndAtSeparatorsAndReadTheirLeadingDigits) {
    struct Case {
        std::string_view bytes;
        std::vector<std::vector<int>> tickets;
    };
    const Case cases[] = {
        {"1k0k7ktw2k2k5kywp", {{1, 0, 7}, {2, 2, 5}}},
        {"03k01k09k04k12ktw", {{3, 1, 9, 4, 12}}},  // leading zeros of the bonus writer
        {"07ktw", {{7}}},
        {"12k3ktw", {{12, 3}}},  // a number never carries digits of the one before
        {"1 2\r3ktw", {{1, 2, 3}}},
        {"1k\n2k\0"
         "3ktw\n\0"
         "4ktwp"sv,
         {{1, 2, 3}, {4}}},
        {"tw", {{}}},
        {"1kk2ktw", {{1, 2}}},  // an empty number text adds nothing
        {"a5k5aktw", {{0, 5}}},
        {"1234567890123ktw", {{123456789}}},  // over-long texts do not overflow
        {"1k2k", {}},                         // no "w": no ticket
    };
    for (const auto& c : cases) EXPECT_EQ(NumbersOf(c.bytes), c.tickets) << c.bytes;
}

TEST(TicketFileReading, TheLastStatusLetterOfATicketCounts) {
    std::vector<bool> kept;
    ScanTickets("1ktw2kyw3kywp4kytwp5kw", [&](const TicketView& t) { kept.push_back(t.kept); });
    EXPECT_EQ(kept, (std::vector<bool>{true, false, false, true, true}));
}

TEST(TicketFileWriting, WritesTheFormatWithPageMarks) {
    std::ostringstream out;
    TicketWriter writer(out);
    writer.Write(std::vector<int>{1, 0, 7}, true);
    writer.Write(std::vector<int>{2, 2, 5}, false);
    writer.Write(std::vector<int>{}, true);
    writer.Finish();
    EXPECT_EQ(out.str(), "1k0k7ktw2k2k5kywtwp");
}

TEST_F(TicketFileTest, MarksFollowEveryHundredthTicketAndTheLastPartialPage) {
    struct Case {
        int tickets;
        int pages;
        std::vector<int> ticketsBeforeEachMark;
    };
    const Case cases[] = {{0, 0, {}},           {1, 1, {1}},          {100, 1, {100}},
                          {101, 2, {100, 101}}, {200, 2, {100, 200}}, {250, 3, {100, 200, 250}}};
    for (const auto& c : cases) {
        const std::string bytes = TicketFileOf(c.tickets);
        Write(tickets_, bytes);
        EXPECT_EQ(CountTicketPages(tickets_), c.pages) << c.tickets;
        EXPECT_EQ(CountTicketLines(tickets_), c.tickets);
        std::vector<int> before;
        int ends = 0;
        for (char ch : bytes) {
            if (ch == 'w') ++ends;
            if (ch == 'p') before.push_back(ends);
        }
        EXPECT_EQ(before, c.ticketsBeforeEachMark) << c.tickets;
        EXPECT_EQ(bytes.empty(), c.tickets == 0);
    }
}

TEST_F(TicketFileTest, PagesHoldTheirOwnTicketsWithIdsOverTheWholeFile) {
    Write(tickets_, TicketFileOf(250, 7));
    const auto page3 = LoadTicketPage(tickets_, 3);
    ASSERT_EQ(page3.size(), 50u);
    EXPECT_EQ(page3.front(), (TicketRow{201, "0 2 0 1", " "}));
    EXPECT_EQ(page3.back(), (TicketRow{250, "0 2 5 0", " "}));
    EXPECT_EQ(page3[2], (TicketRow{203, "0 2 0 3", "x"}));  // 203 = 7 * 29
    EXPECT_EQ(LoadTicketPage(tickets_, 1).size(), 100u);
    EXPECT_EQ(LoadTicketPage(tickets_, 2).front().ID, 101);
    EXPECT_TRUE(LoadTicketPage(tickets_, 4).empty());
    EXPECT_TRUE(LoadTicketPage(tickets_, 0).empty());

    Write(tickets_, TicketFileOf(101));
    const auto page2 = LoadTicketPage(tickets_, 2);
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0].ID, 101);
}

TEST_F(TicketFileTest, PageRowsShowNumbersWithoutLeadingZerosAndEmptyTickets) {
    Write(tickets_,
          "03k01k09k04k12ktw\n\0"
          "tw07kywp"s);
    EXPECT_EQ(LoadTicketPage(tickets_, 1),
              (std::vector<TicketRow>{{1, "3 1 9 4 12", " "}, {2, "", " "}, {3, "7", "x"}}));
}

TEST_F(TicketFileTest, MissingOrEmptyFileHasNothingAndUnreadableOneThrows) {
    EXPECT_EQ(CountTicketPages(tickets_), 0);
    EXPECT_EQ(CountTicketLines(tickets_), 0);
    EXPECT_TRUE(LoadTicketPage(tickets_, 1).empty());
    EXPECT_THROW(ForEachTicket(tickets_, "Read File Error!", [](const TicketView&) {}), Exception);
    Write(tickets_, "");
    EXPECT_EQ(CountTicketLines(tickets_), 0);
    EXPECT_TRUE(LoadTicketPage(tickets_, 1).empty());

    const fs::path folder = dir_ / "folder";  // exists but is no readable file
    fs::create_directory(folder);
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { CountTicketPages(folder); }), "Failed to create a mapping file!");
    EXPECT_EQ(message([&] { CountTicketLines(folder); }), "File read error!");
    EXPECT_EQ(message([&] { LoadTicketPage(folder, 1); }), "File error!");
}

TEST_F(TicketFileTest, FailedRewriteLeavesTheFileAndFolderAsTheyWere) {
    const std::string before = TicketFileOf(30);
    Write(tickets_, before);
    const auto entries = FolderEntries();
    int seen = 0;
    try {
        RewriteTicketFile(tickets_, "Rewrite failed", [&](const TicketView& ticket, TicketWriter& writer) {
            writer.Write(ticket.numbers, ticket.kept);
            if (++seen == 20) throw Exception("Rewrite failed");
        });
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Rewrite failed");
    }
    EXPECT_EQ(Read(tickets_), before);
    EXPECT_EQ(FolderEntries(), entries);
}

TEST_F(TicketFileTest, RewriteReplacesTheFileWithWhatWasWritten) {
    Write(tickets_, TicketFileOf(150, 2));
    const int written =
        RewriteTicketFile(tickets_, "Read File Error!", [](const TicketView& t, TicketWriter& w) {
            if (t.kept) w.Write(t.numbers, true);
        });
    EXPECT_EQ(written, 75);
    EXPECT_EQ(CountTicketLines(tickets_), 75);
    EXPECT_EQ(CountTicketPages(tickets_), 1);
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt"}));
}

}  // namespace
