#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/digit_lists.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/saturating_count.h"
#include "core/common/work_progress.h"

// The ticket file: one stream of characters, no line breaks.
//   number  decimal text ended by "k" (a blank or CR also ends one)
//   ticket  numbers, one status letter ("t" kept, "y" filtered out), then "w"
//   page    "p" after every 100th ticket and after a last partial page
// LF and NUL are passed over, so files touched by text editors still read.

constexpr int kTicketsPerPage = 100;

// One ticket as the reader hands it over; `numbers` is valid only during the call.
struct TicketView {
    std::span<const int> numbers;
    bool kept = true;
    // DigitListIndex(numbers), worked out as the numbers are read.
    std::uint32_t digitIndex = kNoDigitListIndex;
};

namespace ticket_detail {

// The text of the number being read. Only its leading digits count; a text that
// does not begin with a digit reads as 0.
class NumberText {
public:
    void CollectDigit(char c) {
        if (state_ == State::PastDigits) return;
        state_ = State::Digits;
        // The format holds at most three characters; longer texts are read without overflow.
        if (value_ < kValueLimit) value_ = value_ * 10 + (c - '0');
    }
    void CollectOther() { state_ = State::PastDigits; }
    bool Empty() const { return state_ == State::Empty; }
    // Appends the value to `numbers`; a separator with nothing before it adds no number.
    void EndInto(std::vector<int>& numbers) {
        if (state_ != State::Empty) numbers.push_back(value_);
        Reset();
    }
    void Reset() {
        value_ = 0;
        state_ = State::Empty;
    }

private:
    enum class State { Empty, Digits, PastDigits };
    static constexpr int kValueLimit = 100000000;
    int value_ = 0;
    State state_ = State::Empty;
};

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// The usual number, up to three digits followed by "k" within [at, end), read into `value`;
// returns the byte after its "k", or null when the bytes hold anything else. `kNearEnd` false
// promises four bytes from `at` and saves the checks.
template <bool kNearEnd = true>
inline const char* ReadWholeNumber(const char* at, const char* end, int& value) {
    const auto available = end - at;
    const int first = at[0] - '0';
    if ((!kNearEnd || available >= 2) && at[1] == 'k') {
        value = first;
        return at + 2;
    }
    if ((!kNearEnd || available >= 3) && IsDigit(at[1]) && at[2] == 'k') {
        value = first * 10 + (at[1] - '0');
        return at + 3;
    }
    if ((!kNearEnd || available >= 4) && IsDigit(at[1]) && IsDigit(at[2]) && at[3] == 'k') {
        value = first * 100 + (at[1] - '0') * 10 + (at[2] - '0');
        return at + 4;
    }
    return nullptr;
}

// A ticket of the usual shape, whole numbers, one status letter and "w", read into fixed room.
struct WholeTicket {
    static constexpr std::size_t kMaxNumbers = 32;
    // The most bytes such a ticket holds.
    static constexpr std::ptrdiff_t kMaxBytes = kMaxNumbers * 4 + 2;
    int numbers[kMaxNumbers];
    std::size_t count = 0;
    bool kept = true;
    bool singleDigits = false;  // every number a single digit without leading zeros
};

// The readers hand the digit index out through a local of the caller rather than the ticket,
// whose numbers the visitor may pass on: a visitor that does not use it does not pay for it.
template <bool kNearEnd>
inline const char* ReadWholeTicketFrom(const char* at, const char* end, WholeTicket& ticket,
                                       std::uint32_t& digitIndexOut) {
    const char* const start = at;
    std::size_t count = 0;
    // The digit ticket index as the numbers come, in a register; wide numbers spoil it.
    std::uint64_t digitIndex = 0;
    bool wide = false;
    while ((!kNearEnd || at != end) && IsDigit(*at)) {
        if (count == WholeTicket::kMaxNumbers) return nullptr;
        int& number = ticket.numbers[count++];
        at = ReadWholeNumber<kNearEnd>(at, end, number);
        if (at == nullptr) return nullptr;
        wide |= number > 9;
        digitIndex = digitIndex * 10 + static_cast<std::uint64_t>(number) + 1;
    }
    ticket.count = count;
    ticket.singleDigits = at - start == 2 * static_cast<std::ptrdiff_t>(count);
    digitIndexOut =
        wide || count > kMaxIndexedDigits ? kNoDigitListIndex : static_cast<std::uint32_t>(digitIndex);
    if ((kNearEnd && end - at < 2) || at[1] != 'w') return nullptr;
    if (at[0] == 't') {
        ticket.kept = true;
    } else if (at[0] == 'y') {
        ticket.kept = false;
    } else {
        return nullptr;
    }
    return at + 2;
}

// Reads such a ticket starting at `at`; returns the byte after its "w", or null when the
// bytes hold anything else, leaving the ticket to the byte by byte rule.
inline const char* ReadWholeTicket(const char* at, const char* end, WholeTicket& ticket,
                                   std::uint32_t& digitIndex) {
    if (end - at >= WholeTicket::kMaxBytes) return ReadWholeTicketFrom<false>(at, end, ticket, digitIndex);
    return ReadWholeTicketFrom<true>(at, end, ticket, digitIndex);
}

// What the sixteen bytes of a ticket of single digits hold, as two little-endian words, and
// how its digit ticket index is made from them.
struct DigitShape {
    std::uint64_t expected[2]{};
    std::uint64_t addend[2]{};  // per byte: 0x7F less the largest XOR with the expected byte
    std::uint64_t checked[2]{};
    // A word's digits sit in its 16-bit lanes; multiplying by weights 10^k placed at the lanes
    // gathers their value in the top lane, with no carry from the lanes below.
    std::uint64_t weights[2]{};
    std::uint32_t firstWordScale = 1;
    std::uint32_t indexBase = kNoDigitListIndex;  // kNoDigitListIndex for too many digits
};

constexpr std::uint64_t DigitWeights(std::size_t digits) {
    std::uint64_t weights = 0;
    std::uint64_t weight = 1;
    for (std::size_t i = digits; i-- > 0; weight *= 10) weights |= weight << (48 - 16 * i);
    return weights;
}

constexpr DigitShape MakeDigitShape(std::size_t count) {
    DigitShape shape;
    auto set = [&shape](std::size_t at, char expected, unsigned limit) {
        const unsigned shift = 8 * (at % 8);
        shape.expected[at / 8] |= std::uint64_t{static_cast<unsigned char>(expected)} << shift;
        shape.addend[at / 8] |= std::uint64_t{0x7F - limit} << shift;
        shape.checked[at / 8] |= std::uint64_t{0x80} << shift;
    };
    for (std::size_t i = 0; i < count; ++i) {
        set(2 * i, '0', 9);
        set(2 * i + 1, 'k', 0);
    }
    // The mark, "t" or "y", is checked on its own.
    set(2 * count + 1, 'w', 0);
    const std::size_t inSecond = count > 4 ? count - 4 : 0;
    shape.weights[0] = DigitWeights(count - inSecond);
    shape.weights[1] = DigitWeights(inSecond);
    for (std::size_t i = 0; i < inSecond; ++i) shape.firstWordScale *= 10;
    // Each digit d counts as d + 1: the first index of the length adds the ones.
    if (count <= kMaxIndexedDigits) shape.indexBase = FirstDigitListIndex(count);
    return shape;
}

// Tickets of single digits, "1k2k3k4ktw", checked sixteen bytes at a time against the shape of
// the ticket before: a Pick 3 or Pick 4 file repeats one shape throughout, so the length of
// the next ticket is known before its bytes are looked at.
class DigitTicketShape {
    static_assert(std::endian::native == std::endian::little,
                  "the shapes are laid out for little-endian words");

public:
    static constexpr std::size_t kMaxCount = 7;
    static constexpr std::ptrdiff_t kBytesLookedAt = 16;

    // After a whole ticket: its shape is the one tried next, when it has one.
    void Learn(const WholeTicket& ticket) {
        count_ = ticket.singleDigits && ticket.count <= kMaxCount ? ticket.count : kNone;
    }
    // Reads a ticket of the learned shape at `at`, which has kBytesLookedAt bytes before the
    // end; returns the byte after its "w", or null when the bytes hold anything else.
    const char* Read(const char* at, WholeTicket& ticket, std::uint32_t& digitIndex) const {
        if (count_ == kNone) return nullptr;
        const DigitShape& shape = kShapes[count_];
        std::uint64_t words[2];
        std::memcpy(words, at, sizeof words);
        std::uint64_t bad = 0;
        for (int i = 0; i < 2; ++i) {
            // Each byte XORed with the expected one must not exceed its limit (9 for a digit,
            // 0 for a letter); adding 0x7F - limit sets the top bit of a byte that does.
            words[i] ^= shape.expected[i];
            bad |= (((words[i] & kLowBits) + shape.addend[i]) | words[i]) & shape.checked[i];
        }
        const char mark = at[2 * count_];
        if (bad != 0 || (mark != 't' && mark != 'y')) return nullptr;
        // The lanes past the ticket hold other bytes; the count leaves them out.
        for (std::size_t i = 0; i < 4; ++i) ticket.numbers[i] = static_cast<int>(words[0] >> (16 * i) & 0xFF);
        if (count_ > 4)
            for (std::size_t i = 0; i < 3; ++i)
                ticket.numbers[4 + i] = static_cast<int>(words[1] >> (16 * i) & 0xFF);
        ticket.count = count_;
        ticket.kept = mark == 't';
        const auto value =
            static_cast<std::uint32_t>((words[0] * shape.weights[0]) >> 48) * shape.firstWordScale +
            static_cast<std::uint32_t>((words[1] * shape.weights[1]) >> 48);
        digitIndex = shape.indexBase == kNoDigitListIndex ? kNoDigitListIndex : shape.indexBase + value;
        return at + 2 * count_ + 2;
    }

private:
    static constexpr std::size_t kNone = kMaxCount + 1;
    static constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
    static constexpr auto kShapes = [] {
        std::array<DigitShape, kMaxCount + 1> shapes{};
        for (std::size_t count = 0; count <= kMaxCount; ++count) shapes[count] = MakeDigitShape(count);
        return shapes;
    }();
    std::size_t count_ = kNone;
};

template <class Visit>
bool VisitTicket(Visit& visit, const TicketView& ticket) {
    if constexpr (std::is_void_v<std::invoke_result_t<Visit&, const TicketView&>>) {
        visit(ticket);
        return true;
    } else {
        return visit(ticket);
    }
}

}  // namespace ticket_detail

// The one reading rule of the ticket file, fed the file's bytes in one or more pieces: a
// ticket may span two pieces. `visit` gets every ticket in order and may return false to stop.
// Page marks are passed over: the page routines find them directly.
class TicketScanner {
public:
    TicketScanner() { numbers_.reserve(16); }

    // False once `visit` has asked to stop.
    template <class Visit>
    bool Feed(std::string_view bytes, Visit& visit) {
        // Locals the compiler can keep in registers across the calls of `visit`.
        ticket_detail::NumberText number = number_;
        bool kept = kept_;
        std::int64_t tickets = tickets_;
        ticket_detail::DigitTicketShape shape = shape_;
        std::vector<int> numbers;
        numbers.swap(numbers_);
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        while (at != end) {
            if (numbers.empty() && number.Empty()) {
                // Nearly every ticket has the usual shape: read it whole.
                ticket_detail::WholeTicket ticket;
                for (;;) {
                    std::uint32_t digitIndex;
                    const char* next = nullptr;
                    if (end - at >= ticket_detail::DigitTicketShape::kBytesLookedAt)
                        next = shape.Read(at, ticket, digitIndex);
                    if (next == nullptr) {
                        next = ticket_detail::ReadWholeTicket(at, end, ticket, digitIndex);
                        if (next == nullptr) break;
                        shape.Learn(ticket);
                    }
                    at = next;
                    kept = true;
                    ++tickets;
                    if (!ticket_detail::VisitTicket(
                            visit, TicketView{{ticket.numbers, ticket.count}, ticket.kept, digitIndex})) {
                        tickets_ = tickets;
                        return false;
                    }
                }
                if (at == end) break;
            }
            const char c = *at++;
            // Digits and "k" are nearly every byte: tested first, before the jump table.
            if (ticket_detail::IsDigit(c)) {
                if (number.Empty()) {
                    int value;
                    if (const char* next = ticket_detail::ReadWholeNumber(at - 1, end, value)) {
                        numbers.push_back(value);
                        at = next;
                        continue;
                    }
                }
                number.CollectDigit(c);
                continue;
            }
            if (c == 'k') {
                number.EndInto(numbers);
                continue;
            }
            switch (c) {
                case ' ':
                case '\r':
                    number.EndInto(numbers);
                    break;
                case 't':
                    kept = true;
                    break;
                case 'y':
                    kept = false;
                    break;
                case 'w':
                    ++tickets;
                    if (!ticket_detail::VisitTicket(visit,
                                                    TicketView{numbers, kept, DigitListIndex(numbers)})) {
                        tickets_ = tickets;
                        return false;
                    }
                    numbers.clear();
                    number.Reset();
                    kept = true;
                    break;
                case 'p':
                case '\n':
                case '\0':
                    break;
                default:
                    number.CollectOther();
            }
        }
        number_ = number;
        kept_ = kept;
        tickets_ = tickets;
        shape_ = shape;
        numbers_.swap(numbers);
        return true;
    }
    // The tickets handed to `visit` so far.
    std::int64_t tickets() const { return tickets_; }

private:
    std::vector<int> numbers_;
    ticket_detail::NumberText number_;
    bool kept_ = true;
    std::int64_t tickets_ = 0;
    ticket_detail::DigitTicketShape shape_;
};

template <class Visit>
void ScanTickets(std::string_view bytes, Visit&& visit) {
    TicketScanner scanner;
    scanner.Feed(bytes, visit);
}

// The size of a file, 0 when it cannot be read (a progress total of 0 is unknown).
std::uint64_t FileSizeOrZero(const std::filesystem::path& path);

// Every ticket of the file in one sequential pass of block reads. A missing, empty or
// unreadable file throws Exception(errorMessage); a special file, or a file cut short or
// rewritten while it is read, throws a message that names it.
// `progress` hears the bytes read of the file's size after every block. Returns the number of
// tickets visited.
template <class Visit>
std::int64_t ForEachTicket(const std::filesystem::path& path, const std::string& errorMessage, Visit&& visit,
                           const WorkProgress& progress = {}) {
    TicketScanner scanner;
    std::uint64_t read = 0;
    const std::uint64_t size = progress ? FileSizeOrZero(path) : 0;
    ReadFileBlocks(path, errorMessage, MissingFile::Throws, [&](std::string_view block) {
        read += block.size();
        if (!scanner.Feed(block, visit)) return false;
        ReportProgress(progress, read, size);
        return true;
    });
    if (read == 0) throw Exception(errorMessage);
    return scanner.tickets();
}

// Buffered output for the writers; nothing reaches the stream before Flush.
class OutputBuffer {
public:
    // The most characters PutNumber writes.
    static constexpr std::size_t kMaxNumberChars = 11;

    // A write the stream refuses (a full disk) throws Exception(writeError) at once, so a long
    // run stops where it failed.
    explicit OutputBuffer(std::ostream& out, std::string writeError = "File error!");
    void Put(char c) {
        if (used_ == buffer_.size()) Flush();
        buffer_[used_++] = c;
    }
    void PutNumber(int value);
    // Room for `count` characters written through the pointer, then handed back to Commit:
    // one bounds check for a whole ticket instead of one per character.
    char* Reserve(std::size_t count) {
        if (buffer_.size() - used_ < count) Grow(count);
        return buffer_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    // Writes the decimal text of `value` at `at` and returns its end.
    static char* AppendNumber(char* at, int value) {
        const auto u = static_cast<unsigned>(value);
        if (u < 10) {
            *at = static_cast<char>('0' + u);
            return at + 1;
        }
        if (u < 100) {
            at[0] = static_cast<char>('0' + u / 10);
            at[1] = static_cast<char>('0' + u % 10);
            return at + 2;
        }
        return AppendWideNumber(at, value);
    }
    void Flush();

private:
    static char* AppendWideNumber(char* at, int value);
    void Grow(std::size_t count);

    std::ostream& out_;
    std::string writeError_;
    std::string buffer_;
    std::size_t used_ = 0;
};

// Writes tickets in the file format, with the page marks.
class TicketWriter {
public:
    explicit TicketWriter(std::ostream& out, std::string writeError = "File error!")
        : out_(out, std::move(writeError)) {}
    void Write(std::span<const int> numbers, bool kept);
    // A kept ticket whose number texts, each with its "k", the caller writes (the bonus run pads
    // small numbers): room for `bytes` of them, written through the pointer handed back to EndKept.
    char* Reserve(std::size_t bytes) { return out_.Reserve(bytes + kEndBytes); }
    void EndKept(char* at) { out_.Commit(EndTicket(at, true)); }
    // Adds the mark of a last partial page and flushes; call once after the last ticket.
    void Finish();
    std::int64_t written() const { return written_; }

private:
    static constexpr std::size_t kEndBytes = 3;  // the mark, "w" and perhaps "p"
    // Writes the ticket's end at `at`, with the page mark after every full page.
    char* EndTicket(char* at, bool kept);
    OutputBuffer out_;
    std::int64_t written_ = 0;
};

// The most bytes a ticket file of `tickets` tickets takes when the numbers of each, with their
// "k", take at most `numberBytes` bytes: with each ticket's mark and "w", and the page marks.
SaturatingCount TicketFileBytes(SaturatingCount tickets, std::uint64_t numberBytes);
// The bytes of one number with its "k" as the writer puts it.
std::uint64_t NumberBytes(int number);

// Writes `path` anew through `fill`: a new file in the same folder replaces the old one
// only when complete; when writing fails the file stays as it was and
// Exception(errorMessage) is thrown. An exception of `fill` (WorkCancelled) passes through,
// also leaving the file as it was. Returns the number of tickets written.
std::int64_t WriteTicketFile(const std::filesystem::path& path, const std::string& errorMessage,
                             const std::function<void(TicketWriter&)>& fill);

// Rewrites the ticket file ticket by ticket: `keep` sees each ticket and writes
// what it keeps. A missing, empty or unreadable file throws Exception(readErrorMessage)
// and a failed write CannotWriteMessage(path), both before anything changes. `progress`
// hears the bytes read. Returns the number of tickets written.
// A template, so that `keep` is called directly for every ticket.
template <class Keep>
std::int64_t RewriteTicketFile(const std::filesystem::path& path, const std::string& readErrorMessage,
                               Keep&& keep, const WorkProgress& progress = {}) {
    return WriteTicketFile(path, CannotWriteMessage(path), [&](TicketWriter& writer) {
        ForEachTicket(
            path, readErrorMessage, [&](const TicketView& ticket) { keep(ticket, writer); }, progress);
    });
}

// Counts over the whole file: "w" ticket ends, and pages as "p" marks plus a last page whose
// mark is missing (a file cut short); 0 for a missing or empty file.
std::int64_t CountTicketPages(const std::filesystem::path& path);
std::int64_t CountTicketLines(const std::filesystem::path& path);
// Both counts in one pass; an unreadable file throws as CountTicketPages does.
struct TicketFileCounts {
    std::int64_t pages = 0;
    std::int64_t lines = 0;
};
TicketFileCounts CountTicketFile(const std::filesystem::path& path);

// One row of the page view.
struct TicketRow {
    std::int64_t ID = 0;  // ordinal in the whole file, from 1
    std::string Tickets;  // the numbers without leading zeros, joined by single blanks
    std::string Tag;      // " " kept, "x" filtered out
    bool operator==(const TicketRow&) const = default;
};

// The rows of page `page` (from 1); none for a missing or empty file or a page beyond the last.
std::vector<TicketRow> LoadTicketPage(const std::filesystem::path& path, int page);

// The numbers as decimal text joined by single blanks; the second form reuses `text`.
std::string JoinNumbers(std::span<const int> numbers);
void JoinNumbersInto(std::span<const int> numbers, std::string& text);
