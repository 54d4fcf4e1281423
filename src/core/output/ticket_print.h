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

// The print file cut into pages. A line wider than the page goes on over further lines, broken
// before the cell (or else the word) that would cross the edge; a word wider than the page is
// cut. A missing print file throws Exception("Read File Error!").

// Reads the file front to back so that only one page is held at a time: `onPage` gets each
// page's lines in order, for at most `pageLimit` pages; an exception it throws ends the walk.
// Returns the pages handed over.
std::uint64_t ForEachPrintPage(const std::filesystem::path& printFile, PrintPageSize size,
                               std::uint64_t pageLimit,
                               const std::function<void(const std::vector<std::string>& lines)>& onPage);
std::uint64_t CountPrintPages(const std::filesystem::path& printFile, PrintPageSize size);

// Where each page of the print file starts, found in one pass that keeps no text, so that a
// preview reads only the pages it shows. The file must not change while the index is used.
class PrintPageIndex {
public:
    // `progress` hears the bytes read of the file's size; a cancel throws WorkCancelled.
    PrintPageIndex(std::filesystem::path printFile, PrintPageSize size, const WorkProgress& progress = {});

    std::uint64_t count() const { return starts_.size(); }
    // The lines of page `page` (from 0), as ForEachPrintPage hands them over.
    std::vector<std::string> Page(std::uint64_t page) const;

private:
    std::filesystem::path file_;
    PrintPageSize size_;
    std::vector<std::uint64_t> starts_;  // the file offset of each page's first line or piece
};
