/*
 * Turns a digit history into per-position prediction sets and back-tests them. WindowCounts keeps
 * one digit ranking per position over a window of drawings. PredictNow fills it once from the
 * newest window. VerifyDrawings fills it from the window before the first verified drawing, then
 * slides it one drawing at a time, recording each drawing with the sets read just before the
 * slide. Verification stores those rows compactly as joined keys, packed set digits and a hit
 * bitmask, and builds a cell's text only when AppendCell asks for it; the statistics helpers
 * summarise its Correct Count column through ShowColumnStatistics.
 */
#include "core/prediction/prediction.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string_view>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/digit_ranking.h"

namespace {

// Marks a position whose number is not a single digit; DigitsOf fills every slot with it first, so
// Add and Slide skip those positions.
constexpr int kNoDigit = -1;
// VerifyDrawings reports progress whenever the number of finished drawings is a multiple of this
// (0, 256, 512, ...), then once more at the end.
constexpr std::size_t kDrawingsPerReport = 256;
using PositionDigits = std::array<std::int8_t, 4>;

// Only 4 gives four positions; 3, 0 or any other value gives three, and this bounds every
// per-position loop below.
int Positions(int match) { return match == 4 ? 4 : 3; }

// The digits of a drawing's first positions; a position past the drawing, or holding a bonus
// number, has no digit.
PositionDigits DigitsOf(std::span<const int> numbers, int positions) {
    PositionDigits digits;
    digits.fill(kNoDigit);
    // Only the first min(size, positions) numbers are read; e.g. numbers {3, 12, 7} with three
    // positions give {3, -1, 7, -1}, since 12 is no digit and the fourth slot is unused.
    const auto known = std::min(numbers.size(), static_cast<std::size_t>(positions));
    for (std::size_t k = 0; k < known; ++k)
        if (numbers[k] >= 0 && numbers[k] <= 9) digits[k] = static_cast<std::int8_t>(numbers[k]);
    return digits;
}

// Per position, the ranking of the digits in a window of drawings that slides by adding the
// newest drawing and dropping the oldest.
class WindowCounts {
public:
    // One ranking of ten digit values per position; the rankings change only through Count and are
    // read only through First.
    explicit WindowCounts(int positions)
        : positions_(static_cast<std::size_t>(positions)),
          rankings_(positions_, CountRanking(kDigitValues)) {}
    void Add(const PositionDigits& digits, int step) {
        for (std::size_t k = 0; k < positions_; ++k)
            if (digits[k] != kNoDigit) rankings_[k].Count(digits[k], step);
    }
    // Adds the newest drawing and drops the oldest; a digit that both hold keeps its count.
    void Slide(const PositionDigits& newest, const PositionDigits& oldest) {
        for (std::size_t k = 0; k < positions_; ++k) {
            // Equal entries cancel out, which covers a digit drawn at both ends and two missing
            // digits; with a zero window newest and oldest are the same drawing, so the counts
            // never move.
            if (newest[k] == oldest[k]) continue;
            if (newest[k] != kNoDigit) rankings_[k].Count(newest[k], 1);
            if (oldest[k] != kNoDigit) rankings_[k].Count(oldest[k], -1);
        }
    }
    // Returned as a span rather than a vector; Sets copies each one into its own vector.
    std::span<const int> Set(std::size_t position, int size) const {
        return rankings_[position].First(static_cast<std::size_t>(size));
    }
    // The prediction sets, one per position.
    std::vector<std::vector<int>> Sets(const PredictionSettings& settings) const {
        const int size = PredictionSetSize(settings.from, settings.predictionCount);
        std::vector<std::vector<int>> sets;
        for (std::size_t k = 0; k < positions_; ++k) {
            const auto set = Set(k, size);
            sets.emplace_back(set.begin(), set.end());
        }
        return sets;
    }

private:
    static constexpr std::size_t kDigitValues = 10;
    std::size_t positions_;
    std::vector<CountRanking> rankings_;
};

std::vector<int> AllPositions(int positions) {
    std::vector<int> list;
    for (int p = 1; p <= positions; ++p) list.push_back(p);
    return list;
}

ColumnStatistics CorrectCountStatistics(const std::vector<TextRow>& rows, int column) {
    // The columns passed here are at least 2, so the optional holds a value; its built title
    // "Correct Count ()" is replaced by the plain caption.
    auto statistics = ShowColumnStatistics(rows, column, "Correct Count", "");
    statistics->chartTitle = "Correct Count";
    return std::move(*statistics);
}

}  // namespace

Verification VerifyDrawings(const DrawingRecords& history, const PredictionSettings& settings, int fromIndex,
                            int toIndex, const WorkProgress& progress) {
    const int positions = Positions(settings.match);
    const int setSize = PredictionSetSize(settings.from, settings.predictionCount);
    Verification verification(positions, setSize);
    // A negative window counts as zero, and last is clamped to the newest drawing; an empty range
    // returns before the window check, so a fromIndex past the history never throws.
    const int window = std::max(settings.window, 0);
    const int last = std::min(toIndex, static_cast<int>(history.size()) - 1);
    if (fromIndex > last) return verification;
    // The window must fit before the first verified drawing: with window 10, fromIndex 9 throws
    // and fromIndex 10 is the earliest allowed.
    if (fromIndex < window) throw Exception(TooFewDrawingsMessage(settings.window));

    const std::vector<int> positionList = AllPositions(positions);
    // Only the drawings a window reads are converted, each once.
    const auto first = static_cast<std::size_t>(fromIndex - window);
    // digits[i] belongs to history index first + i, covering the window before fromIndex and every
    // verified drawing.
    std::vector<PositionDigits> digits;
    digits.reserve(static_cast<std::size_t>(last) + 1 - first);
    for (auto i = first; i <= static_cast<std::size_t>(last); ++i)
        digits.push_back(DigitsOf(history.Numbers(i), positions));

    WindowCounts counts(positions);
    // Seeds the counts with the window drawings just before fromIndex, digits[0] to digits[window
    // - 1].
    for (std::size_t i = 0; i < static_cast<std::size_t>(window); ++i) counts.Add(digits[i], 1);
    const auto total = static_cast<std::uint64_t>(last - fromIndex + 1);
    verification.Reserve(total);
    std::vector<int> drawn;
    for (int p = fromIndex; p <= last; ++p) {
        const auto done = static_cast<std::uint64_t>(p - fromIndex);
        if (done % kDrawingsPerReport == 0) ReportProgress(progress, done, total);
        PickPositionsInto(history.Numbers(static_cast<std::size_t>(p)), positionList, drawn);

        // The sets are taken before Slide adds drawing p, so each drawing is judged only by the
        // window before it; Add copies their digits into the row.
        std::array<std::span<const int>, 4> sets;
        for (std::size_t k = 0; k < static_cast<std::size_t>(positions); ++k)
            sets[k] = counts.Set(k, setSize);
        // The drawing-line rule leaves no blank in a key.
        verification.Add(history.Key(static_cast<std::size_t>(p)), drawn, sets);

        // at is drawing p's slot in digits, so at - window is drawing p - window: with window 10
        // and fromIndex 10, first is 0, and at p = 10 drawing 10 enters and drawing 0 leaves,
        // giving drawings 1-10 for p = 11.
        const auto at = static_cast<std::size_t>(p) - first;
        counts.Slide(digits[at], digits[at - static_cast<std::size_t>(window)]);
    }
    // The loop reports only at multiples of kDrawingsPerReport, so the full count is reported
    // here.
    ReportProgress(progress, total, total);
    return verification;
}

int FormulaWindow(int formulaIndex) {
    // Indexes 0 to 4 map to ten times index + 1 (index 2 gives 30); -1 and anything past 4 give
    // 10.
    return formulaIndex >= 0 && formulaIndex <= 4 ? 10 * (formulaIndex + 1) : 10;
}

std::string TooFewDrawingsMessage(int window) { return "Drawings data must >=" + IntToStr(window) + "."; }

std::vector<std::vector<int>> PredictNow(const DrawingRecords& history, const PredictionSettings& settings) {
    const auto window = static_cast<std::size_t>(std::max(settings.window, 0));
    // Needs at least window drawings; a window of 0 passes, and no drawing is counted.
    if (history.size() < window) throw Exception(TooFewDrawingsMessage(settings.window));
    const int positions = Positions(settings.match);
    WindowCounts counts(positions);
    // Counts drawings size - window through size - 1, the newest window drawings.
    for (std::size_t i = history.size() - window; i < history.size(); ++i)
        counts.Add(DigitsOf(history.Numbers(i), positions), 1);
    return counts.Sets(settings);
}

std::vector<std::string> PredictionMemoLines(const std::vector<std::vector<int>>& sets) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        // k runs from 0, while the text numbers positions from 1.
        std::string line = "Position " + IntToStr(static_cast<long long>(k + 1)) + " Prediction Numbers: ";
        for (const int digit : sets[k]) line += IntToStr(digit) + " ";
        lines.push_back(std::move(line));
    }
    return lines;
}

void Verification::Reserve(std::size_t rows) {
    drawings_.reserve(rows);
    keyEnds_.reserve(rows);
    // These only set capacity: about ten characters per key, and exactly the positions × setSize
    // bytes each Add appends.
    keys_.reserve(rows * 10);
    setDigits_.reserve(rows * static_cast<std::size_t>(positions_ * setSize_));
}

void Verification::Add(std::string_view key, std::span<const int> drawn,
                       const std::array<std::span<const int>, 4>& sets) {
    // Keys are stored end to end, and keyEnds_ keeps each key's end offset; Key(row) cuts from the
    // previous row's end, so rows are read in the order they were added.
    keys_ += key;
    keyEnds_.push_back(static_cast<std::uint32_t>(keys_.size()));
    Drawn row;
    // At most four numbers are kept; further drawn numbers are dropped from the row.
    row.count = static_cast<std::uint8_t>(std::min<std::size_t>(drawn.size(), row.numbers.size()));
    std::copy_n(drawn.begin(), row.count, row.numbers.begin());
    const std::size_t at = setDigits_.size();
    // Every row takes exactly positions × setSize bytes, which lets Set find a row by
    // multiplication; bytes a shorter set leaves unwritten stay 0 from the resize.
    setDigits_.resize(at + static_cast<std::size_t>(positions_ * setSize_));
    std::int8_t* out = setDigits_.data() + at;
    for (std::size_t k = 0; k < static_cast<std::size_t>(positions_); ++k) {
        const std::span<const int> set = sets[k];
        for (const int digit : set) *out++ = static_cast<std::int8_t>(digit);
        // Bit k is set when the number drawn at position k is in that position's set; e.g. drawn 3
        // 5 7 with 3 and 7 predicted gives hits 0b101 and CorrectCount 2.
        if (k < row.count && std::find(set.begin(), set.end(), row.numbers[k]) != set.end())
            row.hits |= static_cast<std::uint8_t>(1u << k);
    }
    drawings_.push_back(row);
}

std::span<const std::int8_t> Verification::Set(std::size_t row, std::size_t position) const {
    const auto size = static_cast<std::size_t>(setSize_);
    // Row-major offset: with three positions and set size 6, row 2 position 1 starts at (2 × 3 +
    // 1) × 6 = 42.
    return std::span<const std::int8_t>(setDigits_)
        .subspan((row * static_cast<std::size_t>(positions_) + position) * size, size);
}

int Verification::CorrectCount(std::size_t row) const { return std::popcount(drawings_[row].hits); }

void Verification::AppendCell(std::size_t row, int column, std::string& text) const {
    const Drawn& drawn = drawings_[row];
    // Column layout: 0 key, 1 drawn numbers, 2 to positions + 1 one set each, positions + 2 the
    // hit digits, positions + 3 the count; with three positions the count is column 6, as
    // CorrectCountColumn gives. Other columns append nothing.
    const int correctNumbers = positions_ + 2;
    if (column == 0) {
        text += Key(row);
    } else if (column == 1) {
        AppendJoinedNumbers(text, std::span<const int>(drawn.numbers).first(drawn.count));
    } else if (column < correctNumbers) {
        AppendJoinedNumbers(text, Set(row, static_cast<std::size_t>(column - 2)));
    } else if (column == correctNumbers) {
        // A hit prints the drawn digit and a miss prints X: drawn 3 5 7 with hits 0b101 gives "3 X
        // 7".
        for (std::size_t j = 0; j < drawn.count; ++j) {
            if (j > 0) text += ' ';
            if (drawn.hits & (1u << j))
                AppendDecimal(text, drawn.numbers[j]);
            else
                text += 'X';
        }
    } else if (column == correctNumbers + 1) {
        AppendDecimal(text, CorrectCount(row));
    }
}


int CorrectCountColumn(int match) { return Positions(match) + 3; }

ColumnStatistics VerificationStatistics(const std::vector<TextRow>& rows, int match) {
    return CorrectCountStatistics(rows, CorrectCountColumn(match));
}

ColumnStatistics VerificationStatistics(const Verification& verification) {
    // The summary reads only the key and the count: rows of those two cells stand for the whole.
    constexpr int kCountColumn = 2;
    // Cell 1 is left empty and cell 2 holds the count as text, which ShowColumnStatistics parses
    // back into chart values.
    std::vector<TextRow> rows;
    rows.reserve(verification.size());
    for (std::size_t row = 0; row < verification.size(); ++row)
        rows.push_back({std::string(verification.Key(row)), {}, IntToStr(verification.CorrectCount(row))});
    return CorrectCountStatistics(rows, kCountColumn);
}

std::optional<std::array<std::string, 4>> PanelTextsFromMemo(const std::vector<std::string>& memoLines,
                                                             int match) {
    const int positions = Positions(match);
    // Fewer memo lines than positions gives nothing; extra lines are ignored.
    if (memoLines.size() < static_cast<std::size_t>(positions)) return std::nullopt;
    std::array<std::string, 4> texts;
    for (int k = 0; k < positions; ++k) {
        const std::string& line = memoLines[static_cast<std::size_t>(k)];
        const auto colon = line.find(':');
        // The text after the first colon keeps its leading blank: "Position 1 Prediction Numbers:
        // 3 5 " gives " 3 5 ". Slots past the positions stay empty.
        texts[static_cast<std::size_t>(k)] = colon == std::string::npos ? line : line.substr(colon + 1);
    }
    return texts;
}
