#include "core/output/ticket_print.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <utility>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/output/ticket_source.h"
#include "core/tickets/ticket_file.h"

namespace {

const std::string kReadFileError = "Read File Error!";
constexpr int kProgressEvery = 1 << 12;
constexpr std::size_t kPageReadBlock = std::size_t{1} << 16;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";  // U+FF1A in UTF-8
constexpr std::size_t kOrdinalWidth = 5;
constexpr std::size_t kTitleIndent = 11;
constexpr std::size_t kDateIndent = 24;

void AppendCell(std::string& row, int ordinal, std::span<const int> numbers, std::string& numbersText) {
    const std::string digits = std::to_string(ordinal);
    if (digits.size() < kOrdinalWidth) row.append(kOrdinalWidth - digits.size(), ' ');
    row += digits;
    row += ". ";
    JoinNumbersInto(numbers, numbersText);
    row += numbersText;
    row += "   ";
}

// Rows of `columns` cells; with blank lines on, an empty line after every `rowsPerBlock` rows.
class RowWriter {
public:
    RowWriter(std::ostream& out, const PrintLayout& layout)
        : out_(out), layout_(layout), columns_(std::max(layout.columns, 1)) {}

    void Add(std::span<const int> numbers) {
        AppendCell(row_, ++ordinal_, numbers, numbersText_);
        if (++cells_ == columns_) EndRow();
    }
    void Finish() {
        if (cells_ > 0) EndRow();
    }

private:
    void EndRow() {
        out_ << row_ << kLineEnd;
        row_.clear();
        cells_ = 0;
        if (layout_.blankLineAfterBlock && ++rows_ == layout_.rowsPerBlock) {
            out_ << kLineEnd;
            rows_ = 0;
        }
    }

    std::ostream& out_;
    const PrintLayout& layout_;
    const int columns_;
    std::string row_;
    std::string numbersText_;
    int ordinal_ = 0;
    int cells_ = 0;
    int rows_ = 0;
};

// Where the first piece of an over-wide line ends: before the last cell (a word after two or
// more blanks) that starts within the page, else before the last such word, else at the page
// edge (never inside a UTF-8 character).
std::size_t BreakAt(std::string_view line, std::size_t columns) {
    // A piece holds at least one word: the blanks that open a line are no place to break.
    const std::size_t firstWord = line.find_first_not_of(' ');
    const auto wordStartsAt = [line, firstWord](std::size_t at, std::size_t blanks) {
        if (at < blanks || at <= firstWord || line[at] == ' ') return false;
        for (std::size_t i = 1; i <= blanks; ++i)
            if (line[at - i] != ' ') return false;
        return true;
    };
    for (const std::size_t blanks : {2, 1})
        for (std::size_t at = columns; at > 0; --at)
            if (wordStartsAt(at, blanks)) return at;
    std::size_t at = columns;
    while (at > 1 && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Gathers lines into pages. It hands each full page's lines to `onPage` and the offset of each
// page's first line or piece to `onStart`; either may be empty.
class Pager {
public:
    using OnPage = std::function<void(const std::vector<std::string>&)>;
    using OnStart = std::function<void(std::uint64_t offset)>;
    Pager(PrintPageSize size, std::uint64_t pageLimit, OnPage onPage, OnStart onStart = {})
        : columns_(static_cast<std::size_t>(std::max(size.columns, 1))),
          linesPerPage_(static_cast<std::size_t>(std::max(size.linesPerPage, 1))),
          pageLimit_(pageLimit),
          onPage_(std::move(onPage)),
          onStart_(std::move(onStart)) {}

    bool Full() const { return pages_ >= pageLimit_; }

    // Adds the line that starts at `offset` in the file; false once the page limit is reached.
    bool AddLine(std::string_view line, std::uint64_t offset) {
        // Blanks at the end are not seen, so they never make a line wrap.
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // A piece that opens a page is read again from its own offset, so it is broken the same
        // way as the line it came from: each piece depends only on the text from its start.
        while (line.size() > columns_ && !Full()) {
            const std::size_t at = BreakAt(line, columns_);
            AddPiece(line.substr(0, at), offset);
            line.remove_prefix(at);
            offset += at;
        }
        AddPiece(line, offset);
        return !Full();
    }

    std::uint64_t Finish() {
        if (lines_ > 0) EndPage();
        return pages_;
    }

private:
    void AddPiece(std::string_view piece, std::uint64_t offset) {
        if (Full()) return;
        if (lines_ == 0 && onStart_) onStart_(offset);
        if (onPage_) page_.emplace_back(piece);
        if (++lines_ == linesPerPage_) EndPage();
    }
    void EndPage() {
        if (onPage_) onPage_(page_);
        page_.clear();
        lines_ = 0;
        ++pages_;
    }

    const std::size_t columns_;
    const std::size_t linesPerPage_;
    const std::uint64_t pageLimit_;
    const OnPage onPage_;
    const OnStart onStart_;
    std::vector<std::string> page_;
    std::size_t lines_ = 0;
    std::uint64_t pages_ = 0;
};

// Cuts text handed over block by block into lines at CR, LF or CR LF, and tells where in the
// file each line starts. A line within one block is handed over without a copy.
class LineSplitter {
public:
    explicit LineSplitter(std::uint64_t offset) : blockStart_(offset), lineStart_(offset) {}

    // Hands each complete line and its offset to `pager`; false once the pager is full.
    bool Feed(std::string_view block, Pager& pager) {
        std::size_t at = 0;
        if (afterCarriageReturn_ && !block.empty() && block.front() == '\n') {
            at = 1;  // the LF of a CR LF split between blocks
            lineStart_ = blockStart_ + 1;
        }
        afterCarriageReturn_ = false;
        bool wanted = true;
        while (wanted && at < block.size()) {
            std::size_t end = at;
            while (end < block.size() && block[end] != '\r' && block[end] != '\n') ++end;
            if (end == block.size()) {
                pending_.append(block.substr(at));
                break;
            }
            std::string_view line = block.substr(at, end - at);
            if (!pending_.empty()) line = pending_.append(line);
            wanted = pager.AddLine(line, lineStart_);
            pending_.clear();
            at = end + 1;
            if (block[end] == '\r') {
                if (at == block.size())
                    afterCarriageReturn_ = true;
                else if (block[at] == '\n')
                    ++at;
            }
            lineStart_ = blockStart_ + at;
        }
        blockStart_ += block.size();
        return wanted;
    }
    // A last line without a line end.
    void Finish(Pager& pager) {
        if (!pending_.empty() && !pager.Full()) pager.AddLine(pending_, lineStart_);
    }

private:
    std::uint64_t blockStart_;
    std::uint64_t lineStart_;
    std::string pending_;  // the start of a line that goes on in the next block
    bool afterCarriageReturn_ = false;
};

// Pages the whole print file in one pass of block reads.
std::uint64_t PageWholeFile(const std::filesystem::path& printFile, Pager& pager,
                            const WorkProgress& progress) {
    LineSplitter lines(0);
    std::uint64_t read = 0;
    const std::uint64_t size = progress ? FileSizeOrZero(printFile) : 0;
    ReadFileBlocks(printFile, kReadFileError, MissingFile::Throws, [&](std::string_view block) {
        read += block.size();
        if (!lines.Feed(block, pager)) return false;
        ReportProgress(progress, read, size);
        return true;
    });
    lines.Finish(pager);
    return pager.Finish();
}

}  // namespace

std::uint64_t ForEachPrintPage(const std::filesystem::path& printFile, PrintPageSize size,
                               std::uint64_t pageLimit,
                               const std::function<void(const std::vector<std::string>& lines)>& onPage) {
    Pager pager(size, pageLimit, onPage);
    return PageWholeFile(printFile, pager, {});
}

std::uint64_t CountPrintPages(const std::filesystem::path& printFile, PrintPageSize size) {
    Pager pager(size, UINT64_MAX, {});
    return PageWholeFile(printFile, pager, {});
}

PrintPageIndex::PrintPageIndex(std::filesystem::path printFile, PrintPageSize size,
                               const WorkProgress& progress)
    : file_(std::move(printFile)), size_(size) {
    Pager pager(size_, UINT64_MAX, {}, [this](std::uint64_t offset) { starts_.push_back(offset); });
    PageWholeFile(file_, pager, progress);
}

std::vector<std::string> PrintPageIndex::Page(std::uint64_t page) const {
    std::vector<std::string> lines;
    if (page >= starts_.size()) return lines;
    Pager pager(size_, 1, [&lines](const std::vector<std::string>& pageLines) { lines = pageLines; });
    LineSplitter splitter(starts_[page]);
    std::ifstream in(file_, std::ios::binary);
    if (!in.seekg(static_cast<std::streamoff>(starts_[page]))) throw Exception(kReadFileError);
    std::vector<char> block(kPageReadBlock);
    bool wanted = true;
    while (wanted && in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        wanted = splitter.Feed(std::string_view(block.data(), got), pager);
    }
    if (in.bad()) throw Exception(kReadFileError);
    splitter.Finish(pager);
    pager.Finish();
    return lines;
}

void WritePrintFile(const std::filesystem::path& ticketFile, const std::filesystem::path& printFile,
                    const PrintLayout& layout, const std::string& dateTimeText,
                    const WorkProgress& progress) {
    ReplaceFile(
        printFile,
        [&](std::ostream& out) {
            if (layout.printTitle)
                out << kLineEnd << std::string(kTitleIndent, ' ') << layout.title << kLineEnd << kLineEnd;
            if (layout.printDateTime)
                out << std::string(kDateIndent, ' ') << "Print datetime" << kFullWidthColon << dateTimeText
                    << kLineEnd;
            out << kLineEnd;
            RowWriter rows(out, layout);
            std::uint64_t written = 0;
            const bool any = ForEachTicketIfAny(ticketFile, kReadFileError, [&](const TicketView& ticket) {
                rows.Add(ticket.numbers);
                if (++written % kProgressEvery == 0) ReportProgress(progress, written, 0);
            });
            if (!any) throw Exception(kReadFileError);
            rows.Finish();
        },
        kReadFileError);
}
