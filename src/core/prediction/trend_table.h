#pragma once
// The drawings trend table: per drawing of a range, ten cells per ticked position with the
// drawn digit marked, and a last "Next Drawing" row holding the user's picks, which are kept in
// the lottery folder's Num_Dis_Next.nxt.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawings/drawing_file.h"
#include "core/statistics/statistics_range.h"

inline constexpr int kTrendFields = 82;  // key, numbers, eight blocks of ten cells
inline constexpr int kTrendBlocks = 4;   // blocks ever filled
inline constexpr const char* kNextDrawingKey = "Next Drawing";
inline constexpr const char* kNoPick = "=";
inline constexpr const char* kNextDrawingFile = "Num_Dis_Next.nxt";

// Shown cells: 40 for four positions, else 30.
int TrendCellCount(int match);

// The indexes of the drawings from the first keyed `from` through the first later keyed `to`;
// when `to` is `from` or comes before it, to the newest. A later drawing keyed `from` is taken
// like any other.
std::vector<std::size_t> SelectTrendRange(const DrawingRecords& history, std::string_view from,
                                          std::string_view to);

struct TrendOptions {
    int match = 3;
    std::vector<int> positions;       // ticked positions: block b shows the b-th of them
    std::optional<std::string> sign;  // Sign mode: this letter marks every hit instead of the digit
};

// Rows of kTrendFields texts: one per drawing of the range, then the "Next Drawing" row built
// from the first line of the picks file (nothing when there is none). A number outside 0-9
// marks no cell.
std::vector<TextRow> BuildTrendTable(const DrawingRecords& history, const std::vector<std::size_t>& range,
                                     const TrendOptions& options, const std::optional<std::string>& nextLine);

// The picks file's first line: nothing when the file is missing, "" when it is empty.
std::optional<std::string> ReadNextDrawingLine(const std::filesystem::path& file);
// The "Next Drawing" row's cells 2 to C+1 joined, written as the file's only line.
void WriteNextDrawingLine(const std::filesystem::path& file, const TextRow& nextRow, int match);
// Empties an existing picks file; a missing one stays missing.
void ClearNextDrawingFile(const std::filesystem::path& file);

// Picks or unpicks cell `field` of the "Next Drawing" row (the digit is its column title).
// False, with nothing changed, for any other row or for the key column.
bool ToggleNextDrawingCell(TextRow& row, int field, const std::string& title);
// Sets every shown cell of the "Next Drawing" row to "="; false for any other row.
bool ClearNextDrawingRow(TextRow& row, int match);

// "Position k Numbers: " followed by the picked digits of block k-1, each with a blank.
std::vector<std::string> NextDrawingPickLines(const TextRow& lastRow, int match);
