/*
 * Turns each ticket of the ticket file into one text line of a chosen layout and writes the lines
 * to the export file. FormatInto builds a line in a string the caller hands in. FormatTicketLine
 * wraps it for a single line, and the export loop reuses one string for every ticket.
 * ExportTargetName only settles the file name.
 */
#include "core/output/formatted_export.h"

#include <ostream>

#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/output/ticket_source.h"

namespace {

void FormatInto(const ExportLayout& layout, int ordinal, std::span<const int> numbers, std::string& line) {
    // Cleared first because the export loop passes in the same string for each ticket.
    line.clear();
    if (layout.numbered) {
        line += std::to_string(ordinal);
        line += ". ";
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) line += layout.separator;
        line += std::to_string(numbers[i]);
    }
    // A ticket without numbers leaves "12. ": the line never ends in a blank.
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

}  // namespace

std::string FormatTicketLine(const ExportLayout& layout, int ordinal, std::span<const int> numbers) {
    std::string line;
    FormatInto(layout, ordinal, numbers, line);
    return line;
}

std::filesystem::path ExportTargetName(const std::string& chosenName) {
    const bool endsTxt =
        chosenName.size() >= 4 && (chosenName.ends_with(".Txt") || chosenName.ends_with(".txt"));
    return endsTxt ? std::filesystem::path(chosenName) : std::filesystem::path(chosenName + ".txt");
}

void ExportFormattedTickets(const std::filesystem::path& ticketFile, const std::filesystem::path& target,
                            const ExportLayout& layout) {
    ReplaceFile(target, [&](std::ostream& out) {
        std::string line;
        int ordinal = 0;
        ForEachTicketIfAny(ticketFile, "Read File Error!", [&](const TicketView& ticket) {
            // Ordinals run from 1 in file order, so the third ticket opens with "3. " in a
            // numbered layout.
            FormatInto(layout, ++ordinal, ticket.numbers, line);
            out << line << "\r\n";
        });
    });
}
