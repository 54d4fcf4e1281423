#include "core/tickets/ticket_commands.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <ostream>
#include <set>

#include "core/common/disk_space.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

const std::string kReadFileError = "Read File Error!";
constexpr int kAllDrawings = 9999;
constexpr int kFewestTicketsToReduce = 10;

void RequireFile(const fs::path& path) {
    if (!RegularFileExists(path)) throw Exception("Cannot find file:  " + path.string());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The lines of a plain ticket list as digit texts, checked before anything is written.
std::vector<std::string> LoadTicketList(const fs::path& source) {
    RequireFile(source);
    std::vector<std::string> tickets = LoadLines(source);
    if (tickets.empty()) throw Exception(source.string() + " holds no ticket.");
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        tickets[i] = RemoveSpaces(Trim(tickets[i]));
        const auto bad = std::find_if_not(tickets[i].begin(), tickets[i].end(), IsDigit);
        if (bad != tickets[i].end())
            throw Exception("Line " + IntToStr(static_cast<long long>(i) + 1) + " of " + source.string() +
                            " holds \"" + QuotedText(CharacterAt(tickets[i], bad - tickets[i].begin())) +
                            "\": a ticket list holds only digits and blanks.");
    }
    return tickets;
}

// Writes the tickets that `keeps` picks by their ordinal (from 1), each with its numbers
// ascending and its own mark.
template <class Keeps>
std::int64_t RewriteSorted(const fs::path& ticketFile, const Keeps& keeps, const WorkProgress& progress) {
    std::vector<int> sorted;
    std::int64_t ordinal = 0;
    return RewriteTicketFile(
        ticketFile, kReadFileError,
        [&](const TicketView& ticket, TicketWriter& writer) {
            if (!keeps(++ordinal)) return;
            sorted.assign(ticket.numbers.begin(), ticket.numbers.end());
            std::sort(sorted.begin(), sorted.end());
            writer.Write(sorted, ticket.kept);
        },
        progress);
}

// The delete commands keep the other tickets in their order, all marked kept.
void RewriteKeeping(const fs::path& ticketFile, const std::string& errorMessage, bool keepKept,
                    const WorkProgress& progress) {
    RewriteTicketFile(
        ticketFile, errorMessage,
        [&](const TicketView& ticket, TicketWriter& writer) {
            if (ticket.kept == keepKept) writer.Write(ticket.numbers, true);
        },
        progress);
}

struct Reduction {
    std::string_view percent;
    int keep;  // the first `keep` of every 10 tickets; 20 keeps the last of every 20
};
constexpr std::array<Reduction, 6> kReductions{
    {{"80%", 8}, {"50%", 5}, {"30%", 3}, {"20%", 2}, {"10%", 1}, {"5%", 20}}};

int KeepValue(std::string_view percent) {
    for (const auto& row : kReductions)
        if (row.percent == percent) return row.keep;
    return 0;
}

bool KeptByReduction(std::int64_t ordinal, int keep) {
    if (keep == 20) return ordinal % 20 == 0;
    return (ordinal - 1) % 10 < keep;
}

// A distinct-ticket key ("1 2 12") back to its numbers; keys hold only what JoinNumbers wrote,
// so any number of values is fine.
void KeyNumbersInto(std::string_view key, std::vector<int>& numbers) {
    numbers.clear();
    const char* at = key.data();
    const char* const end = key.data() + key.size();
    while (at < end) {
        int value = 0;
        at = std::from_chars(at, end, value).ptr;
        numbers.push_back(value);
        if (at < end) ++at;  // the blank
    }
}

}  // namespace

fs::path WithExtension(const std::string& name, std::string_view extension) {
    return name.ends_with(extension) ? name : name + std::string(extension);
}

void SaveTicketsFile(const fs::path& ticketFile, const std::string& chosenName) {
    CopyFileReplacing(ticketFile, WithExtension(chosenName, ".Tck"));
}

void LoadTicketsFile(const fs::path& source, const fs::path& ticketFile) {
    RequireFile(source);
    CopyFileReplacing(source, ticketFile);
}

void ImportTextTickets(const fs::path& source, const fs::path& target, const WorkProgress& progress) {
    const auto tickets = LoadTicketList(source);
    std::uint64_t longest = 0;
    for (const auto& digits : tickets) longest = std::max<std::uint64_t>(longest, digits.size());
    // Each digit is one number: the digit and its "k".
    RequireDiskSpace(target, TicketFileBytes(tickets.size(), 2 * longest));
    WriteTicketFile(target, CannotWriteMessage(target), [&](TicketWriter& writer) {
        ProgressCounter counter(progress, tickets.size());
        std::vector<int> numbers;
        for (const auto& digits : tickets) {
            numbers.clear();
            for (const char digit : digits) numbers.push_back(digit - '0');
            writer.Write(numbers, true);
            counter.Step();
        }
    });
}

void ExportTicketsToText(const fs::path& ticketFile, const fs::path& target) {
    ReplaceFile(
        target,
        [&](std::ostream& out) {
            OutputBuffer text(out, CannotWriteMessage(target));
            ForEachTicket(ticketFile, kReadFileError, [&](const TicketView& ticket) {
                for (const int number : ticket.numbers) {
                    text.PutNumber(number);
                    text.Put(' ');
                }
                text.Put('\r');
                text.Put('\n');
            });
            text.Flush();
        },
        CannotWriteMessage(target));
}

bool SaveTicketsToText(const fs::path& ticketFile, const std::string& chosenName) {
    if (!RegularFileExists(ticketFile)) return false;
    ExportTicketsToText(ticketFile, WithExtension(chosenName, ".Txt"));
    return true;
}

void SortNumbersInLines(const fs::path& ticketFile, const WorkProgress& progress) {
    // The same numbers in another order: never more bytes than the file, and a page mark that
    // a file cut short lacks.
    RequireDiskSpace(ticketFile, FileSizeOrZero(ticketFile) + 1);
    RewriteSorted(
        ticketFile, [](std::int64_t) { return true; }, progress);
}

void DeleteMarkedLines(const fs::path& ticketFile, const WorkProgress& progress) {
    RewriteKeeping(ticketFile, kReadFileError, true, progress);
}

void DeleteUnmarkedLines(const fs::path& ticketFile, const WorkProgress& progress) {
    RewriteKeeping(ticketFile, "Read FileError!", false, progress);
}

void ClearTicketFile(const fs::path& ticketFile) {
    std::error_code ec;
    fs::remove(ticketFile, ec);
    if (ec) throw Exception("File error!");
}

std::array<CountPair, 10> CountDigitHits(const fs::path& ticketFile) {
    std::array<CountPair, 10> hits;
    for (int digit = 0; digit < 10; ++digit) hits[digit] = {0, digit};
    auto count = [&](const TicketView& ticket) {
        for (const int number : ticket.numbers)
            if (number >= 0 && number <= 9) ++hits[number].count;
    };
    try {
        TicketScanner scanner;
        ReadFileBlocks(ticketFile, kReadFileError, MissingFile::IsEmpty,
                       [&](std::string_view block) { return scanner.Feed(block, count); });
    } catch (const Exception&) {
        // An unreadable file counts as no tickets.
    }
    SortPairsByCount(hits);
    return hits;
}

std::vector<std::string> FormatDigitHits(const std::array<CountPair, 10>& ranking) {
    std::string order = "Numbers (Hot->Cold): ";
    for (const auto& pair : ranking) order += IntToStr(pair.value) + " ";
    std::vector<std::string> lines{"Tickets Store Numbers Hits: ", "", order, std::string(77, '=')};
    for (const auto& pair : ranking)
        lines.push_back(IntToStr(pair.value) + ": " + IntToStr(pair.count) + " times ");
    return lines;
}

std::int64_t ReduceTicketsByPercent(const fs::path& ticketFile, std::string_view percentText,
                                    const WorkProgress& progress) {
    const int keep = KeepValue(percentText);
    return RewriteSorted(
        ticketFile, [keep](std::int64_t ordinal) { return KeptByReduction(ordinal, keep); }, progress);
}

ReductionResult ReduceTickets(const fs::path& ticketFile, std::string_view percentText,
                              const WorkProgress& progress) {
    if (percentText == "100%") return {};
    const std::int64_t count = CountTicketLines(ticketFile);
    if (count < kFewestTicketsToReduce) return {.reduced = false, .ticketCount = count};
    return {.reduced = true, .ticketCount = ReduceTicketsByPercent(ticketFile, percentText, progress)};
}

namespace {

// The distinct tickets of a file, handed over in ascending order of their text ("1 2 12").
// A Pick 3 or Pick 4 file repeats few distinct short digit tickets: those are marked by the
// reader's index in a table, without building their text; other tickets keep their text.
class DistinctTickets {
public:
    void Add(const TicketView& ticket) {
        if (ticket.digitIndex != kNoDigitListIndex) {
            // The table grows to the longest digit tickets seen: a Pick 4 file needs 11111 flags.
            if (ticket.digitIndex >= seen_.size())
                seen_.resize(FirstDigitListIndex(ticket.numbers.size() + 1), 0);
            seen_[ticket.digitIndex] = 1;
            return;
        }
        JoinNumbersInto(ticket.numbers, text_);
        if (others_.insert(text_).second) textBytes_ = textBytes_ + text_.size();
    }
    // Call once after the last Add, before the figures below.
    void Finish() {
        std::vector<int> numbers;
        for (std::uint32_t index = 0; index < seen_.size(); ++index) {
            if (!seen_[index]) continue;
            DigitListNumbers(index, numbers);
            digitOrder_.push_back(OrderOf(numbers));
            textBytes_ = textBytes_ + (numbers.empty() ? 0 : 2 * numbers.size() - 1);
        }
        // The table holds each length's tickets in the order of their texts, shorter lengths
        // first: only a file of several lengths needs the sort.
        if (!std::is_sorted(digitOrder_.begin(), digitOrder_.end()))
            std::sort(digitOrder_.begin(), digitOrder_.end());
    }
    std::size_t size() const { return digitOrder_.size() + others_.size(); }
    // The bytes of all their texts: numbers and the blanks between them.
    SaturatingCount TextBytes() const { return textBytes_; }

    // `write` gets the numbers of every distinct ticket in order of their text.
    template <class Write>
    void ForEachInOrder(Write&& write) const {
        auto other = others_.begin();
        std::vector<int> otherNumbers;
        auto writeOther = [&] {
            KeyNumbersInto(*other++, otherNumbers);
            write(otherNumbers);
        };
        std::vector<int> numbers;
        std::string text;
        for (const std::uint32_t order : digitOrder_) {
            DigitsOfOrder(order, numbers);
            if (other != others_.end()) {
                JoinNumbersInto(numbers, text);
                while (other != others_.end() && *other < text) writeOther();
            }
            write(numbers);
        }
        while (other != others_.end()) writeOther();
    }

private:
    static constexpr std::uint32_t kOrderBase = 11;

    // Digit d as d + 1 in base 11, padded with zeros to kMaxIndexedDigits places: the numbers sort as
    // the texts do, a ticket before the longer ones it begins.
    static std::uint32_t OrderOf(std::span<const int> numbers) {
        std::uint32_t order = 0;
        for (std::size_t i = 0; i < kMaxIndexedDigits; ++i)
            order =
                order * kOrderBase + (i < numbers.size() ? static_cast<std::uint32_t>(numbers[i]) + 1 : 0);
        return order;
    }
    static void DigitsOfOrder(std::uint32_t order, std::vector<int>& numbers) {
        numbers.clear();
        std::uint32_t place = 1;
        for (std::size_t i = 1; i < kMaxIndexedDigits; ++i) place *= kOrderBase;
        for (; place != 0; place /= kOrderBase) {
            const std::uint32_t digit = order / place % kOrderBase;
            if (digit == 0) break;
            numbers.push_back(static_cast<int>(digit) - 1);
        }
    }

    std::vector<std::uint8_t> seen_;
    std::vector<std::uint32_t> digitOrder_;
    std::set<std::string> others_;
    std::string text_;
    SaturatingCount textBytes_;
};

}  // namespace

std::int64_t RemoveDuplicateLines(const fs::path& ticketFile, const WorkProgress& progress) {
    DistinctTickets distinct;
    // Reading and writing each fill half of the bar.
    const std::int64_t read = ForEachTicket(
        ticketFile, kReadFileError, [&](const TicketView& ticket) { distinct.Add(ticket); },
        PhaseProgress(progress, 0, 2));
    distinct.Finish();
    // A text's blanks become the "k" of each number but the last, which gets one more.
    const SaturatingCount count(distinct.size());
    RequireDiskSpace(ticketFile, count * 3 + count.GroupsOf(kTicketsPerPage) + distinct.TextBytes());
    const WorkProgress writing = PhaseProgress(progress, 1, 2);
    WriteTicketFile(ticketFile, CannotWriteMessage(ticketFile), [&](TicketWriter& writer) {
        ProgressCounter counter(writing, distinct.size());
        distinct.ForEachInOrder([&](std::span<const int> numbers) {
            writer.Write(numbers, true);
            counter.Step();
        });
    });
    return read - static_cast<std::int64_t>(distinct.size());
}

bool WriteDrawingsAsTickets(const fs::path& drawingsFile, const DrawingShape& shape,
                            const fs::path& ticketFile, int count, const WorkProgress& progress) {
    const auto drawings = ReadDrawingRecords(drawingsFile, shape);
    if (!drawings) return false;
    // An empty ticket file would silently replace the user's tickets.
    if (drawings->empty()) throw Exception(NoDrawingMessage(drawingsFile));
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t first =
        (count == kAllDrawings || wanted >= drawings->size()) ? 0 : drawings->size() - wanted;
    std::uint64_t longest = 0;
    for (std::size_t i = first; i < drawings->size(); ++i) {
        std::uint64_t bytes = 0;
        for (const int number : drawings->Numbers(i)) bytes += NumberBytes(number);
        longest = std::max(longest, bytes);
    }
    RequireDiskSpace(ticketFile, TicketFileBytes(drawings->size() - first, longest));
    WriteTicketFile(ticketFile, CannotWriteMessage(ticketFile), [&](TicketWriter& writer) {
        ProgressCounter counter(progress, drawings->size() - first);
        for (std::size_t i = first; i < drawings->size(); ++i) {
            writer.Write(drawings->Numbers(i), true);
            counter.Step();
        }
    });
    return true;
}
