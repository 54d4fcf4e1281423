#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/common/work_progress.h"

// The print file: numbered tickets in columns under an optional title and date line.

struct PrintLayout {
    int columns = 1;  // tickets per row; fewer than one prints one
    bool blankLineAfterBlock = false;
    int rowsPerBlock = 5;
    bool printTitle = false;
    std::string title;  // written as typed, blanks included
    bool printDateTime = false;
};

// Writes the whole ticket file as the print file, every line ended by CR LF, through a new
// file renamed over `printFile`. `dateTimeText` is the clock as the desktop shows it, read
// once by the caller. A missing or empty ticket file throws Exception("Read File Error!")
// and writes nothing. `progress` gets the tickets written so far (the total is left to the
// caller, who knows the count); a cancel leaves `printFile` as it was.
void WritePrintFile(const std::filesystem::path& ticketFile, const std::filesystem::path& printFile,
                    const PrintLayout& layout, const std::string& dateTimeText,
                    const WorkProgress& progress = {});

// A printed page in characters of a fixed-width font.
struct PrintPageSize {
    int columns = 80;  // characters per line
    int linesPerPage = 60;
};

// The print file cut into pages, read front to back so that only one page is held at a time.
// A line wider than the page goes on over further lines, broken before the cell (or else the
// word) that would cross the edge; a word wider than the page is cut. `onPage` gets each page's lines in
// order, for at most `pageLimit` pages; an exception it throws ends the walk. Returns the pages handed over.
// A missing print file throws Exception("Read File Error!").
std::uint64_t ForEachPrintPage(const std::filesystem::path& printFile, PrintPageSize size,
                               std::uint64_t pageLimit,
                               const std::function<void(const std::vector<std::string>& lines)>& onPage);
std::uint64_t CountPrintPages(const std::filesystem::path& printFile, PrintPageSize size);
