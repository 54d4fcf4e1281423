#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The numbers file (*.Num): four lines, one per position, each entry of the position's
// picked list followed by one blank; CR LF line ends.

using PickedLists = std::array<std::vector<std::string>, 4>;

// `chosenName` with ".Num" appended unless its last four characters are exactly ".Num".
std::filesystem::path NumbersFileName(const std::string& chosenName);

// One line of the file or of the copied text: every entry followed by one blank.
std::string PickedListLine(const std::vector<std::string>& list);

// Writes all four lines, replacing the file only when complete; a failure throws naming it.
void SaveNumbersFile(const std::filesystem::path& file, const PickedLists& lists);

// The four positions' numbers. Missing lines are empty, later lines ignored; a line that is
// no number list leaves it and every later position empty. A file that cannot be read throws
// naming it, before anything is returned.
std::array<std::vector<int>, 4> LoadNumbersFile(const std::filesystem::path& file);

// "Copy Selected": the lines of positions 1 to `match` (3 or 4), each ended by CR LF.
std::string SelectedNumbersText(const PickedLists& lists, int match);
