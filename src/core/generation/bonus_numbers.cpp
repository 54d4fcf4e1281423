/*
 * Appends bonus numbers to every ticket of the ticket file. AddBonusNumbers first checks the
 * request and the file and renders each list entry to text once. A first pass, PlanBonusRun,
 * counts the tickets and bounds the bytes of the new file so that disk space is checked before
 * anything is written. The second pass reads each ticket again inside WriteTicketFile. It writes
 * either one ticket with a random draw or one copy per combination of entries, reserving room in
 * the writer and filling it with Put. CountBonusTickets gives the resulting ticket count.
 */
#include "core/generation/bonus_numbers.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/common/disk_space.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/generation/combinations.h"
#include "core/generation/generators.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

// Number text of this command: below 10 two characters ("07"), else plain decimal.
void AppendNumberText(std::string& text, int value) {
    // Values 0 to 9 get a leading zero, so 7 gives "07". 12 gives "12", and negative values give
    // their plain decimal with sign.
    if (value >= 0 && value <= 9) {
        text += '0';
        text += static_cast<char>('0' + value);
    } else {
        char digits[16];
        // to_chars returns the end of the written characters; 16 characters hold any int.
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
}

void AppendNumber(std::string& text, int value) {
    AppendNumberText(text, value);
    // The 'k' ends each number, so 7 becomes "07k" and texts can be joined without separators.
    text += 'k';
}

// Short texts: a plain loop beats a library call here.
char* Put(char* at, std::string_view text) {
    // No bounds check is made: callers reserve at least the bytes they put.
    for (const char c : text) *at++ = c;
    return at;
}

// k distinct values drawn from the list, their texts in ascending text order.
void AppendRandomBonus(const std::vector<int>& numbers, int count, std::mt19937& rng, std::vector<int>& drawn,
                       std::vector<std::string>& texts, std::string& bonusText) {
    drawn.clear();
    // Redraws until count distinct values are held. The loop ends only because CheckBonusRequest
    // has required at least count different values in the list.
    while (drawn.size() < static_cast<std::size_t>(count)) {
        const int value = numbers[rng() % numbers.size()];
        if (std::find(drawn.begin(), drawn.end(), value) == drawn.end()) drawn.push_back(value);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        texts[i].clear();
        AppendNumberText(texts[i], drawn[i]);
    }
    // Texts are sorted, not values: up to 99 the two orders agree, but "100" sorts before "20".
    // Drawn values 12, 7 and 30 give "07k12k30k".
    std::sort(texts.begin(), texts.end());
    bonusText.clear();
    for (const auto& text : texts) (bonusText += text) += 'k';
}

}  // namespace

SaturatingCount CountBonusTickets(SaturatingCount tickets, std::size_t listLength, int count,
                                  BonusMode mode) {
    // Random mode writes each ticket once, so the count is returned unchanged, even for an
    // out-of-range count.
    if (mode == BonusMode::Random) return tickets;
    // An out-of-range count gives 0 here rather than throwing.
    if (count < 1 || count > kMaxBonusCount) return 0;
    // For example, 100 tickets, a list of 5 and count 2 give 100 * C(5, 2) = 1000.
    return tickets * CountCombinations(listLength, static_cast<std::uint64_t>(count));
}

namespace {

// What a run will write: its tickets and (at most) its bytes.
struct BonusPlan {
    SaturatingCount tickets;
    SaturatingCount bytes;
};

// One pass over the file: the tickets and the bytes of their padded texts.
BonusPlan PlanBonusRun(const fs::path& ticketFile, const std::string& readError,
                       const std::vector<std::string>& entryTexts, int count, BonusMode mode,
                       const WorkProgress& progress) {
    std::uint64_t tickets = 0;
    std::uint64_t ticketBytes = 0;  // each ticket's numbers, padded, with "tw"
    ForEachTicket(
        ticketFile, readError,
        [&](const TicketView& ticket) {
            ++tickets;
            // Two bytes per ticket for its trailing marks. Each number adds NumberBytes, plus one
            // for the leading zero below 10.
            ticketBytes += 2;
            for (const int number : ticket.numbers)
                ticketBytes += NumberBytes(number) + (number >= 0 && number <= 9 ? 1 : 0);  // "07k"
        },
        [&progress](std::uint64_t done, std::uint64_t) { return !progress || progress(done, 0); });
    std::uint64_t entryBytes = 0;
    std::uint64_t longestEntry = 0;
    for (const auto& text : entryTexts) {
        entryBytes += text.size();
        longestEntry = std::max<std::uint64_t>(longestEntry, text.size());
    }
    const auto k = static_cast<std::uint64_t>(count);
    const SaturatingCount written = CountBonusTickets(tickets, entryTexts.size(), count, mode);
    SaturatingCount bytes;
    if (mode == BonusMode::Random) {
        // An upper bound: each of the k bonus texts is counted as long as the longest entry.
        bytes = SaturatingCount(ticketBytes) + SaturatingCount(tickets) * (k * longestEntry);
    } else {
        // Every ticket once per combination; every entry is in C(n - 1, k - 1) of them.
        const SaturatingCount combinations = CountCombinations(entryTexts.size(), k);
        const SaturatingCount withEntry = CountCombinations(entryTexts.size() - 1, k - 1);
        // With 4 entries and k = 2, each ticket is written C(4, 2) = 6 times and each entry
        // appears in C(3, 1) = 3 of them, so the entry texts add 3 * entryBytes per ticket. The
        // size - 1 cannot wrap, because CheckBonusRequest has already required at least one entry.
        bytes = combinations * ticketBytes + SaturatingCount(tickets) * withEntry * entryBytes;
    }
    // Adds, for the page marks, the number of groups of kTicketsPerPage written tickets that
    // GroupsOf gives.
    return {written, bytes + written.GroupsOf(kTicketsPerPage)};
}

}  // namespace

long long AddBonusNumbers(const fs::path& ticketFile, const std::vector<int>& numbers, int count,
                          BonusMode mode, std::mt19937& rng, const WorkProgress& progress) {
    // Done first, so a bad request is refused before the file is touched.
    CheckBonusRequest(numbers, count, mode);
    const std::string readError = "Read File Error: " + ticketFile.string();
    // Checked before the rewrite starts, so a missing or empty file is reported as unreadable.
    std::error_code sizeError;
    // On error, file_size returns the all-ones value, not 0, so sizeError is tested on its own.
    if (!RegularFileExists(ticketFile) || std::filesystem::file_size(ticketFile, sizeError) == 0 || sizeError)
        throw Exception(readError);

    // Each entry's text is made once; a combination is the texts of its entries.
    std::vector<std::string> entryTexts(numbers.size());
    std::size_t longestEntry = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        AppendNumber(entryTexts[i], numbers[i]);
        longestEntry = std::max(longestEntry, entryTexts[i].size());
    }
    // This pass reads the whole file before any writing starts.
    const BonusPlan plan = PlanBonusRun(ticketFile, readError, entryTexts, count, mode, progress);
    // Throws before WriteTicketFile runs, so a run that would not fit writes nothing.
    RequireDiskSpace(ticketFile, plan.bytes);

    // These buffers live outside the lambdas and are reused by every ticket. texts holds one slot
    // per bonus number.
    std::string ticketText;
    std::string bonusText;
    std::vector<int> drawn;
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        // The total is the planned ticket count, which is also the number of tickets this pass
        // writes.
        ProgressCounter counter(progress, plan.tickets.value());
        ForEachTicket(ticketFile, readError, [&](const TicketView& ticket) {
            ticketText.clear();
            for (const int number : ticket.numbers) AppendNumber(ticketText, number);
            if (mode == BonusMode::Random) {
                AppendRandomBonus(numbers, count, rng, drawn, texts, bonusText);
                // Reserves exactly the ticket text plus the bonus text. EndKept receives the end
                // pointer that Put returns.
                char* end = Put(writer.Reserve(ticketText.size() + bonusText.size()), ticketText);
                writer.EndKept(Put(end, bonusText));
                counter.Step();
                return;
            }
            // An upper bound for each copy: k entries, each no longer than the longest. EndKept is
            // given the true end, which may fall short of the reserved room.
            const std::size_t ticketBytes = ticketText.size() + texts.size() * longestEntry;
            // Lexicographic order writes a ticket's copies one after another, starting with
            // entries 0 to k-1.
            ForEachCombination(numbers.size(), texts.size(), [&](std::span<const std::size_t> at) {
                char* end = Put(writer.Reserve(ticketBytes), ticketText);
                for (const std::size_t i : at) end = Put(end, entryTexts[i]);
                writer.EndKept(end);
                counter.Step();
            });
        });
    });
}

void CheckBonusRequest(const std::vector<int>& numbers, int count, BonusMode mode) {
    // For example, a list of 5 numbers allows counts 1 to 5, a list of 20 allows 1 to 14, and an
    // empty list refuses every count.
    const auto largest = static_cast<int>(std::min<std::size_t>(numbers.size(), kMaxBonusCount));
    if (count < 1 || count > largest)
        throw Exception("The bonus count must lie between 1 and " + IntToStr(largest) + ".");
    if (mode == BonusMode::Random) {
        // Drawing distinct values from fewer different values would never end.
        const std::size_t different = std::set<int>(numbers.begin(), numbers.end()).size();
        // Combination mode chooses list positions, so repeated values pass there. {3, 3, 7} with
        // count 3 is refused only in random mode, since it holds 2 different values.
        if (different < static_cast<std::size_t>(count))
            throw Exception("The bonus numbers hold only " + IntToStr(static_cast<long long>(different)) +
                            " different values, fewer than the count " + IntToStr(count) + ".");
    }
}
