/*
 * Tests AddBonusNumbers, which appends bonus values to every ticket of the ticket file. In
 * combination mode each ticket is repeated once per count-sized selection of the list. In random
 * mode each ticket gains count distinct list values in text order. The cases check exact output
 * bytes, recounted page marks, and that only the ticket file is left in the folder. Refused
 * requests must throw Exception with a fixed message and leave the file as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/common/exception.h"
#include "core/generation/bonus_numbers.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using BonusTest = TicketFolder;

// Matches a call that throws Exception with exactly `message`.
auto Throws(const std::string& message) {
    return ::testing::ThrowsMessage<Exception>(::testing::StrEq(message));
}

// One example: the ticket file before, the bonus list, how many values each ticket gains, the
// mode, and the exact bytes expected after.
struct BonusCase {
    const char* name;
    std::string before;
    std::vector<int> numbers;
    int count;
    BonusMode mode;
    std::string after;
};

TEST_F(BonusTest, AppendsBonusNumbersAsInTheExamples) {
    // The first case gives C(5,2) = 10 copies of the ticket, one per pair taken in list order.
    // Numbers come out padded to two digits. 100 keeps its three digits and, compared as text,
    // sorts before 11.
    const BonusCase cases[] = {
        {"Every pair of 01 02 10-12",
         "1k0k7ktwp",
         {1, 2, 10, 11, 12},
         2,
         BonusMode::Combination,
         "01k00k07k01k02ktw01k00k07k01k10ktw01k00k07k01k11ktw01k00k07k01k12ktw01k00k07k02k10ktw"
         "01k00k07k02k11ktw01k00k07k02k12ktw01k00k07k10k11ktw01k00k07k10k12ktw01k00k07k11k12ktwp"},
        {"Equal entries give equal copies",
         "4k5k6ktwp",
         {1, 1},
         1,
         BonusMode::Combination,
         "04k05k06k01ktw04k05k06k01ktwp"},
        {"Pairs keep list order",
         "1k2k3ktw4k5k6kywp",
         {5, 1, 3},
         2,
         BonusMode::Combination,
         "01k02k03k05k01ktw01k02k03k05k03ktw01k02k03k01k03ktw04k05k06k05k01ktw04k05k06k05k03ktw04k05k06k01k03"
         "ktwp"},
        {"Random draws sort as text", "1k2k3ktwp", {100, 11}, 2, BonusMode::Random, "01k02k03k100k11ktwp"},
        {"Filtered-out tickets become kept", "1k2k3kywp", {7}, 1, BonusMode::Random, "01k02k03k07ktwp"},
        {"A padded file keeps its padding",
         "03k01k09k04k12ktwp",
         {5},
         1,
         BonusMode::Random,
         "03k01k09k04k12k05ktwp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(tickets_, c.before);
        // A fresh generator seeded with 1 for each case makes the random draws repeat on every
        // run.
        std::mt19937 rng(1);
        AddBonusNumbers(tickets_, c.numbers, c.count, c.mode, rng);
        EXPECT_EQ(Read(tickets_), c.after);
        // Nothing but the ticket file may remain, so no work file may be left beside it.
        EXPECT_EQ(FolderEntries(), std::set<std::string>{"Tickets.Txt"});
    }
}

TEST_F(BonusTest, CombinationRunCountsPageMarksAfresh) {
    // 150 tickets with 3 bonus values and count 2 give 150 × C(3,2) = 450 tickets. At 100 per page
    // that is 5 pages, the last holding 50.
    Write(tickets_, TicketFileOf(150, 3));
    std::mt19937 rng(1);
    EXPECT_EQ(AddBonusNumbers(tickets_, {5, 1, 3}, 2, BonusMode::Combination, rng), 450);
    EXPECT_EQ(CountTicketLines(tickets_), 450);
    EXPECT_EQ(CountTicketPages(tickets_), 5);
    const auto lastPage = LoadTicketPage(tickets_, 5);
    ASSERT_EQ(lastPage.size(), 50u);
    EXPECT_EQ(lastPage.front(), (TicketRow{401, "0 1 3 4 5 3", " "}));
    EXPECT_EQ(lastPage.back(), (TicketRow{450, "0 1 5 0 1 3", " "}));
    const std::string bytes = Read(tickets_);
    // The grown file still ends with one ticket end and a single page mark.
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "twp");
}

TEST_F(BonusTest, RandomDrawsAreDistinctListValuesInTextOrder) {
    // The list repeats 3, yet each of the 300 tickets must gain three different values from it. Of
    // the seven numbers, the first four are the ticket's own and the last three are the draws.
    Write(tickets_, TicketFileOf(300));
    std::mt19937 rng(42);
    const std::vector<int> list{3, 12, 7, 3, 40};
    EXPECT_EQ(AddBonusNumbers(tickets_, list, 3, BonusMode::Random, rng), 300);
    int ticket = 0;
    ForEachTicket(tickets_, "unreadable", [&](const TicketView& view) {
        SCOPED_TRACE(++ticket);
        ASSERT_EQ(view.numbers.size(), 7u);
        const std::vector<int> bonus(view.numbers.begin() + 4, view.numbers.end());
        std::set<int> distinct(bonus.begin(), bonus.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (const int value : bonus) EXPECT_NE(std::find(list.begin(), list.end(), value), list.end());
        std::vector<std::string> texts;
        // Values are compared as their two-digit text, so 7 sorts as "07", before "12".
        for (const int value : bonus) texts.push_back((value < 10 ? "0" : "") + std::to_string(value));
        EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    });
    EXPECT_EQ(ticket, 300);
}

TEST_F(BonusTest, RefusedRequestsLeaveTheFile) {
    const std::string old = "1k2k3ktwp";
    const std::string unreadable = "Read File Error: " + tickets_.string();
    // The count must lie between 1 and the list size, capped at 14, so even 20 values allow only
    // 14. Random mode also needs at least count different values, so {1, 1, 2} refuses 3. An empty
    // and a missing ticket file give the same read error.
    const struct {
        const char* name;
        std::string before;
        std::vector<int> numbers;
        int count;
        BonusMode mode;
        std::string message;
    } cases[] = {
        {"Too few different values to draw",
         old,
         {1, 1, 2},
         3,
         BonusMode::Random,
         "The bonus numbers hold only 2 different values, fewer than the count 3."},
        {"Count above the list",
         old,
         {1, 2},
         3,
         BonusMode::Combination,
         "The bonus count must lie between 1 and 2."},
        {"Count of 0", old, {1, 2}, 0, BonusMode::Random, "The bonus count must lie between 1 and 2."},
        {"Count above the largest", old, std::vector<int>(20, 1), 15, BonusMode::Combination,
         "The bonus count must lie between 1 and 14."},
        {"Empty ticket file", "", {1, 2}, 1, BonusMode::Combination, unreadable},
        {"Missing ticket file", "-", {1, 2}, 1, BonusMode::Combination, unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first lets the "-" case start with no ticket file at all.
        fs::remove(tickets_);
        if (c.before != "-") Write(tickets_, c.before);
        std::mt19937 rng(1);
        EXPECT_THAT([&] { AddBonusNumbers(tickets_, c.numbers, c.count, c.mode, rng); }, Throws(c.message));
        if (c.before != "-") {
            EXPECT_EQ(Read(tickets_), c.before);
        }
        // The folder holds only the ticket file, or nothing when there was none; a refused run
        // creates no file.
        EXPECT_EQ(FolderEntries().size(), c.before == "-" ? 0u : 1u);
    }
}

}  // namespace
