/*
 * Saves and loads the four per-position picked lists as text lines, and builds the copied text for
 * the game's positions.
 */
#include "core/generation/numbers_file.h"

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/generation/generators.h"
#include "core/tickets/ticket_commands.h"

namespace fs = std::filesystem;

fs::path NumbersFileName(const std::string& chosenName) { return WithExtension(chosenName, ".Num"); }

std::string PickedListLine(const std::vector<std::string>& list) {
    std::string line;
    // Each entry gets a trailing blank: {"1", "23"} gives "1 23 ", and an empty list gives an
    // empty line.
    for (const auto& entry : list) line += entry + ' ';
    return line;
}

void SaveNumbersFile(const fs::path& file, const PickedLists& lists) {
    std::string text;
    // All four lines are written even in a 3-digit game.
    for (const auto& list : lists) text += PickedListLine(list) + "\r\n";
    ReplaceFileWithText(file, text, WriteErrorMessage(file));
}

std::array<std::vector<int>, 4> LoadNumbersFile(const fs::path& file) {
    const std::vector<std::string> lines = LoadLines(file, OpenErrorMessage(file));
    std::array<std::vector<int>, 4> numbers;
    // Reading stops at the fourth line or at the file's end, whichever comes first.
    for (std::size_t p = 0; p < numbers.size() && p < lines.size(); ++p) {
        try {
            numbers[p] = ParseNumberList(Trim(lines[p]));
        } catch (const Exception&) {
            break;
        }
    }
    return numbers;
}

std::string SelectedNumbersText(const PickedLists& lists, int match) {
    std::string text;
    // Any match other than 4 copies three lines.
    const std::size_t positions = match == 4 ? 4 : 3;
    for (std::size_t p = 0; p < positions; ++p) text += PickedListLine(lists[p]) + "\r\n";
    return text;
}
