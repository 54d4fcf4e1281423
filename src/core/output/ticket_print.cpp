#include "core/output/ticket_print.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/output/ticket_source.h"

namespace {

const std::string kReadFileError = "Read File Error!";
constexpr int kProgressEvery = 1 << 12;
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

// Gathers lines into pages and hands each full page over.
class Pager {
public:
    using OnPage = std::function<void(const std::vector<std::string>&)>;
    Pager(PrintPageSize size, std::uint64_t pageLimit, const OnPage& onPage)
        : columns_(static_cast<std::size_t>(std::max(size.columns, 1))),
          linesPerPage_(static_cast<std::size_t>(std::max(size.linesPerPage, 1))),
          pageLimit_(pageLimit),
          onPage_(onPage) {}

    bool Full() const { return pages_ >= pageLimit_; }

    void AddLine(std::string_view line) {
        // Blanks at the end are not seen, so they never make a line wrap.
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        while (line.size() > columns_ && !Full()) {
            const std::size_t at = BreakAt(line, columns_);
            AddPiece(line.substr(0, at));
            line.remove_prefix(at);
        }
        AddPiece(line);
    }

    std::uint64_t Finish() {
        if (!page_.empty()) EndPage();
        return pages_;
    }

private:
    void AddPiece(std::string_view piece) {
        if (Full()) return;
        page_.emplace_back(piece);
        if (page_.size() == linesPerPage_) EndPage();
    }
    void EndPage() {
        onPage_(page_);
        page_.clear();
        ++pages_;
    }

    const std::size_t columns_;
    const std::size_t linesPerPage_;
    const std::uint64_t pageLimit_;
    const OnPage& onPage_;
    std::vector<std::string> page_;
    std::uint64_t pages_ = 0;
};

}  // namespace

std::uint64_t ForEachPrintPage(const std::filesystem::path& printFile, PrintPageSize size,
                               std::uint64_t pageLimit,
                               const std::function<void(const std::vector<std::string>& lines)>& onPage) {
    Pager pager(size, pageLimit, onPage);
    std::string line;
    bool afterCarriageReturn = false;
    bool unfinishedLine = false;
    ReadFileBlocks(printFile, kReadFileError, MissingFile::Throws, [&](std::string_view block) {
        for (const char c : block) {
            // CR, LF or CR LF end a line.
            if (c == '\n' && afterCarriageReturn) {
                afterCarriageReturn = false;
                continue;
            }
            afterCarriageReturn = c == '\r';
            if (c == '\r' || c == '\n') {
                pager.AddLine(line);
                line.clear();
                unfinishedLine = false;
                if (pager.Full()) return false;
            } else {
                line += c;
                unfinishedLine = true;
            }
        }
        return true;
    });
    if (unfinishedLine && !pager.Full()) pager.AddLine(line);
    return pager.Finish();
}

std::uint64_t CountPrintPages(const std::filesystem::path& printFile, PrintPageSize size) {
    return ForEachPrintPage(printFile, size, UINT64_MAX, [](const std::vector<std::string>&) {});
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
