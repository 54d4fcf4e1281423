#pragma once
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The formatted export: one line per ticket in one of four layouts.

struct ExportLayout {
    std::string_view item;  // the picture shown in the layout list
    bool numbered;          // the ticket's ordinal and ". " first
    std::string_view separator;
};

// In list order: the index of the chosen item selects the layout.
inline constexpr std::array<ExportLayout, 4> kExportLayouts{{
    {"XX XX XX XX XX XX", false, " "},
    {"XX-XX-XX-XX-XX-XX", false, "-"},
    {"NO. XX XX XX XX XX XX", true, " "},
    {"NO. XX-XX-XX-XX-XX-XX", true, "-"},
}};

// One ticket's line, without blanks at either end.
std::string FormatTicketLine(const ExportLayout& layout, int ordinal, std::span<const int> numbers);

// The chosen name, with ".txt" appended unless it ends in ".Txt" or ".txt".
std::filesystem::path ExportTargetName(const std::string& chosenName);

// Writes every ticket of the ticket file to `target` (through a new file renamed over it),
// each line ended by CR LF. A missing or empty ticket file writes an empty file. A ticket file
// that cannot be read throws Exception("Read File Error!"), a target that cannot be written
// Exception("File error!"); `target` stays as it was then.
void ExportFormattedTickets(const std::filesystem::path& ticketFile, const std::filesystem::path& target,
                            const ExportLayout& layout);
