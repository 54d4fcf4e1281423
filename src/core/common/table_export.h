#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A grid's contents as plain texts (UTF-8), written as a text, HTML or XLS file.
struct ExportTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};

// One line per row, cells separated by a tab, the title row first, CR LF line ends.
void WriteTableAsText(const std::filesystem::path& path, const ExportTable& table);
// A UTF-8 HTML document with one table whose first row holds the titles.
void WriteTableAsHtml(const std::filesystem::path& path, const ExportTable& table);
// An Excel 97-2003 workbook (BIFF8 in a compound file) with one sheet of text cells, titles in row 1.
// Throws Exception when the table exceeds the format's 65,536 rows, 256 columns or 32,767 characters a cell.
void WriteTableAsXls(const std::filesystem::path& path, const ExportTable& table);
