#pragma once
#include <filesystem>
#include <string>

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
// and writes nothing.
void WritePrintFile(const std::filesystem::path& ticketFile, const std::filesystem::path& printFile,
                    const PrintLayout& layout, const std::string& dateTimeText);
