/*
 * Tests the ticket file layer: the scanner that turns bytes into tickets, the writer that produces
 * them, page counting and loading, reads of a file changed underneath, and the rewrite that
 * replaces the file through a work file. ReadByTheRule spells out the reading rule one byte at a
 * time. Random inputs fed to TicketScanner in pieces must match that rule, so a ticket or number
 * split across a block boundary reads as if it were whole. File tests build files with
 * TicketFileOf in a TicketFolder and check counts, row IDs and text, thrown messages, permission
 * bits and that no work file is left in the folder.
 */
#include "core/tickets/ticket_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <sstream>
#include <utility>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/tickets/ticket_commands.h"
#include "tickets_test_support.h"
#include "work_files.h"

namespace {

using namespace tickets_test;
using namespace std::literals;
using TicketFileTest = TicketFolder;

std::vector<std::vector<int>> NumbersOf(std::string_view bytes) {
    std::vector<std::vector<int>> tickets;
    // Only the numbers are kept; the kept mark is checked by other tests.
    ScanTickets(bytes,
                [&](const TicketView& t) { tickets.emplace_back(t.numbers.begin(), t.numbers.end()); });
    return tickets;
}

struct ReadingCase {
    std::string_view bytes;
    std::vector<std::vector<int>> tickets;
};

const std::vector<ReadingCase>& ReadingCases() {
    // "a5k5ak" gives {0, 5}: a stray byte before any digit makes the following digits count for
    // nothing, yet the separator still ends a number worth 0. "1234567890123" stops growing after
    // nine digits, at 123456789.
    static const std::vector<ReadingCase> cases = {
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
        {"100k7k38ktw", {{100, 7, 38}}},      // bonus numbers of three characters
        {"1k2k3", {}},
    };
    return cases;
}

TEST(TicketFileReading, NumbersEndAtSeparatorsAndReadTheirLeadingDigits) {
    for (const auto& c : ReadingCases()) EXPECT_EQ(NumbersOf(c.bytes), c.tickets) << c.bytes;
}

// The file arrives in blocks: a number cut by a block end reads as if it were whole.
TEST(TicketFileReading, EveryCutIntoTwoPiecesReadsTheSame) {
    for (const auto& c : ReadingCases()) {
        // Cuts run from 0 to the full size, so an empty first or last piece is tried too.
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            SCOPED_TRACE(std::string(c.bytes.substr(0, cut)) + "|" + std::string(c.bytes.substr(cut)));
            std::vector<std::vector<int>> tickets;
            auto collect = [&](const TicketView& t) {
                tickets.emplace_back(t.numbers.begin(), t.numbers.end());
            };
            // One scanner keeps its partial number and ticket across Feed calls, which is what
            // lets a cut fall anywhere.
            TicketScanner scanner;
            scanner.Feed(c.bytes.substr(0, cut), collect);
            scanner.Feed(c.bytes.substr(cut), collect);
            EXPECT_EQ(tickets, c.tickets);
        }
    }
}

TEST(TicketFileReading, TheLastStatusLetterOfATicketCounts) {
    std::vector<bool> kept;
    // The last t or y before each w decides: "4kytw" is kept. "5kw" has no letter and stays kept
    // by default.
    ScanTickets("1ktw2kyw3kywp4kytwp5kw", [&](const TicketView& t) { kept.push_back(t.kept); });
    EXPECT_EQ(kept, (std::vector<bool>{true, false, false, true, true}));
}

struct ReadTicket {
    std::vector<int> numbers;
    // A ticket with no t or y before its w counts as kept.
    bool kept = true;
    bool operator==(const ReadTicket&) const = default;
};

// The reading rule byte by byte, as plainly as it can be written.
std::vector<ReadTicket> ReadByTheRule(std::string_view bytes) {
    std::vector<ReadTicket> tickets;
    ReadTicket ticket;
    // PastDigits means a stray byte was seen since the last separator, so further digits are
    // ignored until the number ends.
    enum { Empty, Digits, PastDigits } state = Empty;
    int value = 0;
    auto endNumber = [&] {
        if (state != Empty) ticket.numbers.push_back(value);
        state = Empty;
        value = 0;
    };
    for (const char c : bytes) {
        if (c >= '0' && c <= '9') {
            if (state == PastDigits) continue;
            state = Digits;
            // The cap stops growth once the value reaches nine digits, so no text can overflow an
            // int.
            if (value < 100000000) value = value * 10 + (c - '0');
        } else if (c == 'k' || c == ' ' || c == '\r') {
            // Each separator ends the number in progress; a run of separators adds nothing,
            // because the state is then Empty.
            endNumber();
        } else if (c == 't' || c == 'y') {
            // A later status letter overwrites an earlier one within the same ticket.
            ticket.kept = c == 't';
        } else if (c == 'w') {
            // w ends the ticket without ending the number in progress, so digits with no separator
            // before w are dropped.
            tickets.push_back(ticket);
            ticket = {};
            state = Empty;
            value = 0;
        } else if (c != 'p' && c != '\n' && c != '\0') {
            state = PastDigits;
        }
    }
    return tickets;
}

// Mostly well formed tickets with stray bytes among them, fed in pieces cut at random points.
TEST(TicketFileReading, RandomBytesInRandomPiecesReadAsTheRuleSays) {
    // The fixed seed makes every round reproducible.
    std::mt19937 rng(7);
    const std::string_view stray("0123456789ktywp \r\n\0a"sv);
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        while (bytes.size() < 400) {
            if (rng() % 8 == 0) {
                bytes += stray[rng() % stray.size()];
                continue;
            }
            // About one ticket in forty gets 33 to 35 numbers; the rest get 0 to 7.
            const auto count = rng() % 40 == 0 ? 33 + rng() % 3 : rng() % 8;
            for (std::size_t n = 0; n < count; ++n)
                bytes += std::to_string(rng() % (rng() % 2 ? 10 : 1000)) + "k";
            bytes += rng() % 2 ? "tw" : "yw";
        }
        // The two ends plus three random cuts make four pieces, some possibly empty.
        std::vector<std::size_t> cuts{0, bytes.size()};
        for (int n = 0; n < 3; ++n) cuts.push_back(rng() % (bytes.size() + 1));
        std::sort(cuts.begin(), cuts.end());
        SCOPED_TRACE(bytes);
        std::vector<ReadTicket> tickets;
        auto collect = [&](const TicketView& t) {
            tickets.push_back({{t.numbers.begin(), t.numbers.end()}, t.kept});
        };
        TicketScanner scanner;
        for (std::size_t n = 1; n < cuts.size(); ++n)
            scanner.Feed(std::string_view(bytes).substr(cuts[n - 1], cuts[n] - cuts[n - 1]), collect);
        ASSERT_EQ(tickets, ReadByTheRule(bytes));
    }
}

// Pick files repeat one ticket shape, which the reader tries first: runs of one shape, broken
// now and then by another length, a wide number, a leading zero or a stray byte, read as the
// rule says, each with the digit index of its numbers.
TEST(TicketFileReading, RunsOfOneShapeBrokenNowAndThenReadAsTheRuleSays) {
    std::mt19937 rng(11);
    // Each break changes a ticket's shape: a two-digit number, a padded digit or an extra run of
    // eight numbers.
    const std::vector<std::string> breaks{"12k", "05k", "1k2k3k4k5k6k7k8k"};
    const std::string_view stray("ktywp \r\n\0x:/"sv);
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        // The shape holds for runs of tickets and changes in about one ticket in 25.
        std::size_t count = rng() % 9;
        while (bytes.size() < 600) {
            if (rng() % 25 == 0) count = rng() % 9;
            for (std::size_t n = 0; n < count; ++n) {
                if (rng() % 40 == 0) bytes += breaks[rng() % breaks.size()];
                bytes += rng() % 40 == 0 ? stray[rng() % stray.size()] : static_cast<char>('0' + rng() % 10);
                bytes += rng() % 40 == 0 ? stray[rng() % stray.size()] : 'k';
            }
            bytes += rng() % 3 ? "tw" : "yw";
            if (rng() % 20 == 0) bytes += 'p';
        }
        SCOPED_TRACE(bytes);
        std::vector<ReadTicket> tickets;
        auto collect = [&](const TicketView& t) {
            tickets.push_back({{t.numbers.begin(), t.numbers.end()}, t.kept});
            // Every ticket must carry the same digit index that DigitListIndex gives for its
            // numbers, whatever path the reader took.
            EXPECT_EQ(t.digitIndex, DigitListIndex(t.numbers));
        };
        TicketScanner scanner;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t piece =
                std::min<std::size_t>(rng() % 2 ? 1 + rng() % 40 : 4096, bytes.size() - at);
            scanner.Feed(std::string_view(bytes).substr(at, piece), collect);
            at += piece;
        }
        ASSERT_EQ(tickets, ReadByTheRule(bytes));
        // The scanner's own count must match the tickets passed to the callback.
        EXPECT_EQ(scanner.tickets(), static_cast<std::int64_t>(tickets.size()));
    }
}

// Every index below the limit is one ticket of at most six digits and back.
TEST(TicketFileReading, DigitTicketIndexesNameEachShortDigitTicketOnce) {
    // Indexes run by length and then by digits: {} is 0, one digit takes 1-10, and two digits
    // start at 11. Lengths 0-4 take 1 + 10 + 100 + 1000 + 10000 = 11111 indexes, so {9, 9, 9, 9}
    // is 11110.
    const std::vector<std::pair<std::vector<int>, std::uint32_t>> cases{
        {{}, 0},
        {{0}, 1},
        {{9}, 10},
        {{0, 0}, 11},
        {{9, 9, 9, 9}, 11110},
        {{9, 9, 9, 9, 9, 9}, kDigitListIndexes - 1},
        {{1, 2, 3, 4, 5, 6, 7}, kNoDigitListIndex},
        {{1, 10}, kNoDigitListIndex},
        {{-1}, kNoDigitListIndex},
    };
    for (const auto& [numbers, index] : cases)
        EXPECT_EQ(DigitListIndex(numbers), index) << JoinNumbers(numbers);
    std::vector<int> numbers;
    // Each index converts to numbers and back to itself, so no two short digit tickets share an
    // index.
    for (std::uint32_t index = 0; index < kDigitListIndexes; ++index) {
        DigitListNumbers(index, numbers);
        ASSERT_EQ(DigitListIndex(numbers), index);
    }
}

TEST(TicketFileWriting, WritesTheFormatWithPageMarks) {
    std::ostringstream out;
    TicketWriter writer(out);
    writer.Write(std::vector<int>{1, 0, 7}, true);
    writer.Write(std::vector<int>{2, 2, 5}, false);
    writer.Write(std::vector<int>{}, true);
    writer.Write(std::vector<int>{9, 10, 99, 100, 999, 1000, 123456789, -5}, true);
    writer.Finish();
    // Numbers are written as plain decimals, negatives included, each followed by 'k'; Finish adds
    // the closing 'p'.
    EXPECT_EQ(out.str(), "1k0k7ktw2k2k5kywtw9k10k99k100k999k1000k123456789k-5ktwp");
}

TEST_F(TicketFileTest, MarksFollowEveryHundredthTicketAndTheLastPartialPage) {
    struct Case {
        int tickets;
        int pages;
        std::vector<int> ticketsBeforeEachMark;
    };
    // A page mark follows every hundredth ticket and the last partial page, and zero tickets give
    // zero bytes.
    const Case cases[] = {{0, 0, {}},           {1, 1, {1}},          {100, 1, {100}},
                          {101, 2, {100, 101}}, {200, 2, {100, 200}}, {250, 3, {100, 200, 250}}};
    for (const auto& c : cases) {
        const std::string bytes = TicketFileOf(c.tickets);
        Write(tickets_, bytes);
        EXPECT_EQ(CountTicketPages(tickets_), c.pages) << c.tickets;
        EXPECT_EQ(CountTicketLines(tickets_), c.tickets);
        std::vector<int> before;
        int ends = 0;
        // Counts the ticket ends before each page mark.
        for (char ch : bytes) {
            if (ch == 'w') ++ends;
            if (ch == 'p') before.push_back(ends);
        }
        EXPECT_EQ(before, c.ticketsBeforeEachMark) << c.tickets;
        EXPECT_EQ(bytes.empty(), c.tickets == 0);
    }
}

TEST_F(TicketFileTest, PagesHoldTheirOwnTicketsWithIdsOverTheWholeFile) {
    // Every seventh ticket of this file is unkept.
    Write(tickets_, TicketFileOf(250, 7));
    const auto page3 = LoadTicketPage(tickets_, 3);
    ASSERT_EQ(page3.size(), 50u);
    EXPECT_EQ(page3.front(), (TicketRow{201, "0 2 0 1", " "}));
    EXPECT_EQ(page3.back(), (TicketRow{250, "0 2 5 0", " "}));
    EXPECT_EQ(page3[2], (TicketRow{203, "0 2 0 3", "x"}));  // 203 = 7 * 29
    EXPECT_EQ(LoadTicketPage(tickets_, 1).size(), 100u);
    EXPECT_EQ(LoadTicketPage(tickets_, 2).front().ID, 101);
    // Page numbers start at 1, so page 0 is as empty as a page past the end.
    EXPECT_TRUE(LoadTicketPage(tickets_, 4).empty());
    EXPECT_TRUE(LoadTicketPage(tickets_, 0).empty());

    Write(tickets_, TicketFileOf(101));
    const auto page2 = LoadTicketPage(tickets_, 2);
    // The one ticket after a full first page forms page 2 with ID 101.
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0].ID, 101);
}

TEST_F(TicketFileTest, PageRowsShowNumbersWithoutLeadingZerosAndEmptyTickets) {
    Write(tickets_,
          "03k01k09k04k12ktw\n\0"
          "tw07kywp"s);
    // Padding is dropped, the empty ticket shows as "" and the unkept one shows as "x".
    EXPECT_EQ(LoadTicketPage(tickets_, 1),
              (std::vector<TicketRow>{{1, "3 1 9 4 12", " "}, {2, "", " "}, {3, "7", "x"}}));
}

TEST_F(TicketFileTest, MissingOrEmptyFileHasNothingAndUnreadableOneThrows) {
    // A missing file counts as empty for pages, lines and page loads.
    EXPECT_EQ(CountTicketPages(tickets_), 0);
    EXPECT_EQ(CountTicketLines(tickets_), 0);
    EXPECT_TRUE(LoadTicketPage(tickets_, 1).empty());
    // ForEachTicket, unlike those three, throws on a missing file.
    EXPECT_THROW(ForEachTicket(tickets_, "Read File Error!", [](const TicketView&) {}), Exception);
    Write(tickets_, "");
    EXPECT_EQ(CountTicketLines(tickets_), 0);
    EXPECT_TRUE(LoadTicketPage(tickets_, 1).empty());

    // A folder is no ticket file; each routine says so rather than reading it.
    const fs::path folder = dir_ / "folder";
    fs::create_directory(folder);
    const std::string notRegular = "'" + folder.string() + "' is not a regular file.";
    EXPECT_EQ(MessageOf([&] { CountTicketPages(folder); }), notRegular);
    EXPECT_EQ(MessageOf([&] { CountTicketLines(folder); }), notRegular);
    EXPECT_EQ(MessageOf([&] { LoadTicketPage(folder, 1); }), notRegular);
}

TEST_F(TicketFileTest, ALastPageWithoutItsMarkIsCountedAndReachable) {
    // Removing the last 'p' leaves 999 tickets, the final 99 of them with no closing mark.
    std::string bytes = TicketFileOf(999);
    ASSERT_EQ(bytes.back(), 'p');
    bytes.pop_back();  // cut short before its last mark
    Write(tickets_, bytes);
    // The unmarked tail still counts as page 10 and can be loaded.
    EXPECT_EQ(CountTicketPages(tickets_), 10);
    const auto last = LoadTicketPage(tickets_, 10);
    ASSERT_EQ(last.size(), 99u);
    EXPECT_EQ(last.back(), (TicketRow{999, "0 9 9 9", " "}));
}

TEST_F(TicketFileTest, RowIdsAndPageCountsGrowPastTheIntRange) {
    constexpr int kPage = 21474838;  // its first row is ticket 2,147,483,701
    // Each bare 'p' is a whole page, so page kPage starts at (kPage - 1) * 100 + 1 =
    // 2,147,483,701, which is past the int range.
    Write(tickets_, std::string(kPage - 1, 'p') + "1ktwp");
    EXPECT_EQ(CountTicketPages(tickets_), kPage);
    EXPECT_EQ(LoadTicketPage(tickets_, kPage), (std::vector<TicketRow>{{2147483701LL, "1", " "}}));
}

// The reader holds one block at a time: a file changed under it between two reads is an
// error, never a crash.
class ChangedWhileRead : public TicketFolder {
protected:
    void SetUp() override {
        const std::string bytes = TicketFileOf(100000);
        // More than two blocks, so the change lands after the first read and before the reader is
        // done.
        ASSERT_GT(bytes.size(), 2 * kFileBlockSize);
        Write(tickets_, bytes);
        // An old stamp, so that a rewrite within the clock's granularity still shows.
        fs::last_write_time(tickets_, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Clears the hook so it cannot fire in any later test.
    void TearDown() override { SetAfterBlockReadHook({}); }
};

TEST_F(ChangedWhileRead, TruncatedOrRewrittenFileThrowsNamingIt) {
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"truncated", [&] { fs::resize_file(tickets_, 1000); }},
        {"rewritten in place", [&] { Write(tickets_, TicketFileOf(100000, 3)); }},
    };
    struct Reader {
        std::string name;
        std::function<void()> read;
    };
    const Reader readers[] = {
        {"tickets", [&] { ForEachTicket(tickets_, "Read File Error!", [](const TicketView&) {}); }},
        {"lines", [&] { CountTicketLines(tickets_); }},
        {"pages", [&] { CountTicketPages(tickets_); }},
        {"last page", [&] { LoadTicketPage(tickets_, 1000); }},
        {"rewrite", [&] { SortNumbersInLines(tickets_); }},
    };
    const std::string expected =
        "The file " + tickets_.string() + " was changed by another program while it was read.";
    for (const auto& change : changes) {
        for (const auto& reader : readers) {
            SCOPED_TRACE(change.name + ", " + reader.name);
            // Each pair gets a fresh file, because the change before it altered the file.
            SetUp();
            bool changed = false;
            SetAfterBlockReadHook([&](const fs::path&) {
                // std::exchange lets the change apply only after the first block, not after each
                // block.
                if (!std::exchange(changed, true)) change.apply();
            });
            // Every reader, including the rewrite, must throw the same message naming the file.
            EXPECT_EQ(MessageOf(reader.read), expected);
            SetAfterBlockReadHook({});
            // A rewrite stopped this way must leave no work file.
            EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt"}));
        }
    }
}

TEST_F(TicketFileTest, FailedRewriteLeavesTheFileAndFolderAsTheyWere) {
    const std::string before = TicketFileOf(30);
    Write(tickets_, before);
    const auto entries = FolderEntries();
    int seen = 0;
    try {
        RewriteTicketFile(tickets_, "Rewrite failed", [&](const TicketView& ticket, TicketWriter& writer) {
            writer.Write(ticket.numbers, ticket.kept);
            // Throwing partway through the callback must cancel the rewrite and pass the same
            // exception on.
            if (++seen == 20) throw Exception("Rewrite failed");
        });
        // Reached only if the rewrite swallowed the exception.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Rewrite failed");
    }
    EXPECT_EQ(Read(tickets_), before);
    EXPECT_EQ(FolderEntries(), entries);
}

TEST_F(TicketFileTest, RewriteReplacesTheFileWithWhatWasWritten) {
    Write(tickets_, TicketFileOf(150, 2));
    // With every second ticket unkept, 75 of the 150 are kept; the returned count is the number
    // written.
    const int written =
        RewriteTicketFile(tickets_, "Read File Error!", [](const TicketView& t, TicketWriter& w) {
            if (t.kept) w.Write(t.numbers, true);
        });
    EXPECT_EQ(written, 75);
    EXPECT_EQ(CountTicketLines(tickets_), 75);
    EXPECT_EQ(CountTicketPages(tickets_), 1);
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt"}));
}

TEST_F(TicketFileTest, RewriteKeepsThePermissionBitsOfTheOldFile) {
    // A read-only mode is included: the rewrite replaces the file and must give the new one the
    // old bits.
    for (const auto mode : {fs::perms(0444), fs::perms(0640), fs::perms(0604)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Write(tickets_, "1ktw2kywp");
        fs::permissions(tickets_, mode);
        DeleteMarkedLines(tickets_);
        EXPECT_EQ(Read(tickets_), "1ktwp");
        EXPECT_EQ(fs::status(tickets_).permissions(), mode);
        // Makes the file writable again so the next Write and the folder clean-up can succeed.
        fs::permissions(tickets_, fs::perms::owner_all);
    }
}

// A rewrite killed before its rename leaves no work file in sight; the clean-up removes the work
// files that no live writer holds, and nothing else.
TEST_F(TicketFileTest, KilledRewriteLeavesNoWorkFileAndCleanUpRemovesOnlyStaleOnes) {
    Write(tickets_, TicketFileOf(300));
    // The child runs the rewrite and kills itself partway through, so none of its clean-up can
    // run.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RewriteTicketFile(tickets_, "Read File Error!", [](const TicketView& ticket, TicketWriter& writer) {
            writer.Write(ticket.numbers, ticket.kept);
            // SIGKILL cannot be caught, so the rewrite stops dead after 200 tickets.
            if (writer.written() == 200) ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The killed rewrite's work file must not be visible in the folder.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Tickets.Txt"}));
    EXPECT_EQ(Read(tickets_), TicketFileOf(300));

    // A work-file name built from this process's own pid, which the WriterLock below holds as
    // live.
    const std::string running = ".replace_" + std::to_string(::getpid()) + "_1_2.tmp";
    // Names that differ from the work-file pattern in one part, and the live writer's file; none
    // of them may be removed.
    const std::set<std::string> others{"Tickets.Txt",     ".replace_1.tmp",       ".replace_a_2.tmp",
                                       "replace_1_2.tmp", ".replace_1_2.tmp.bak", "tmp.txt",
                                       "7_tmp.Txt",       "tmp_1_2.tmp",          running};
    for (const auto& name : others)
        if (name != "Tickets.Txt") Write(dir_ / name, "keep");
    // While this lock is held, the running file counts as in use and must survive the clean-up.
    const WriterLock runningWriter(dir_ / running);
    // These two files match the pattern and no writer holds them, so exactly these two are
    // removed.
    Write(dir_ / ".replace_12_34.tmp", "an earlier version's");
    Write(dir_ / (".replace_" + std::to_string(child) + "_5_6.tmp"), "the killed writer's");
    // A directory and a symlink with matching names are not regular work files and stay.
    fs::create_directory(dir_ / ".replace_5_6.tmp");
    fs::create_symlink(tickets_, dir_ / ".replace_7_8.tmp");

    EXPECT_EQ(RemoveStaleWorkFiles(dir_), 2);
    auto expected = others;
    expected.insert({".replace_5_6.tmp", ".replace_7_8.tmp"});
    EXPECT_EQ(FolderEntries(), expected);
    // A missing folder removes nothing and does not throw.
    EXPECT_EQ(RemoveStaleWorkFiles(dir_ / "missing"), 0);
}

}  // namespace
