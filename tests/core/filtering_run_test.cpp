/*
 * Tests a filtering run over a ticket file: parsing the logical condition into a match list,
 * keeping or dropping each ticket by how many records it hits, rewriting marks and page marks,
 * building the report rows, and leaving the file as it was on abort or write failure.
 * FilterDecider's compiled decision is then checked against EvaluateFilter applied record by
 * record, first on random records and tickets, then on a whole run over a large file built with
 * the default records.
 */
#include "core/filtering/filtering_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <sstream>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/conditions/condition_primitives.h"
#include "core/filtering/filter_decider.h"
#include "core/tickets/ticket_file.h"
#include "default_base_filters.h"
#include "tickets_test_support.h"

namespace {

using tickets_test::TicketFileOf;

// Hits tickets whose place `tag` (41 first .. 44 fourth) holds `digit`.
TFilters_Structure PlaceIs(int tag, int digit, std::string caption = "Place") {
    TFilters_Structure r;
    r.ConditionTag = tag;
    r.ConditionType = 1;
    r.Values = {digit};
    r.HoldRemove = true;
    r.Caption = std::move(caption);
    return r;
}

// Runs over the fixture's ticket file with a default context and an abort flag that stays false
// unless a test sets it.
class FilteringRun : public tickets_test::TicketFolder {
protected:
    FilteringResult Run(const std::vector<TFilters_Structure>& records, const std::string& logicalCondition) {
        return RunFiltering(tickets_, records, ParseLogicalCondition(logicalCondition), ConditionContext{},
                            abort_);
    }
    // Reads each ticket's mark back from the file: 't' for kept, 'y' for dropped.
    std::string Marks() const {
        std::string marks;
        for (const auto& [numbers, kept] : ReadTickets()) marks += kept ? 't' : 'y';
        return marks;
    }
    std::atomic<bool> abort_{false};
};

// Words are trimmed but must be upper case; a count list is taken only as typed, with single
// spaces between items, so a leading space, a doubled space, a comma or blanks alone are refused.
// An empty text means AND, and 1000000 is read as MatchAny.
TEST(ParseLogicalCondition, AcceptsWordsTrimmedAndCountListsAsTyped) {
    struct Case {
        const char* text;
        std::vector<int> matchList;
    };
    const Case accepted[] = {{"AND", {MatchAll}}, {" AND ", {MatchAll}}, {"OR\t", {MatchAny}},
                             {"", {MatchAll}},    {"1-2 4", {1, 2, 4}},  {"1000000", {MatchAny}}};
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLogicalCondition(c.text), c.matchList);
    }
    for (const char* refused : {"and", "1,2", " 1 2", "1  2", "  "}) {
        SCOPED_TRACE(refused);
        try {
            ParseLogicalCondition(refused);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "[Logical Condition] formate error!");
        }
    }
}

// Tickets with 2, 1 and 0 hits of the two records below; old marks opposite to what the
// "AND" run decides, so a kept mark can only come from the run.
TEST_F(FilteringRun, KeepRuleByHitCount) {
    const std::vector<TFilters_Structure> two{PlaceIs(41, 1), PlaceIs(44, 1)};
    struct Case {
        const char* condition;
        bool withRecords;
        const char* marks;
    };
    const Case cases[] = {
        {"AND", true, "tyy"},  {"OR", true, "tty"},    {"1", true, "yty"},   {"0 2", true, "tyt"},
        {"null", true, "yyy"}, {"AND", false, "ttt"},  {"OR", false, "yyy"}, {"0", false, "ttt"},
        {"1", false, "yyy"},   {"null", false, "yyy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.condition) + (c.withRecords ? " with F = 2" : " with F = 0"));
        // The file is rewritten for each case because every run changes its marks.
        Write(tickets_, "1k0k0k1kyw1k0k0k0ktw0k0k0k0ktwp");
        Run(c.withRecords ? two : std::vector<TFilters_Structure>{}, c.condition);
        EXPECT_EQ(Marks(), c.marks);
    }
}

TEST_F(FilteringRun, RewritesPageMarksAfterEveryHundredthTicket) {
    for (const int count : {99, 100, 101, 200, 250}) {
        SCOPED_TRACE(count);
        std::string old = TicketFileOf(count, 3);
        old.erase(std::remove(old.begin(), old.end(), 'p'), old.end());  // marks lost: written anew
        Write(tickets_, old);
        const auto result = Run({}, "AND");
        // With no records AND keeps every ticket, and the file must come back as TicketFileOf's
        // default form of the same count, page marks included.
        EXPECT_EQ(Read(tickets_), TicketFileOf(count));
        EXPECT_EQ(result.ticketsRead, count);
    }
}

TEST_F(FilteringRun, ReportRowsCountWhatEachFilterLetThroughAndTheTotals) {
    Write(tickets_, "1k0k0k1ktw1k0k0k0ktw0k0k0k0ktwp");
    auto notFirstOne = PlaceIs(41, 1, "Not 1 first");
    notFirstOne.HoldRemove = false;
    // Each report row is the tickets minus that record's hits: only 1 0 0 1 ends on 1, and with
    // HoldRemove off only 0 0 0 0 counts as a hit of the first-place record, so both rows read 3 −
    // 1 = 2. OR keeps the two tickets with a hit, so one is filtered out and "tyt" is read back.
    const auto result = Run({PlaceIs(44, 1, "Ends on 1"), notFirstOne}, "OR");
    const std::vector<FilterReportRow> expected{
        {"1", "Ends on 1", "2"},
        {"2", "Not 1 first", "2"},
        {"======", "==========================================", "=================="},
        {"", "Total Selected", "2"},
        {"", "Total Tickets", "3"},
        {"", "Total Passed", "2"},
        {"", "Total Filtered Out", "1"},
    };
    EXPECT_EQ(result.report, expected);
    EXPECT_EQ(Marks(), "tyt");
}

// Counts past the 32-bit range: a file of more than 2,147,483,647 tickets fits on a disk.
TEST(FilterReport, CountsBeyondThirtyTwoBits) {
    TFilters_Structure record;
    record.Caption = "Odd";
    record.HitCount = 2500000000;
    // 5,000,000,000 tickets minus 2,500,000,000 hits gives the record's row, and passed is
    // 5,000,000,000 − 3,000,000,000 = 2,000,000,000.
    const auto rows = BuildFilterReport({record}, 5000000000, 3000000000);
    EXPECT_EQ(rows.front(), (FilterReportRow{"1", "Odd", "2500000000"}));
    const std::vector<FilterReportRow> totals(rows.end() - 3, rows.end());
    EXPECT_EQ(totals, (std::vector<FilterReportRow>{{"", "Total Tickets", "5000000000"},
                                                    {"", "Total Passed", "2000000000"},
                                                    {"", "Total Filtered Out", "3000000000"}}));
}

TEST_F(FilteringRun, EmptyOrMissingTicketFileIsARunOverNoTickets) {
    const std::vector<FilterReportRow> totals{
        {"1", "Place", "0"},         {"======", std::string(42, '='), std::string(18, '=')},
        {"", "Total Selected", "1"}, {"", "Total Tickets", "0"},
        {"", "Total Passed", "0"},   {"", "Total Filtered Out", "0"},
    };
    // A missing file and an empty one give the same report: a record row of 0, zero totals and
    // Total Selected still 1.
    EXPECT_EQ(Run({PlaceIs(41, 1)}, "AND").report, totals);
    EXPECT_FALSE(std::filesystem::exists(tickets_)) << "a missing file is not created";
    Write(tickets_, "");
    EXPECT_EQ(Run({PlaceIs(41, 1)}, "AND").report, totals);
    EXPECT_EQ(Read(tickets_), "");
}

TEST_F(FilteringRun, ReadsBonusNumbersOfThreeCharactersAndWritesThemBack) {
    // 03 and 01 come back as 3 and 1, and 100 keeps its three characters.
    Write(tickets_, "03k01k09k04k100k12kyw1k2k3k4k99k7ktwp");
    TFilters_Structure maximum;
    maximum.ConditionTag = 15;  // largest of the picked numbers
    maximum.Positions = {1, 2, 3, 4, 5, 6};
    maximum.Values = {100};
    maximum.HoldRemove = true;
    // The first ticket's largest pick is 100, so it is kept; the second's is 99, so it is dropped,
    // and both old marks flip.
    Run({maximum}, "AND");
    EXPECT_EQ(Read(tickets_), "3k1k9k4k100k12ktw1k2k3k4k99k7kywp");
}

TEST_F(FilteringRun, AbortInTheMiddleLeavesTheTicketFileAsItWas) {
    const std::string before = TicketFileOf(50000, 7);
    Write(tickets_, before);
    const auto folderBefore = FolderEntries();
    int progressCalls = 0;
    // The callback raises the abort flag on its first call, so one call shows the run stopped
    // there.
    const auto result = RunFiltering(tickets_, {PlaceIs(41, 1)}, {MatchAll}, ConditionContext{}, abort_,
                                     [&](std::int64_t) { ++progressCalls, abort_ = true; });
    EXPECT_TRUE(result.aborted);
    EXPECT_TRUE(result.report.empty());
    EXPECT_EQ(progressCalls, 1);
    EXPECT_EQ(Read(tickets_), before);
    EXPECT_EQ(FolderEntries(), folderBefore) << "no temporary file is left behind";
}

TEST_F(FilteringRun, UnwritableFolderIsReportedWithNothingLost) {
    const std::string before = TicketFileOf(250, 3);
    Write(tickets_, before);
    {
        // Writes into the folder are refused while this object lives, that is, only within this
        // block.
        tickets_test::WritesRefused refused(dir_);
        try {
            Run({PlaceIs(41, 1)}, "AND");
            ADD_FAILURE() << "reported as success";
        } catch (const Exception& e) {
            EXPECT_EQ(e.what(), CannotWriteMessage(tickets_)) << "the failure names what failed";
        }
    }
    EXPECT_EQ(Read(tickets_), before);
}

// ---- The compiled decision against the catalogue's own dispatch ------------------------------

std::vector<int> RandomList(std::mt19937& rng, int maxSize, int low, int high) {
    // The size is drawn from 0 to maxSize, and each value from low to high, both inclusive.
    std::vector<int> list(rng() % static_cast<unsigned>(maxSize + 1));
    for (int& v : list) v = low + static_cast<int>(rng() % static_cast<unsigned>(high - low + 1));
    return list;
}

std::vector<int> RandomMatchList(std::mt19937& rng) {
    // Each of the four kinds comes about a quarter of the time; the last gives up to three counts
    // from 0 to 4.
    switch (rng() % 4) {
        case 0:
            return {MatchAll};
        case 1:
            return {MatchAny};
        case 2:
            return {};
        default:
            return RandomList(rng, 3, 0, 4);
    }
}

// Positions mostly inside a Pick 4 line with bonus numbers, now and then before or beyond it.
std::vector<int> RandomPositions(std::mt19937& rng) { return RandomList(rng, 5, 0, 8); }

TFilters_Structure RandomRecord(std::mt19937& rng, int tag) {
    TFilters_Structure r;
    r.ConditionTag = tag;
    r.HoldRemove = rng() % 2 == 0;
    r.Values = RandomList(rng, 12, 0, 36);
    r.Positions = rng() % 3 == 0 ? std::vector<int>{1, 2, 3, 4} : RandomPositions(rng);
    r.MatchList = RandomMatchList(rng);
    const int parts = static_cast<int>(rng() % 4);
    for (int i = 0; i < parts; ++i) {
        r.PartKeys.push_back(static_cast<int>(rng() % 10));
        r.PartNumbers.push_back(RandomList(rng, 5, 0, 12));
        r.PartPositions.push_back(RandomPositions(rng));
        r.PartValues.push_back(RandomList(rng, 4, 0, 30));
    }
    // Tag 38 always gets 300 part-number lists of up to five digits, replacing whatever the loop
    // drew.
    if (tag == 38) {
        r.PartNumbers.clear();
        for (int i = 0; i < 300; ++i) r.PartNumbers.push_back(RandomList(rng, 5, 0, 9));
    }
    return r;
}

// Mostly Pick 4 lines with two bonus numbers; some shorter, some with large numbers anywhere.
std::vector<int> RandomTicket(std::mt19937& rng) {
    // One ticket in eight has a length from 0 to 6; the rest have six numbers.
    std::vector<int> line(rng() % 8 == 0 ? rng() % 7 : 6);
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = (i >= 4 || rng() % 50 == 0) ? static_cast<int>(rng() % 120) : static_cast<int>(rng() % 10);
    return line;
}

// Positions only among the first four, so the whole decision is keyed.
void KeepPositionsInFirstFour(std::vector<TFilters_Structure>& records) {
    for (auto& r : records) {
        // Maps positions 0 to 8 into 1 to 4: 0 becomes 1, 1 becomes 2, and 4 and 8 both become 1.
        for (int& p : r.Positions) p = 1 + (p + 8) % 4;
        for (auto& positions : r.PartPositions)
            for (int& p : positions) p = 1 + (p + 8) % 4;
    }
}

// Decides random tickets with FilterDecider and record by record through EvaluateFilter, and
// expects the same decisions and hit counts.
void ExpectDecidedAsTheCatalogue(std::mt19937& rng, const std::vector<TFilters_Structure>& records,
                                 const std::vector<int>& matchList, const ConditionContext& context,
                                 std::uint32_t foldTicketsEvery = FilterDecider::kFoldTicketsEvery) {
    FilterDecider decider(records, matchList, context, foldTicketsEvery);
    // The reference copy's HitCount fields grow as tickets hit, to compare with the decider's own
    // counts.
    std::vector<TFilters_Structure> reference = records;
    for (int t = 0; t < 3000; ++t) {
        const std::vector<int> line = RandomTicket(rng);
        int hits = 0;
        for (auto& r : reference) {
            if (!IsHit(EvaluateFilter(r, line, context), r.HoldRemove)) continue;
            ++hits;
            ++r.HitCount;
        }
        // A ticket is kept by the same match-list rule the run uses, given its hits and the record
        // count.
        const bool kept = MatchListMet(matchList, hits, static_cast<int>(reference.size()));
        ASSERT_EQ(decider.Decide(line), kept) << "ticket " << t;
    }
    const auto counted = decider.RecordsWithHitCounts();
    for (std::size_t i = 0; i < reference.size(); ++i)
        EXPECT_EQ(counted[i].HitCount, reference[i].HitCount)
            << "record " << i << ", tag " << reference[i].ConditionTag;
}

TEST(FilterDecider, DecidesAndCountsExactlyAsTheCatalogueOnRandomTickets) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ConditionContext context;
        // The match cycles over the rounds: round 0 gives 3, round 1 gives 4, round 2 gives 5,
        // round 3 gives 4.
        context.match = round % 3 == 2 ? 5 : 3 + round % 2;
        context.lastDrawnNumbers = RandomList(rng, 4, 0, 9);
        std::vector<TFilters_Structure> records;
        // Each tag from 0 to 57 gets one random record, and even rounds keep all positions within
        // the first four.
        for (int tag = 0; tag <= 57; ++tag) records.push_back(RandomRecord(rng, tag));
        if (round % 2 == 0) KeepPositionsInFirstFour(records);
        const std::vector<int> matchList = RandomMatchList(rng);
        // Some rounds fold the 32-bit ticket counts of the keys into their totals often.
        ExpectDecidedAsTheCatalogue(rng, records, matchList, context,
                                    round % 4 == 1 ? 7 : FilterDecider::kFoldTicketsEvery);
    }
}

// More records than one 64-bit word of hit bits per key holds.
TEST(FilterDecider, CountsHitsOfEveryRecordBeyondTheSixtyFourth) {
    std::mt19937 rng(7);
    // 150 records need three 64-bit words per key; tags run from 1 to 56 and then repeat.
    const ConditionContext context{9, 4, {1, 2, 3, 4}};
    std::vector<TFilters_Structure> records;
    for (int n = 0; n < 150; ++n) records.push_back(RandomRecord(rng, 1 + n % 56));
    KeepPositionsInFirstFour(records);
    ExpectDecidedAsTheCatalogue(rng, records, {MatchAny}, context);
}

// ---- A whole run against the ticket-by-ticket decision ----------------------------------------

// Every ticket's hits decided record by record through the catalogue's dispatch, and the
// records with their hit counts.
struct TicketByTicket {
    std::vector<std::vector<int>> tickets;
    std::vector<int> hits;
    std::vector<TFilters_Structure> records;
};
// Records come by value, so hit counts add up in this copy and the caller's stay as they were.
TicketByTicket DecideTicketByTicket(const std::string& bytes, std::vector<TFilters_Structure> records,
                                    const ConditionContext& context) {
    TicketByTicket decided;
    ScanTickets(bytes, [&](const TicketView& ticket) {
        decided.tickets.emplace_back(ticket.numbers.begin(), ticket.numbers.end());
        int hits = 0;
        for (auto& r : records)
            if (IsHit(EvaluateFilter(r, decided.tickets.back(), context), r.HoldRemove)) ++hits, ++r.HitCount;
        decided.hits.push_back(hits);
    });
    decided.records = std::move(records);
    return decided;
}

TEST_F(FilteringRun, DefaultFiltersOverALargeFileWriteWhatTicketByTicketDecisionsWrite) {
    const auto drawingLines = LoadLines(std::filesystem::path(TICKETS_TEST_DATA_DIR) / "NY_Win4_Midday.txt");
    const auto records = tickets_test::DefaultBaseRecords(drawingLines);
    ASSERT_EQ(records.size(), 36u);
    const ConditionContext context = tickets_test::Pick4ContextOf(drawingLines);
    // Every Pick 4 value, now and then with a bonus number or a number of a wider game.
    std::mt19937 rng(20240613);
    std::ostringstream file;
    TicketWriter fileWriter(file);
    for (int i = 0; i < 60000; ++i) {
        // i walks through its last four decimal digits, so each value 0000 to 9999 appears six
        // times in 60000 tickets.
        std::vector<int> numbers{i / 1000 % 10, i / 100 % 10, i / 10 % 10, i % 10};
        // One ticket in sixteen gets a bonus number from 0 to 39, and one in sixty-four has a
        // digit replaced by 10 to 39.
        if (rng() % 16 == 0) numbers.push_back(static_cast<int>(rng() % 40));
        if (rng() % 64 == 0) numbers[rng() % 4] = static_cast<int>(10 + rng() % 30);
        fileWriter.Write(numbers, rng() % 2 == 0);
    }
    fileWriter.Finish();
    const std::string before = file.str();
    // Hits do not depend on the condition, so the reference decisions are made once and reused for
    // all three conditions.
    const TicketByTicket decided = DecideTicketByTicket(before, records, context);

    // "30-35" keeps tickets hit by 30 to 35 of the 36 records.
    for (const char* condition : {"AND", "OR", "30-35"}) {
        SCOPED_TRACE(condition);
        const std::vector<int> matchList = ParseLogicalCondition(condition);
        std::ostringstream expected;
        TicketWriter writer(expected);
        std::int64_t filteredOut = 0;
        for (std::size_t t = 0; t < decided.tickets.size(); ++t) {
            const bool kept = MatchListMet(matchList, decided.hits[t], static_cast<int>(records.size()));
            writer.Write(decided.tickets[t], kept);
            filteredOut += !kept;
        }
        writer.Finish();

        Write(tickets_, before);
        const auto result = RunFiltering(tickets_, records, matchList, context, abort_);
        // EXPECT_TRUE on the comparison keeps a mismatch from printing both large files.
        EXPECT_TRUE(Read(tickets_) == expected.str()) << "the ticket file differs";
        EXPECT_EQ(result.report, BuildFilterReport(decided.records, static_cast<std::int64_t>(decided.tickets.size()),
                                                   filteredOut));
    }
}

}  // namespace
