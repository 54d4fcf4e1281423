#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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
};

template <bool kNearEnd>
inline const char* ReadWholeTicketFrom(const char* at, const char* end, WholeTicket& ticket) {
    ticket.count = 0;
    while ((!kNearEnd || at != end) && IsDigit(*at)) {
        if (ticket.count == WholeTicket::kMaxNumbers) return nullptr;
        at = ReadWholeNumber<kNearEnd>(at, end, ticket.numbers[ticket.count++]);
        if (at == nullptr) return nullptr;
    }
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
inline const char* ReadWholeTicket(const char* at, const char* end, WholeTicket& ticket) {
    if (end - at >= WholeTicket::kMaxBytes) return ReadWholeTicketFrom<false>(at, end, ticket);
    return ReadWholeTicketFrom<true>(at, end, ticket);
}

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
        std::vector<int> numbers;
        numbers.swap(numbers_);
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        while (at != end) {
            if (numbers.empty() && number.Empty()) {
                // Nearly every ticket has the usual shape: read it whole.
                ticket_detail::WholeTicket ticket;
                while (const char* next = ticket_detail::ReadWholeTicket(at, end, ticket)) {
                    at = next;
                    kept = true;
                    if (!ticket_detail::VisitTicket(visit,
                                                    TicketView{{ticket.numbers, ticket.count}, ticket.kept}))
                        return false;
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
                    if (!ticket_detail::VisitTicket(visit, TicketView{numbers, kept})) return false;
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
        numbers_.swap(numbers);
        return true;
    }

private:
    std::vector<int> numbers_;
    ticket_detail::NumberText number_;
    bool kept_ = true;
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
// `progress` hears the bytes read of the file's size after every block.
template <class Visit>
void ForEachTicket(const std::filesystem::path& path, const std::string& errorMessage, Visit&& visit,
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
std::int64_t RewriteTicketFile(const std::filesystem::path& path, const std::string& readErrorMessage,
                               const std::function<void(const TicketView&, TicketWriter&)>& keep,
                               const WorkProgress& progress = {});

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
