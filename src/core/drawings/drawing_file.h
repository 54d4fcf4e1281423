#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/exception.h"

// A drawing line is "key numbers...": the key before the first blank, the numbers after it.
// Every reader takes a line by one rule: blanks and control characters off both ends, a line
// left empty is no drawing and is skipped.
std::string DrawingKey(const std::string& line);
// The text after the first blank, or the whole line when it has none.
std::string DrawingNumbersText(const std::string& line);

struct DrawingLine {
    std::size_t lineNumber = 0;  // in the file, from 1
    std::string text;            // trimmed, never empty
};

// The drawings of the file in file order, read past a leading byte-order mark. Nothing when the
// file does not exist.
std::optional<std::vector<DrawingLine>> LoadDrawingLines(const std::filesystem::path& drawingsFile);
// The texts of LoadDrawingLines, for readers that need no line numbers.
std::optional<std::vector<std::string>> LoadDrawingTexts(const std::filesystem::path& drawingsFile);

// The keys of every drawing, in file order (an empty key for a line without a blank).
// Nothing when the file does not exist.
std::optional<std::vector<std::string>> LoadDrawingKeys(const std::filesystem::path& drawingsFile);

// What a lottery's drawings look like: `match` single digits, then at most `bonus` bonus numbers.
struct DrawingShape {
    int match = 4;
    int bonus = 0;
};

// The numbers of drawing `index` (an index into LoadDrawingKeys). Nothing when the file is
// missing, the index is outside the file, or the line breaks the drawing-line rule.
std::optional<std::vector<int>> LoadDrawnNumbers(const std::filesystem::path& drawingsFile, int index,
                                                 const DrawingShape& shape);

// The one drawing-line rule: a key that is a calendar date (month/day/year or month-day-year),
// one blank, the numbers separated by single blanks, `match` single digits then at most `bonus`
// bonus numbers of one or two digits. Checked on a trimmed line without building a text; the numbers of a
// good line go to `numbers` (which must hold match + bonus values).
struct DrawingLineCheck {
    enum class Fault { None, Empty, NoBlank, NotADate, WrongCount, BadNumber };
    Fault fault = Fault::None;
    std::string_view item;   // the key (NotADate) or the number item (BadNumber)
    bool bonusItem = false;  // BadNumber: the item stands at a bonus place
    int count = 0;           // numbers on the line
};
DrawingLineCheck CheckDrawingLine(std::string_view line, const DrawingShape& shape, std::span<int> numbers);
// Why the check failed, as the editor, the import and the download say it; empty when it did not.
std::string DrawingLineProblemText(const DrawingLineCheck& check, const DrawingShape& shape);

// Why a (trimmed) line is no drawing of `shape`, or the empty text when it is one: a date key
// (month/day/year or month-day-year), one blank, the numbers separated by single blanks.
std::string DrawingLineProblem(const std::string& line, const DrawingShape& shape);

// Every line checked by the drawing-line rule; the first that breaks it throws
// "Line <n> of <source>: <problem>.".
void CheckDrawingLines(const std::vector<DrawingLine>& lines, const DrawingShape& shape,
                       const std::string& source);

// The drawing history read once through the drawing-line rule: the file's bytes kept whole, every
// drawing's key and numbers text as places in them, its numbers in one flat list.
class DrawingRecords {
public:
    std::size_t size() const { return drawings_.size(); }
    bool empty() const { return drawings_.empty(); }
    std::string_view Key(std::size_t i) const { return Text(drawings_[i].keyBegin, drawings_[i].keyEnd); }
    // The text after the key's blank, as written in the file.
    std::string_view NumbersText(std::size_t i) const {
        return Text(drawings_[i].keyEnd + 1, drawings_[i].lineEnd);
    }
    std::span<const int> Numbers(std::size_t i) const {
        return std::span<const int>(numbers_).subspan(drawings_[i].firstNumber, drawings_[i].numberCount);
    }
    std::vector<int> NumberList(std::size_t i) const {
        const auto numbers = Numbers(i);
        return {numbers.begin(), numbers.end()};
    }

private:
    friend std::optional<DrawingRecords> ReadDrawingRecords(const std::filesystem::path&,
                                                            const DrawingShape&);
    struct Drawing {
        std::uint32_t keyBegin, keyEnd, lineEnd;
        std::uint32_t firstNumber, numberCount;
    };
    std::string_view Text(std::uint32_t begin, std::uint32_t end) const {
        return std::string_view(text_).substr(begin, end - begin);
    }
    std::string text_;
    std::vector<Drawing> drawings_;
    std::vector<int> numbers_;
};

// The history reader's refusal of a line, told apart from its other errors (a file it cannot
// read) so that a window can add where the line is mended and the editor can show the line.
class RefusedHistory : public Exception {
public:
    RefusedHistory(const std::string& message, std::size_t drawingIndex)
        : Exception(message), drawingIndex_(drawingIndex) {}
    // The refused line's place among the drawings of the file (its lines that are not blank), from 0.
    std::size_t DrawingIndex() const { return drawingIndex_; }

private:
    std::size_t drawingIndex_;
};

// The drawings of the file (lines as LoadDrawingLines takes them) read in one pass. Nothing when
// the file does not exist; a line that breaks the drawing-line rule throws RefusedHistory
// "Line <n> of <file>: <problem>.", so no drawing is read by another rule than import's. A file
// that cannot be read (a folder in its place) throws Exception "Cannot read file:  <file>",
// followed on a line of its own by the reason where there is more to tell.
std::optional<DrawingRecords> ReadDrawingRecords(const std::filesystem::path& drawingsFile,
                                                 const DrawingShape& shape);

// "<file> holds no drawing.": a history without any drawing replaces nothing.
std::string NoDrawingMessage(const std::filesystem::path& file);

// English weekday name of a date key "m/d/yyyy" or "m-d-yyyy"; with `cutAtBlank` a
// whole drawing line may be passed. A part that is no number throws the conversion error;
// a key that is no day of the calendar (2/30, 2/29 of a common year) or lies outside the years
// 1-9999 throws "'<key>' is not a valid date".
std::string GetWeekDayName(const std::string& key, bool cutAtBlank);
