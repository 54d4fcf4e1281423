#include "core/output/ticket_print.h"

#include <algorithm>
#include <ostream>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/output/ticket_source.h"

namespace {

const std::string kReadFileError = "Read File Error!";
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

}  // namespace

void WritePrintFile(const std::filesystem::path& ticketFile, const std::filesystem::path& printFile,
                    const PrintLayout& layout, const std::string& dateTimeText) {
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
            const bool any = ForEachTicketIfAny(ticketFile, kReadFileError,
                                                [&](const TicketView& ticket) { rows.Add(ticket.numbers); });
            if (!any) throw Exception(kReadFileError);
            rows.Finish();
        },
        kReadFileError);
}
