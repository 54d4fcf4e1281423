/*
 * Writes tickets in the file format through a buffer, estimates the size of such files, and counts
 * and pages through existing files. TicketWriter encodes each ticket into an OutputBuffer, which
 * keeps up to 64 KiB and reaches the stream only on Flush. WriteTicketFile runs `fill` and Finish
 * inside ReplaceFile, so the ticket count is taken only from a completely written file. The
 * counting and page routines read the file in blocks through ReadFileBlocks, and there a missing
 * file reads as empty.
 */
#include "core/tickets/ticket_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "core/common/exception.h"
#include "core/common/file_util.h"

namespace fs = std::filesystem;

OutputBuffer::OutputBuffer(std::ostream& out, std::string writeError)
    : out_(out), writeError_(std::move(writeError)), buffer_(1 << 16, '\0') {}

// Reserving kMaxNumberChars leaves room for the longest text of a 32-bit int, such as
// "-2147483648".
void OutputBuffer::PutNumber(int value) { Commit(AppendNumber(Reserve(kMaxNumberChars), value)); }

char* OutputBuffer::AppendWideNumber(char* at, int value) {
    return std::to_chars(at, at + kMaxNumberChars, value).ptr;
}

void OutputBuffer::Grow(std::size_t count) {
    // Flushing first frees the whole buffer, so a resize happens only when one request exceeds it,
    // for example 70000 bytes against 65536.
    Flush();
    // Only a ticket of very many numbers needs more than the usual buffer.
    if (buffer_.size() < count) buffer_.resize(count);
}

void OutputBuffer::Flush() {
    // `used_` is reset before the check, so a throw leaves no stale bytes to be written again.
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    if (!out_) throw Exception(writeError_);
}

namespace {

// The text of every number below 1000 followed by its "k", padded to four bytes so one fixed
// copy writes it; `length` counts the bytes that belong to it.
struct NumberWithMark {
    char text[4];
    std::uint8_t length;
};

// Built at compile time: 7 gives "7k" with length 2, and 250 gives "250k" with length 4, which
// fills all four bytes.
constexpr auto kNumbersWithMark = [] {
    std::array<NumberWithMark, 1000> table{};
    for (int value = 0; value < 1000; ++value) {
        auto& entry = table[static_cast<std::size_t>(value)];
        std::size_t length = 0;
        if (value >= 100) entry.text[length++] = static_cast<char>('0' + value / 100);
        if (value >= 10) entry.text[length++] = static_cast<char>('0' + value / 10 % 10);
        entry.text[length++] = static_cast<char>('0' + value % 10);
        entry.text[length++] = 'k';
        entry.length = static_cast<std::uint8_t>(length);
    }
    return table;
}();

}  // namespace

void TicketWriter::Write(std::span<const int> numbers, bool kept) {
    // Each number and its "k", then the mark, "w" and perhaps "p".
    char* at = out_.Reserve(numbers.size() * (OutputBuffer::kMaxNumberChars + 1) + kEndBytes);
    for (const int number : numbers) {
        // The unsigned cast turns a negative number into a large value, so negatives take the slow
        // path. The four-byte memcpy always fits inside the reserved 12 bytes, and only `length`
        // of those bytes are kept.
        if (static_cast<unsigned>(number) < kNumbersWithMark.size()) {
            const auto& entry = kNumbersWithMark[static_cast<unsigned>(number)];
            std::memcpy(at, entry.text, sizeof entry.text);
            at += entry.length;
        } else {
            at = OutputBuffer::AppendNumber(at, number);
            *at++ = 'k';
        }
    }
    out_.Commit(EndTicket(at, kept));
}

char* TicketWriter::EndTicket(char* at, bool kept) {
    *at++ = kept ? 't' : 'y';
    *at++ = 'w';
    // The 100th, 200th and every later multiple of 100 ticket gets its page mark right after its
    // "w".
    if (++written_ % kTicketsPerPage == 0) *at++ = 'p';
    return at;
}

void TicketWriter::Finish() {
    // A file of zero tickets gets no "p", and a last page that is already full gets no second one.
    if (written_ % kTicketsPerPage != 0) out_.Put('p');
    out_.Flush();
}

std::uint64_t NumberBytes(int number) {
    if (static_cast<unsigned>(number) < kNumbersWithMark.size())
        return kNumbersWithMark[static_cast<unsigned>(number)].length;
    char digits[OutputBuffer::kMaxNumberChars];
    // The +1 counts the "k" that follows the digits.
    return static_cast<std::uint64_t>(OutputBuffer::AppendNumber(digits, number) - digits) + 1;
}

SaturatingCount TicketFileBytes(SaturatingCount tickets, std::uint64_t numberBytes) {
    // Each ticket adds its number bytes plus its status letter and "w"; the page marks are added
    // on top.
    return tickets * (SaturatingCount(numberBytes) + 2) + tickets.GroupsOf(kTicketsPerPage);
}

std::uint64_t FileSizeOrZero(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

std::int64_t WriteTicketFile(const fs::path& path, const std::string& errorMessage,
                             const std::function<void(TicketWriter&)>& fill) {
    // `written` is read after Finish, so it counts exactly the tickets flushed to the new file.
    std::int64_t written = 0;
    ReplaceFile(
        path,
        [&](std::ostream& out) {
            TicketWriter writer(out, errorMessage);
            fill(writer);
            writer.Finish();
            written = writer.written();
        },
        errorMessage);
    return written;
}

namespace {

// A narrow counter lets the compiler count many bytes at once; a block never overflows it.
static_assert(kFileBlockSize <= UINT32_MAX);
std::int64_t CountChar(std::string_view block, char mark) {
    // The static_assert keeps the 32-bit count of a single block from overflowing.
    std::uint32_t count = 0;
    for (const char c : block) count += c == mark;
    return count;
}

// Marks of one or two kinds counted in one pass.
struct MarkCount {
    std::int64_t pageMarks = 0;
    std::int64_t ticketEnds = 0;
    bool ticketsAfterLastPageMark = false;
    std::int64_t Pages() const { return pageMarks + (ticketsAfterLastPageMark ? 1 : 0); }
};

MarkCount CountInFile(const fs::path& path, bool pages, bool lines, const std::string& errorMessage) {
    MarkCount result;
    ReadFileBlocks(path, errorMessage, MissingFile::IsEmpty, [&](std::string_view block) {
        if (pages) result.pageMarks += CountChar(block, 'p');
        if (lines) result.ticketEnds += CountChar(block, 'w');
        // Only the last "p" or "w" in a block matters; a block with neither keeps the verdict of
        // the blocks before it.
        if (const auto last = block.find_last_of("pw"); last != std::string_view::npos)
            result.ticketsAfterLastPageMark = block[last] == 'w';
        return true;
    });
    return result;
}

}  // namespace

std::int64_t CountTicketPages(const fs::path& path) {
    return CountInFile(path, true, false, "Failed to create a mapping file!").Pages();
}

std::int64_t CountTicketLines(const fs::path& path) {
    return CountInFile(path, false, true, "File read error!").ticketEnds;
}

TicketFileCounts CountTicketFile(const fs::path& path) {
    const auto counts = CountInFile(path, true, true, "Failed to create a mapping file!");
    return {counts.Pages(), counts.ticketEnds};
}

void JoinNumbersInto(std::span<const int> numbers, std::string& text) {
    text.clear();
    for (const int number : numbers) {
        if (!text.empty()) text += ' ';
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }
}

std::string JoinNumbers(std::span<const int> numbers) {
    std::string text;
    JoinNumbersInto(numbers, text);
    return text;
}

std::vector<TicketRow> LoadTicketPage(const fs::path& path, int page) {
    std::vector<TicketRow> rows;
    if (page < 1) return rows;
    // Page 3 starts its IDs at 201.
    const std::int64_t firstId = static_cast<std::int64_t>(page - 1) * kTicketsPerPage + 1;
    auto addRow = [&](const TicketView& ticket) {
        rows.push_back({firstId + static_cast<std::int64_t>(rows.size()), JoinNumbers(ticket.numbers),
                        ticket.kept ? " " : "x"});
        // Returning false after the 100th row stops the scan.
        return rows.size() < static_cast<std::size_t>(kTicketsPerPage);
    };
    // The count survives between blocks, so page marks that lie in later blocks are still passed.
    int marksToPass = page - 1;
    TicketScanner scanner;
    ReadFileBlocks(path, "File error!", MissingFile::IsEmpty, [&](std::string_view block) {
        for (; marksToPass > 0; --marksToPass) {
            const auto mark = block.find('p');
            if (mark == std::string_view::npos) return true;
            block.remove_prefix(mark + 1);
        }
        const auto pageEnd = block.find('p');
        // Only the bytes before the page's own "p" are fed; the reading continues to the next
        // block only when that mark has not appeared yet.
        return scanner.Feed(block.substr(0, pageEnd), addRow) && pageEnd == std::string_view::npos;
    });
    return rows;
}
