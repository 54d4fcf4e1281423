/*
 * Tests CheckTickets, which reads a ticket file written through the TicketFolder fixture and
 * checks it against the drawn numbers for one bet type and match. It gives the winning rows in
 * file order and the count of tickets checked. Missing and empty files give no outcome, a path
 * that is not a regular file raises an Exception naming it, and a progress callback is called
 * across a large file. ParseDrawnNumbers is tested apart, with its accepted texts and refusal
 * messages.
 */
#include "core/output/winnings_check.h"

#include <gtest/gtest.h>

#include "core/common/exception.h"
#include "core/output/bet_types.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using namespace std::literals;
using WinningsCheck = TicketFolder;

CheckRequest StraightOf(const fs::path& tickets, std::vector<int> drawn, int match) {
    // Builds a Straight check with no further options; a test that needs progress sets it on the
    // returned request.
    return {tickets, std::move(drawn), "Straight", match, {}};
}

TEST_F(WinningsCheck, GivesTheWinningRowsInFileOrder) {
    // Filtered-out tickets are checked, LF and NUL are passed over, 01k reads as 1, a bonus
    // number stays in the row, and short or empty tickets count without winning.
    Write(tickets_, "4k5k6ktw1k2k3kyw1k2k9ktw\n\0tw01k02k03k07ktw1k2ktwp"s);
    const auto outcome = CheckTickets(StraightOf(tickets_, {1, 2, 3}, 3));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->rows, (std::vector<CheckWinningRow>{{1, 2, "1 2 3 "}, {2, 5, "1 2 3 7 "}}));
    EXPECT_EQ(outcome->ticketsChecked, 6);
    // TotalWinText takes the row count, and zero still gives a full sentence.
    EXPECT_EQ(TotalWinText(outcome->rows.size()), "Total Win: 2 tickets.");
    EXPECT_EQ(TotalWinText(0), "Total Win: 0 tickets.");
}

TEST_F(WinningsCheck, Pick3TicketsInAPick4GameNeverWin) {
    Write(tickets_, "1k2k3ktw1k2ktwtw1k2k3k4ktwp");
    for (const auto& name : BetTypeNames(4)) {
        const auto outcome = CheckTickets({tickets_, {1, 2, 3, 4}, name, 4, {}});
        ASSERT_TRUE(outcome.has_value());
        // Four tickets are checked for every bet type, yet only Straight and 24-Way Box report a
        // win, one row each.
        EXPECT_EQ(outcome->rows.size(), name == "Straight" || name == "24-Way Box" ? 1u : 0u) << name;
        EXPECT_EQ(outcome->ticketsChecked, 4);
    }
}

TEST_F(WinningsCheck, AMissingOrEmptyTicketFileChecksNothing) {
    // With no file written yet, the outcome is empty rather than an error; an empty file gives the
    // same.
    EXPECT_FALSE(CheckTickets(StraightOf(tickets_, {1, 2, 3}, 3)).has_value());
    Write(tickets_, "");
    EXPECT_FALSE(CheckTickets(StraightOf(tickets_, {1, 2, 3}, 3)).has_value());
}

TEST_F(WinningsCheck, ATicketFileThatIsNoFileIsAnErrorNamingIt) {
    fs::create_directory(tickets_);
    try {
        CheckTickets(StraightOf(tickets_, {1, 2, 3}, 3));
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The path in the message is quoted in single quotes.
        EXPECT_EQ(e.what(), "'" + tickets_.string() + "' is not a regular file.");
    }
}

TEST_F(WinningsCheck, ReportsProgressAboutAHundredTimes) {
    Write(tickets_, TicketFileOf(10000));
    std::vector<int> calls;
    CheckRequest request = StraightOf(tickets_, {0, 0, 0, 1}, 4);
    request.progress = [&](int checked) { calls.push_back(checked); };
    ASSERT_TRUE(CheckTickets(request).has_value());
    // The bounds leave room around about one call per hundredth of the 10000 tickets without
    // fixing the exact step; the calls must rise and never pass the ticket count.
    EXPECT_GE(calls.size(), 50u);
    EXPECT_LE(calls.size(), 150u);
    EXPECT_TRUE(std::is_sorted(calls.begin(), calls.end()));
    EXPECT_LE(calls.back(), 10000);
}

TEST(DrawnNumbers, AreCheckedBeforeAnyTicket) {
    struct Case {
        const char* text;
        int match;
        std::vector<int> drawn;  // empty: refused with `error`
        const char* error;
    };
    const Case cases[] = {
        {"1 2 3", 3, {1, 2, 3}, ""},
        {" 1 2 3\t", 3, {1, 2, 3}, ""},
        {"1 2 3 4", 3, {1, 2, 3, 4}, ""},  // a drawing with a bonus number
        {"1  2 3", 3, {}, "Win number formate error!"},
        {"1 x 3", 3, {}, "Win number formate error!"},
        {"1 2 3", 4, {}, "The drawing must hold 4 numbers to check the tickets."},
        {"", 3, {}, "The drawing must hold 3 numbers to check the tickets."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A case with expected numbers must parse; an empty expectation marks a text that must be
        // refused with exactly its message.
        if (!c.drawn.empty()) {
            EXPECT_EQ(ParseDrawnNumbers(c.text, c.match), c.drawn);
            continue;
        }
        try {
            ParseDrawnNumbers(c.text, c.match);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

}  // namespace
