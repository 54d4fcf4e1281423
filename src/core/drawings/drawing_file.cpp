/*
 * Reads and checks drawing lines of the form "date numbers...". CheckDrawingLine is the one rule:
 * the loaders, the problem texts and the bulk check all call it with a numbers buffer sized by
 * NumbersBuffer. LoadDrawingLines and its wrappers keep each trimmed non-blank line as text.
 * ReadDrawingRecords instead reads the whole file once, checks every line, and stores keys,
 * numbers texts and numbers as offsets into the bytes it keeps. GetWeekDayName turns a date key
 * into a weekday using the same calendar test as the key check.
 */
#include "core/drawings/drawing_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace fs = std::filesystem;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A non-empty run of digits as a number, capped well above every date part's range.
std::optional<int> DigitsValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        // The cap keeps a long digit run from overflowing int, so 99999999 still reads as a
        // number; the item's width limit is left to the caller.
        value = std::min(value * 10 + (c - '0'), 100000);
    }
    return value;
}

int DaysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule: 2024 and 2000 are leap years, but 1900 is not, so February 1900 has 28
    // days.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A day of the Gregorian calendar between the years 1 and 9999.
bool IsCalendarDate(int month, int day, int year) {
    // The && order matters here, because the month is range-checked before DaysInMonth uses it to
    // index its table.
    return month >= 1 && month <= 12 && year >= 1 && year <= 9999 && day >= 1 &&
           day <= DaysInMonth(month, year);
}

// Three digit runs joined by "/" (or by "-" when the key holds one) naming a calendar day.
bool IsDateKey(std::string_view key) {
    // The separator becomes '-' as soon as the key holds one, so a key mixing '-' and '/' fails at
    // the '/'.
    const char separator = key.find('-') != std::string_view::npos ? '-' : '/';
    std::array<int, 3> parts{};
    std::size_t part = 0;
    bool digits = false;
    for (const char c : key) {
        if (c == separator) {
            // An empty part ("1//2023") or a fourth part ends the test, so `part` never passes 2
            // and parts[part] stays in bounds.
            if (!digits || part == 2) return false;
            ++part;
            digits = false;
        } else if (IsDigit(c)) {
            parts[part] = std::min(parts[part] * 10 + (c - '0'), 100000);
            digits = true;
        } else {
            return false;
        }
    }
    // Example: "2/29/2024" gives parts 2, 29 and 2024 and passes. "2/29/2023" fails the day limit,
    // and "2/28/" fails because its last part has no digits.
    const auto [month, day, year] = parts;
    return digits && part == 2 && IsCalendarDate(month, day, year);
}

// Every byte up to the blank counts as trimmable, so tabs, carriage returns and other control
// characters go too; bytes above 127 stay.
bool IsTrimmedAway(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && IsTrimmedAway(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmedAway(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<int> NumbersBuffer(const DrawingShape& shape) {
    // One slot for each possible number, match digits plus bonus numbers; a negative shape value
    // counts as 0.
    return std::vector<int>(static_cast<std::size_t>(std::max(shape.match, 0) + std::max(shape.bonus, 0)));
}

}  // namespace

std::string DrawingKey(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

std::string DrawingNumbersText(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? line : line.substr(blank + 1);
}

std::optional<std::vector<DrawingLine>> LoadDrawingLines(const fs::path& drawingsFile) {
    if (!RegularFileExists(drawingsFile)) return std::nullopt;
    std::vector<DrawingLine> drawings;
    const auto lines = LoadLines(drawingsFile);
    // lineNumber is i + 1 over all lines, blank ones included, so it names the line as the file
    // shows it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text = Trim(lines[i]);
        if (!text.empty()) drawings.push_back({i + 1, std::move(text)});
    }
    return drawings;
}

std::optional<std::vector<std::string>> LoadDrawingTexts(const fs::path& drawingsFile) {
    auto drawings = LoadDrawingLines(drawingsFile);
    if (!drawings) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(drawings->size());
    for (auto& drawing : *drawings) texts.push_back(std::move(drawing.text));
    return texts;
}

std::optional<std::vector<std::string>> LoadDrawingKeys(const fs::path& drawingsFile) {
    const auto drawings = LoadDrawingLines(drawingsFile);
    if (!drawings) return std::nullopt;
    std::vector<std::string> keys;
    keys.reserve(drawings->size());
    for (const auto& drawing : *drawings) keys.push_back(DrawingKey(drawing.text));
    return keys;
}

std::optional<std::vector<int>> LoadDrawnNumbers(const fs::path& drawingsFile, int index,
                                                 const DrawingShape& shape) {
    const auto drawings = LoadDrawingLines(drawingsFile);
    if (!drawings || index < 0 || static_cast<std::size_t>(index) >= drawings->size()) return std::nullopt;
    std::vector<int> numbers = NumbersBuffer(shape);
    const DrawingLineCheck check =
        CheckDrawingLine((*drawings)[static_cast<std::size_t>(index)].text, shape, numbers);
    if (check.fault != DrawingLineCheck::Fault::None) return std::nullopt;
    // The buffer has room for every bonus number, so it is cut to the numbers the line holds, e.g.
    // 4 of 4 + 2 slots.
    numbers.resize(static_cast<std::size_t>(check.count));
    return numbers;
}

DrawingLineCheck CheckDrawingLine(std::string_view line, const DrawingShape& shape, std::span<int> numbers) {
    using Fault = DrawingLineCheck::Fault;
    DrawingLineCheck check;
    // Records the fault and returns a copy of the check, whose count is whatever had been counted
    // when the fault arose.
    auto failed = [&check](Fault fault, std::string_view item = {}, bool bonus = false) {
        check.fault = fault;
        check.item = item;
        check.bonusItem = bonus;
        return check;
    };
    if (line.empty()) return failed(Fault::Empty);
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return failed(Fault::NoBlank);
    const std::string_view key = line.substr(0, blank);
    if (!IsDateKey(key)) return failed(Fault::NotADate, key);
    // One pass over the items; a wrong count outranks a bad item.
    const std::string_view rest = line.substr(blank + 1);
    std::optional<DrawingLineCheck> badItem;
    std::size_t start = 0;
    // When `at == rest.size()` it acts as a blank after the last item, so the last item is closed
    // like the others. Two blanks in a row give an empty item, which DigitsValue refuses.
    for (std::size_t at = 0; at <= rest.size(); ++at) {
        if (at < rest.size() && rest[at] != ' ') continue;
        const std::string_view item = rest.substr(start, at - start);
        // Items after the first `match` are bonus places and may have two digits. Example with
        // match 4 and bonus 1: "3 0 7 1 12" reads four single digits, then bonus 12, with count 5.
        const bool bonus = check.count >= shape.match;
        const auto value = DigitsValue(item);
        // Only the first bad item is kept, and it is reported only after the count has been found
        // right.
        if (!badItem && (!value || item.size() > (bonus ? 2u : 1u)))
            badItem = DrawingLineCheck{Fault::BadNumber, item, bonus, 0};
        // Items beyond the buffer are still counted, so a line with too many numbers reaches
        // WrongCount instead of writing past `numbers`.
        if (value && static_cast<std::size_t>(check.count) < numbers.size())
            numbers[static_cast<std::size_t>(check.count)] = *value;
        ++check.count;
        start = at + 1;
    }
    if (check.count < shape.match || check.count > shape.match + shape.bonus)
        return failed(Fault::WrongCount);
    if (badItem) return failed(Fault::BadNumber, badItem->item, badItem->bonusItem);
    return check;
}

std::string DrawingLineProblemText(const DrawingLineCheck& check, const DrawingShape& shape) {
    using Fault = DrawingLineCheck::Fault;
    switch (check.fault) {
        case Fault::None:
            return {};
        case Fault::Empty:
            return "the line is empty";
        case Fault::NoBlank:
            return "no blank between the date and the numbers";
        case Fault::NotADate:
            return "'" + QuotedText(check.item) + "' is not a date";
        case Fault::WrongCount:
            return "expected " + IntToStr(shape.match) + " digits" +
                   (shape.bonus > 0 ? " and at most " + IntToStr(shape.bonus) + " bonus numbers"
                                    : std::string()) +
                   " after the date";
        case Fault::BadNumber:
            return "'" + QuotedText(check.item) + "' is not " +
                   (check.bonusItem ? "a bonus number" : "a digit");
    }
    return {};
}

namespace {

std::string LineProblemMessage(std::size_t lineNumber, const std::string& source,
                               const DrawingLineCheck& check, const DrawingShape& shape) {
    return "Line " + IntToStr(static_cast<long long>(lineNumber)) + " of " + source + ": " +
           DrawingLineProblemText(check, shape) + ".";
}

}  // namespace

std::string DrawingLineProblem(const std::string& line, const DrawingShape& shape) {
    std::vector<int> numbers = NumbersBuffer(shape);
    return DrawingLineProblemText(CheckDrawingLine(line, shape, numbers), shape);
}

void CheckDrawingLines(const std::vector<DrawingLine>& lines, const DrawingShape& shape,
                       const std::string& source) {
    // One buffer serves every line, since only the fault is used here.
    std::vector<int> numbers = NumbersBuffer(shape);
    for (const DrawingLine& line : lines) {
        const DrawingLineCheck check = CheckDrawingLine(line.text, shape, numbers);
        if (check.fault != DrawingLineCheck::Fault::None)
            throw Exception(LineProblemMessage(line.lineNumber, source, check, shape));
    }
}

namespace {

// The history's bytes, nothing when the file does not exist. Whatever stops the read says that
// the file cannot be read, with the reason after it where there is more to tell (a folder in the
// file's place), so that no window takes it for a line to mend.
std::optional<std::string> ReadHistoryText(const fs::path& drawingsFile) {
    // The message is built before the try, so the rethrow test and the wrapped message compare and
    // use the same text.
    const std::string cannotRead = CannotReadMessage(drawingsFile);
    try {
        if (!RegularFileExists(drawingsFile)) return std::nullopt;
        return ReadWholeFile(drawingsFile, cannotRead);
    } catch (const Exception& e) {
        // An error that already says the file cannot be read passes unchanged. Any other error
        // gets that sentence put in front, so callers see one form.
        if (e.what() == cannotRead) throw;
        throw Exception(cannotRead + "\n" + e.what());
    }
}

}  // namespace

std::optional<DrawingRecords> ReadDrawingRecords(const fs::path& drawingsFile, const DrawingShape& shape) {
    std::optional<std::string> historyText = ReadHistoryText(drawingsFile);
    if (!historyText) return std::nullopt;
    DrawingRecords records;
    records.text_ = std::move(*historyText);
    // Places in the text are stored as 32-bit offsets, so a file too large for them is refused as
    // unreadable.
    if (records.text_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Exception(CannotReadMessage(drawingsFile));
    const std::string_view text = records.text_;
    // bodyStart is the length of a leading byte-order mark, or 0 when there is none; lines are
    // read from after it.
    const std::size_t bodyStart = text.size() - StripByteOrderMark(text).size();
    std::vector<int> numbers = NumbersBuffer(shape);
    // A drawing line is some 15 bytes long.
    records.drawings_.reserve(text.size() / 12);
    records.numbers_.reserve(text.size() / 12 * static_cast<std::size_t>(std::max(shape.match, 0)));
    std::size_t lineNumber = 0;
    for (std::size_t start = bodyStart; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        ++lineNumber;
        const std::string_view line = TrimView(text.substr(start, end - start));
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        if (line.empty()) continue;
        const DrawingLineCheck check = CheckDrawingLine(line, shape, numbers);
        if (check.fault != DrawingLineCheck::Fault::None)
            throw RefusedHistory(LineProblemMessage(lineNumber, drawingsFile.string(), check, shape),
                                 records.drawings_.size());
        // line is a view into text, so its distance from text.data() is its offset. Offsets are
        // stored rather than views, so they stay valid when records and its text_ are moved on
        // return.
        const auto begin = static_cast<std::uint32_t>(line.data() - text.data());
        // The trimmed line passed the check, so it holds a blank and the key ends there.
        const auto blank = static_cast<std::uint32_t>(line.find(' '));
        records.drawings_.push_back({begin, begin + blank, begin + static_cast<std::uint32_t>(line.size()),
                                     static_cast<std::uint32_t>(records.numbers_.size()),
                                     static_cast<std::uint32_t>(check.count)});
        records.numbers_.insert(records.numbers_.end(), numbers.begin(), numbers.begin() + check.count);
    }
    return records;
}

std::string NoDrawingMessage(const fs::path& file) { return file.string() + " holds no drawing."; }

std::string GetWeekDayName(const std::string& key, bool cutAtBlank) {
    std::string text = key;
    if (cutAtBlank) {
        const auto blank = text.find(' ');
        if (blank != std::string::npos) text.erase(blank);
    }
    // date keeps the key as given for the error text, because takePart erases text as it reads.
    const std::string date = text;
    const char separator = text.find('-') != std::string::npos ? '-' : '/';
    auto takePart = [&text, separator]() {
        // Takes the text up to the separator and removes it along with the separator; without a
        // separator it takes the rest and leaves the text empty.
        const auto at = text.find(separator);
        const int value = StrToInt(text.substr(0, at));
        text.erase(0, at == std::string::npos ? text.size() : at + 1);
        return value;
    };
    int month = takePart();
    const int day = takePart();
    int year = StrToInt(text);
    // The formula below overflows on years near the int limit; no drawing is dated so.
    if (!IsCalendarDate(month, day, year)) throw Exception("'" + QuotedText(date) + "' is not a valid date");
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year.
    if (month == 1 || month == 2) {
        year -= 1;
        month += 12;
    }
    // Example: 1/1/2000 becomes month 13 of 1999, and 8 + 26 + 1 + 1999 + 499 + 4 - 19 = 2518.
    // Since 2518 % 7 = 5, it picks Saturday; index 0 is Monday.
    const int w = ((3 * month + 3) / 5 + 2 * month + day + year + year / 4 + year / 400 - year / 100) % 7;
    static const char* const kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    return kNames[w];
}
