/*
 * Tests the ticket generators: the position product with its repetition-class filter, pool
 * combinations, the sum-file builder and the bonus step. It also tests the 64-bit saturating
 * counts behind their size estimates and disk-space checks. The long-writer tests run each writer
 * with a progress callback, faked free space or a file size limit. Each writer must refuse before
 * writing when space is short, and stop at once on cancel or on a failed write. After any failure
 * the old ticket file must be intact and no other file left in the folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "available_space.h"
#include "core/common/disk_space.h"
#include "core/common/exception.h"
#include "core/common/work_progress.h"
#include "core/generation/bonus_numbers.h"
#include "core/generation/combinations.h"
#include "core/generation/generators.h"
#include "core/generation/sum_page.h"
#include "file_size_limit.h"
#include "tickets_test_support.h"

namespace {

using namespace tickets_test;
using GeneratorsTest = TicketFolder;

// Matches a call that throws Exception with exactly `message`.
auto Throws(const std::string& message) {
    return ::testing::ThrowsMessage<Exception>(::testing::StrEq(message));
}

// Sum source files come from the dist folder two levels above the test data folder.
const fs::path kDist = fs::path(TICKETS_TEST_DATA_DIR).parent_path().parent_path() / "dist";

ValueList Texts(std::initializer_list<int> values) {
    ValueList texts;
    for (const int v : values) texts.push_back(std::to_string(v));
    return texts;
}

// Inclusive at both ends: Range(0, 99) gives 100 values.
ValueList Range(int first, int last) {
    ValueList texts;
    for (int v = first; v <= last; ++v) texts.push_back(std::to_string(v));
    return texts;
}

// `count` tickets "<i>k<a>k<b>ktw" for i from 0, with the page marks.
std::string NumberedTickets(int count, const std::string& tail) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += std::to_string(i) + "k" + tail + "tw";
        // A page mark follows every hundredth ticket.
        if ((i + 1) % 100 == 0) bytes += 'p';
    }
    // A closing mark is added only for a partial last page. So 100 tickets end in one mark, and
    // 101 tickets end in two: one after ticket 100 and one after 101.
    if (count % 100 != 0) bytes += 'p';
    return bytes;
}

// A named generator call bound to its inputs, plus the exact bytes it must leave in the ticket
// file.
struct GeneratorCase {
    const char* name;
    std::function<void(const fs::path&)> run;
    std::string expected;
};

std::function<void(const fs::path&)> ByPosition(int digits, ValueList l1, ValueList l2, ValueList l3,
                                                ValueList l4, int structure) {
    // The lists are captured by value, so the call stays valid after the case table is built.
    return [=](const fs::path& file) { BuildTicketsByPosition(digits, l1, l2, l3, l4, file, structure); };
}

std::function<void(const fs::path&)> FromPool(int digits, ValueList pool) {
    return [=](const fs::path& file) { BuildTicketsFromPool(digits, pool, file); };
}

TEST_F(GeneratorsTest, WritesTheExactBytesOfEachExample) {
    const std::string old = "9k9k9ktwp";
    // The structure class keeps only tickets whose most repeated value occurs that often, and an
    // unknown class such as 9 keeps all. A product with an empty list writes an empty file. A pool
    // smaller than the pick leaves the old file as it was. Pool selections keep pool order, giving
    // C(4,3) = 4 tickets.
    const GeneratorCase cases[] = {
        {"Pick 3 product, all", ByPosition(3, Texts({1, 2}), Texts({3}), Texts({4, 5}), {}, kStructureAll),
         "1k3k4ktw1k3k5ktw2k3k4ktw2k3k5ktwp"},
        {"Pick 3 double", ByPosition(3, Texts({1}), Texts({1}), Texts({1, 2}), {}, kStructureDouble),
         "1k1k2ktwp"},
        {"Pick 3 triple", ByPosition(3, Texts({1}), Texts({1}), Texts({1, 2}), {}, kStructureTriple),
         "1k1k1ktwp"},
        {"Pick 3 single keeps none",
         ByPosition(3, Texts({1}), Texts({1}), Texts({1, 2}), {}, kStructureSingle), ""},
        {"Pick 3 quadruple keeps none",
         ByPosition(3, Texts({1}), Texts({2}), Texts({3}), {}, kStructureQuadruple), ""},
        {"Pick 3 ignores list 4", ByPosition(3, Texts({4}), Texts({0}), Texts({7}), {}, kStructureAll),
         "4k0k7ktwp"},
        {"Pick 4 two pairs and one pair are double",
         ByPosition(4, Texts({1}), Texts({1}), Texts({2}), Texts({2, 3, 1}), kStructureDouble),
         "1k1k2k2ktw1k1k2k3ktwp"},
        {"Pick 4 triple", ByPosition(4, Texts({1}), Texts({1}), Texts({1}), Texts({2, 1}), kStructureTriple),
         "1k1k1k2ktwp"},
        {"Pick 4 single", ByPosition(4, Texts({1}), Texts({2}), Texts({3}), Texts({4, 3}), kStructureSingle),
         "1k2k3k4ktwp"},
        {"Pick 4 quadruple",
         ByPosition(4, Texts({7, 8}), Texts({7}), Texts({7}), Texts({7}), kStructureQuadruple),
         "7k7k7k7ktwp"},
        {"Class out of range keeps all", ByPosition(3, Texts({1}), Texts({1}), Texts({1}), {}, 9),
         "1k1k1ktwp"},
        {"Empty list writes an empty file", ByPosition(3, Texts({1}), {}, Texts({2}), {}, kStructureAll), ""},
        {"Repeated value repeats tickets",
         ByPosition(3, Texts({3, 3}), Texts({1}), Texts({2}), {}, kStructureAll), "3k1k2ktw3k1k2ktwp"},
        {"100 tickets end with one mark",
         ByPosition(3, Range(0, 99), Texts({1}), Texts({2}), {}, kStructureAll),
         NumberedTickets(100, "1k2k")},
        {"101 tickets end with two marks",
         ByPosition(3, Range(0, 100), Texts({1}), Texts({2}), {}, kStructureAll),
         NumberedTickets(101, "1k2k")},
        {"Pool keeps pool order", FromPool(3, Texts({3, 1, 2})), "3k1k2ktwp"},
        {"Pool of four for Pick 3", FromPool(3, Texts({5, 1, 3, 2})), "5k1k3ktw5k1k2ktw5k3k2ktw1k3k2ktwp"},
        {"Pool too small leaves the file", FromPool(3, Texts({1, 2})), old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a one-ticket old file, so both a rewrite and an untouched file
        // show in the bytes.
        Write(tickets_, old);
        c.run(tickets_);
        EXPECT_EQ(Read(tickets_), c.expected);
        EXPECT_EQ(FolderEntries(), std::set<std::string>{"Tickets.Txt"});
    }
}

TEST(GeneratorsStructure, ClassIsHowOftenTheMostRepeatedValueOccurs) {
    // Two pairs, as in {1, 1, 2, 2}, count as double, the same as a single pair.
    const std::pair<std::vector<int>, int> cases[] = {
        {{1, 2, 3}, kStructureSingle},    {{1, 2, 1}, kStructureDouble},
        {{5, 5, 5}, kStructureTriple},    {{1, 2, 3, 4}, kStructureSingle},
        {{1, 1, 2, 2}, kStructureDouble}, {{1, 1, 2, 3}, kStructureDouble},
        {{1, 1, 1, 2}, kStructureTriple}, {{7, 7, 7, 7}, kStructureQuadruple},
    };
    for (const auto& [ticket, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(ticket));
        EXPECT_EQ(StructureClassOf(ticket), expected);
    }
}

TEST(GeneratorsCounts, CountsAreExactOrSayTheyLeaveThe64BitRange) {
    EXPECT_EQ(CountPositionProduct(3, Texts({1, 2}), Texts({3}), Texts({4, 5}), {}), 4u);
    // With pick 4 an empty list 4 gives 0, and an unsupported pick of 5 also gives 0.
    EXPECT_EQ(CountPositionProduct(4, Texts({1, 2}), Texts({3}), Texts({4, 5}), {}), 0u);
    EXPECT_EQ(CountPositionProduct(5, Texts({1}), Texts({1}), Texts({1}), Texts({1})), 0u);
    const ValueList longPick = Range(0, 99999);
    // 100000^3 = 10^15 still fits in 64 bits exactly.
    EXPECT_EQ(CountPositionProduct(3, longPick, longPick, longPick, {}), 1000000000000000u);
    EXPECT_GT(CountPositionProduct(3, longPick, longPick, Texts({1}), {}), kTicketsAskLimit);
    // 100000^4 = 10^20 once wrapped to 7766279631452241920.
    const SaturatingCount fourLongPicks = CountPositionProduct(4, longPick, longPick, longPick, longPick);
    EXPECT_TRUE(fourLongPicks.beyond64Bits());
    EXPECT_EQ(CountText(fourLongPicks), "more than 18446744073709551615");
    EXPECT_EQ(CountPositionProduct(4, longPick, longPick, longPick, {}), 0u) << "nothing times a huge count";

    // C(10,3) = 120 and C(10,4) = 210; a pool of 2 cannot form a Pick 3.
    EXPECT_EQ(CountPoolCombinations(3, 10), 120u);
    EXPECT_EQ(CountPoolCombinations(4, 10), 210u);
    EXPECT_EQ(CountPoolCombinations(3, 2), 0u);

    // Combination mode multiplies tickets by C(list, count), so 150 × C(3,2) = 450. Random mode
    // keeps the ticket count.
    EXPECT_EQ(CountBonusTickets(150, 3, 2, BonusMode::Combination), 450u);
    EXPECT_EQ(CountBonusTickets(150, 3, 2, BonusMode::Random), 150u);
    // 10000 × C(30,10) = 10000 × 30045015 = 300450150000.
    EXPECT_EQ(CountBonusTickets(10000, 30, 10, BonusMode::Combination), 300450150000u);
    EXPECT_TRUE(CountBonusTickets(100000000, 100, 14, BonusMode::Combination).beyond64Bits());
    EXPECT_EQ(CountCombinations(30, 10), 30045015u);
    // Exact up to the last 64-bit value, where a plain product of the steps would overflow first.
    EXPECT_EQ(CountCombinations(67, 33), 14226520737620288370u);
    EXPECT_EQ(CountCombinations(100000, 14), SaturatingCount::Beyond64Bits());
    // C(67,33) still fits, but C(68,34) no longer does and prints as "more than" the largest
    // value.
    EXPECT_TRUE(CountCombinations(68, 34).beyond64Bits());
    EXPECT_EQ(CountText(CountCombinations(68, 34)), "more than 18446744073709551615");
}

TEST(GeneratorsCounts, SumsAndProductsHoldBeyondTheRange) {
    // kLargest is 2^64 − 1. Adding 1 to it, or 2^32 × 2^32, passes the range, while 2^31 × 2^32 =
    // 2^63 stays exact. Beyond64Bits compares above kLargest, yet times 0 gives 0. GroupsOf rounds
    // up: 250 in groups of 100 is 3, and 200 is 2.
    const SaturatingCount largest = SaturatingCount::kLargest;
    EXPECT_EQ(CountText(largest), "18446744073709551615");
    EXPECT_FALSE(largest.beyond64Bits());
    EXPECT_TRUE((largest + 1).beyond64Bits());
    EXPECT_TRUE((SaturatingCount(1ull << 32) * (1ull << 32)).beyond64Bits());
    EXPECT_EQ(SaturatingCount(1ull << 31) * (1ull << 32), 1ull << 63);
    EXPECT_GT(SaturatingCount::Beyond64Bits(), largest);
    EXPECT_EQ(SaturatingCount::Beyond64Bits() * 0, 0u);
    EXPECT_EQ(SaturatingCount(250).GroupsOf(100), 3u);
    EXPECT_EQ(SaturatingCount(200).GroupsOf(100), 2u);
}

TEST_F(GeneratorsTest, FullPick4ProductAndTenDigitPoolFillWholePages) {
    const ValueList all = Range(0, 9);
    // 10^4 tickets fill exactly 100 pages of 100, the last ticket being 9 9 9 9.
    EXPECT_EQ(BuildTicketsByPosition(4, all, all, all, all, tickets_, kStructureAll), 10000);
    EXPECT_EQ(CountTicketLines(tickets_), 10000);
    EXPECT_EQ(CountTicketPages(tickets_), 100);
    EXPECT_EQ(LoadTicketPage(tickets_, 100).back(), (TicketRow{10000, "9 9 9 9", " "}));

    // C(10,4) = 210 pool tickets need 3 pages, and the last selection in pool order is 6 7 8 9.
    EXPECT_EQ(BuildTicketsFromPool(4, all, tickets_), 210);
    EXPECT_EQ(CountTicketPages(tickets_), 3);
    EXPECT_EQ(LoadTicketPage(tickets_, 3).back(), (TicketRow{210, "6 7 8 9", " "}));
}

TEST_F(GeneratorsTest, SumLinesFollowTheSourceFileOrder) {
    const fs::path pick3 = SumSourceFile(kDist, 3);
    // Tickets follow the line order of the source file, not the order of the requested sums, so 0
    // 0 0 comes before 9 9 9.
    EXPECT_EQ(BuildTicketsFromSums(pick3, {27, 0}, tickets_), 2);
    EXPECT_EQ(Read(tickets_), "0k0k0ktw9k9k9ktwp");
    EXPECT_EQ(BuildTicketsFromSums(pick3, {1}, tickets_), 3);
    EXPECT_EQ(Read(tickets_), "0k0k1ktw0k1k0ktw1k0k0ktwp");
    EXPECT_EQ(BuildTicketsFromSums(SumSourceFile(kDist, 4), {36}, tickets_), 1);
    EXPECT_EQ(Read(tickets_), "9k9k9k9ktwp");
    // An empty sum list still rewrites the file, now empty, and returns 0.
    EXPECT_EQ(BuildTicketsFromSums(pick3, {}, tickets_), 0);
    EXPECT_EQ(Read(tickets_), "");
}

TEST_F(GeneratorsTest, BadSumSourceLeavesTheTicketFile) {
    Write(tickets_, "1k2k3ktwp");
    const fs::path missing = dir_ / "Data" / "1000.Txt";
    // A missing source is named in the message, and a line with a non-number also throws. Neither
    // case touches the ticket file.
    EXPECT_THAT([&] { BuildTicketsFromSums(missing, {6}, tickets_); },
                Throws("Cannot open file " + missing.string()));
    const fs::path bad = dir_ / "bad.Txt";
    Write(bad, "1 2 3\r\n1 x 3\r\n");
    EXPECT_THROW(BuildTicketsFromSums(bad, {6}, tickets_), Exception);
    EXPECT_EQ(Read(tickets_), "1k2k3ktwp");
}

TEST_F(GeneratorsTest, UnwritableFolderIsReportedAndTheOldFileKept) {
    const std::string old = "1k2k3ktw4k5k6kywp";
    const fs::path sums = dir_ / "sums.Txt";
    Write(sums, "1 2 3\r\n");
    const ValueList all = Range(0, 9);
    std::mt19937 rng(7);
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"by position", [&] { BuildTicketsByPosition(3, all, all, all, {}, tickets_, kStructureAll); }},
        {"from pool", [&] { BuildTicketsFromPool(3, all, tickets_); }},
        {"from sums", [&] { BuildTicketsFromSums(sums, {6}, tickets_); }},
        {"bonus",
         [&] {
             AddBonusNumbers(tickets_, {1, 2}, 1, BonusMode::Combination, rng);
         }},
    };
    for (const auto& [name, run] : writers) {
        SCOPED_TRACE(name);
        Write(tickets_, old);
        {
            // Writes into the folder are refused only inside this block, so the file is read back
            // afterwards with writes allowed again.
            WritesRefused refused(dir_);
            EXPECT_THAT(run, Throws("Cannot write file " + tickets_.string()));
        }
        EXPECT_EQ(Read(tickets_), old);
        // The sum source stays, and no further file may be left by the failed writer.
        EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt", "sums.Txt"}));
    }
}


// While alive, no file grows past `bytes`: the disk is full there.
class DiskFullAfter {
public:
    // SIGXFSZ is ignored, so passing the file size limit makes the write fail with an error
    // instead of ending the process. The destructor restores the earlier handler.
    explicit DiskFullAfter(rlim_t bytes) : limit_(bytes), previous_(::signal(SIGXFSZ, SIG_IGN)) {}
    ~DiskFullAfter() { ::signal(SIGXFSZ, previous_); }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    FileSizeLimit limit_;
    sighandler_t previous_;
};

// The long writers of the generation page and the bonus numbers, each run on a file of 100
// tickets and writing about 10,000.
class LongWritersTest : public TicketFolder {
protected:
    // planned is the total each writer reports to progress. That is 10^4 for the product, C(40,3)
    // = 9880 for the pool, 10^4 for every Pick 4 sum, and 100 × C(15,2) = 10500 for the bonus
    // step.
    struct Writer {
        const char* name;
        std::function<void(const WorkProgress&)> run;
        std::uint64_t planned;  // tickets
    };
    std::vector<Writer> Writers() {
        return {
            {"by position",
             [this](const WorkProgress& p) {
                 BuildTicketsByPosition(4, all_, all_, all_, all_, tickets_, 0, p);
             },
             10000},
            {"from pool",
             [this](const WorkProgress& p) { BuildTicketsFromPool(3, Range(1, 40), tickets_, p); }, 9880},
            {"from sums",
             [this](const WorkProgress& p) {
                 BuildTicketsFromSums(SumSourceFile(kDist, 4), sums_, tickets_, p);
             },
             10000},
            {"bonus",
             [this](const WorkProgress& p) {
                 std::mt19937 rng(1);
                 AddBonusNumbers(tickets_, bonus_, 2, BonusMode::Combination, rng, p);
             },
             10500},
        };
    }
    // The file each writer starts from.
    const std::string old_ = TicketFileOf(100);
    const ValueList all_ = Range(0, 9);
    const std::vector<int> bonus_ = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Every sum a Pick 4 ticket can have, 0 to 36, so the sum writer uses every line of the source
    // file.
    std::vector<int> sums_ = [] {
        std::vector<int> sums;
        for (int sum = 0; sum <= 36; ++sum) sums.push_back(sum);
        return sums;
    }();
};

TEST_F(LongWritersTest, RunThatWouldNotFitIsRefusedBeforeItStarts) {
    for (const auto& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        Write(tickets_, old_);
        // An unhindered run first measures the size of the file each writer really produces.
        writer.run({});
        const std::uintmax_t size = fs::file_size(tickets_);
        Write(tickets_, old_);
        const auto entries = FolderEntries();
        {
            // One byte short of the file the run writes.
            AvailableSpace space(size - 1);
            // The refusal starts with the ticket path and names the folder whose free space was
            // checked. The old file and the folder must be unchanged.
            const std::string message = MessageOf([&] { writer.run({}); });
            EXPECT_THAT(message,
                        ::testing::StartsWith("Not enough disk space to write " + tickets_.string()));
            EXPECT_THAT(message, ::testing::HasSubstr(" are free in " + dir_.string() + "."));
            EXPECT_EQ(Read(tickets_), old_);
            EXPECT_EQ(FolderEntries(), entries);
        }
        {
            // The estimate is close: a tenth more room than the file takes is enough.
            AvailableSpace space(size + size / 10);
            EXPECT_NO_THROW(writer.run({}));
            EXPECT_EQ(fs::file_size(tickets_), size);
        }
    }
}

TEST(DiskSpace, RefusalNamesTheFileItsFolderAndBothSizes) {
    const fs::path file = fs::path("/data/lottery") / "Tickets.Txt";
    AvailableSpace space(2097152);
    EXPECT_NO_THROW(RequireDiskSpace(file, 2097152));
    // 3 × 1048576 + 5 = 3,145,733 bytes. Sizes print with thousands separators and in MB to one
    // decimal.
    EXPECT_EQ(
        MessageOf([&] { RequireDiskSpace(file, 3 * 1048576 + 5); }),
        "Not enough disk space to write /data/lottery/Tickets.Txt: it needs up to 3,145,733 bytes (3.0 MB), "
        "but only 2,097,152 bytes (2.0 MB) are free in /data/lottery. Nothing has been written.");
    // A need beyond 64 bits prints as "more than" the largest value, without the MB part.
    EXPECT_EQ(MessageOf([&] { RequireDiskSpace(file, SaturatingCount::Beyond64Bits()); }),
              "Not enough disk space to write /data/lottery/Tickets.Txt: it needs up to more than "
              "18446744073709551615 bytes, but only 2,097,152 bytes (2.0 MB) are free in /data/lottery. "
              "Nothing has been written.");
}

TEST_F(LongWritersTest, CancelLeavesTheOldFileAndNoWorkFile) {
    for (const auto& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        Write(tickets_, old_);
        const auto entries = FolderEntries();
        std::vector<std::pair<std::uint64_t, std::uint64_t>> heard;
        // Goes on at the first report and cancels at the second.
        const WorkProgress progress = [&](std::uint64_t done, std::uint64_t total) {
            heard.emplace_back(done, total);
            return heard.size() < 2;
        };
        EXPECT_THROW(writer.run(progress), WorkCancelled);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_LT(heard[0].first, heard[1].first);
        EXPECT_EQ(heard[1].second, writer.planned);
        EXPECT_EQ(Read(tickets_), old_);
        EXPECT_EQ(FolderEntries(), entries);
    }
}

// The position product that once ran until the disk was full: 10^11 tickets. It goes on while
// the disk has room, and can still be cancelled.
TEST_F(LongWritersTest, RunawayProductIsCancelledAndItsWorkFileRemoved) {
    Write(tickets_, old_);
    const ValueList thousand = Range(0, 999);
    // Free space is faked at the largest count so the 10^11 estimate passes the space check and
    // the run starts.
    AvailableSpace space(SaturatingCount::kLargest);
    int reports = 0;
    // 1000 × 1000 × 1000 × 100 = 10^11 tickets. The callback returns false on its 50th report,
    // which cancels the run.
    EXPECT_THROW(BuildTicketsByPosition(4, thousand, thousand, thousand, Range(0, 99), tickets_, 0,
                                        [&](std::uint64_t, std::uint64_t total) {
                                            EXPECT_EQ(total, 100000000000u);
                                            return ++reports < 50;
                                        }),
                 WorkCancelled);
    EXPECT_EQ(Read(tickets_), old_);
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"Tickets.Txt"});
}

// A disk that fills during the run stops it where the write failed, not at the end of a run of
// 10^8 tickets; the old file stays and the work file goes.
TEST_F(LongWritersTest, FullDiskStopsTheRunAtOnce) {
    // 1000 × 1000 × 100 = 10^8 product tickets. For the bonus step, C(1000,2) = 499500 copies of
    // each of the 100 old tickets.
    const ValueList thousand = Range(0, 999);
    std::mt19937 rng(1);
    const std::pair<const char*, std::function<void(const WorkProgress&)>> runs[] = {
        {"by position",
         [&](const WorkProgress& p) {
             BuildTicketsByPosition(3, thousand, thousand, Range(0, 99), {}, tickets_, 0, p);
         }},
        {"bonus",
         [&](const WorkProgress& p) {
             AddBonusNumbers(tickets_, std::vector<int>(1000, 7), 2, BonusMode::Combination, rng, p);
         }},
    };
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        Write(tickets_, old_);
        int reports = 0;
        std::string message;
        {
            // Files may grow to 1 MiB (1 << 20 bytes) only. The callback always goes on, so only
            // the failed write can stop the run.
            DiskFullAfter full(1 << 20);
            message = MessageOf([&] { run([&](std::uint64_t, std::uint64_t) { return ++reports > 0; }); });
        }
        EXPECT_EQ(message, "Cannot write file " + tickets_.string());
        EXPECT_LT(reports, 100) << "tickets went on being made after the disk was full";
        EXPECT_EQ(Read(tickets_), old_);
        EXPECT_EQ(FolderEntries(), std::set<std::string>{"Tickets.Txt"});
    }
}

}  // namespace
