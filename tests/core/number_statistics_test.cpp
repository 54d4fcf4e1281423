/*
 * Tests the count of number combinations over a folder of tickets. For a given number of digits,
 * CountNumberCombinations returns one row for every combination, 10 to that power. Each row
 * carries its 1-based ordinal, its spaced digits, its hit count and its share of the total.
 * ShareText formats that share.
 */
#include "core/output/number_statistics.h"

#include <gtest/gtest.h>

#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using NumberStatisticsCount = TicketFolder;

// 1 1 2; 3 4 5 filtered out; 1 0 7; 1 2 3 4; 3 1 9 4 with bonus 12 (written with leading zeros); 1 1 1 1.
constexpr const char* kTickets = "1k1k2ktw3k4k5kyw1k0k7ktw1k2k3k4ktw03k01k09k04k12ktw1k1k1k1ktwp";

TEST_F(NumberStatisticsCount, CountsEachCombinationOncePerTicket) {
    Write(tickets_, kTickets);
    struct Case {
        int digits;
        std::size_t rows;
        long long total;
        std::vector<NumberStatRow> sample;  // rows compared whole
    };
    // A row's ordinal is its digits read as one number plus one, so "9 4" is row 95 and "1 0 7"
    // row 108. Sample rows are looked up by that ordinal.
    const Case cases[] = {
        {1,
         10,
         17,
         {{1, "0", 1, "5.88%"},
          {2, "1", 5, "29.41%"},
          {3, "2", 2, "11.76%"},
          {6, "5", 1, "5.88%"},
          {7, "6", 0, "0.00%"},
          {10, "9", 1, "5.88%"}}},
        {2,
         100,
         13,
         {{12, "1 1", 2, "15.38%"},
          {11, "1 0", 1, "7.69%"},
          {8, "0 7", 1, "7.69%"},
          {18, "1 7", 0, "0.00%"},
          {71, "7 0", 0, "0.00%"},
          {95, "9 4", 1, "7.69%"},
          {35, "3 4", 2, "15.38%"}}},
        {3,
         1000,
         8,
         {{1, "0 0 0", 0, "0.00%"},
          {108, "1 0 7", 1, "12.50%"},
          {124, "1 2 3", 1, "12.50%"},
          {235, "2 3 4", 1, "12.50%"},
          {112, "1 1 1", 1, "12.50%"},
          {195, "1 9 4", 1, "12.50%"},
          {1000, "9 9 9", 0, "0.00%"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        const auto statistics = CountNumberCombinations(tickets_, c.digits);
        ASSERT_EQ(statistics.rows.size(), c.rows);
        EXPECT_EQ(statistics.total, c.total);
        for (const auto& row : c.sample)
            EXPECT_EQ(statistics.rows.at(static_cast<std::size_t>(row.ordinal - 1)), row);
    }
}

TEST_F(NumberStatisticsCount, NoTicketsCountNothing) {
    // A missing tickets file and an empty one both give every row with a count of 0.
    for (const bool exists : {false, true}) {
        if (exists) Write(tickets_, "");
        const auto statistics = CountNumberCombinations(tickets_, 2);
        ASSERT_EQ(statistics.rows.size(), 100u);
        EXPECT_EQ(statistics.total, 0);
        EXPECT_EQ(statistics.rows[99], (NumberStatRow{100, "9 9", 0, "0.00%"}));
    }
    Write(tickets_, kTickets);
    // Zero digits gives no rows at all.
    EXPECT_TRUE(CountNumberCombinations(tickets_, 0).rows.empty());
}

TEST(NumberStatisticsShare, TwoDecimalsOfAllHits) {
    struct Case {
        long long count;
        long long total;
        const char* share;
    };
    const Case cases[] = {
        {1, 3, "33.33%"}, {2, 3, "66.67%"}, {1, 5, "20.00%"}, {1, 1, "100.00%"}, {0, 0, "0.00%"}};
    for (const auto& c : cases) EXPECT_EQ(ShareText(c.count, c.total), c.share) << c.count << "/" << c.total;
}

}  // namespace
