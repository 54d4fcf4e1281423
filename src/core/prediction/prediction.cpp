#include "core/prediction/prediction.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/digit_ranking.h"

namespace {

constexpr int kNoDigit = -1;
constexpr std::size_t kDrawingsPerReport = 256;
using PositionDigits = std::array<int, 4>;

int Positions(int match) { return match == 4 ? 4 : 3; }

// Each position's digit is the character at place 2k of the numbers text; a text too short
// for a position has no digit there. Any other character fails the number-list conversion,
// so a blank reads as an empty item like everywhere else.
PositionDigits DigitsByCharacter(std::string_view numbers, int positions) {
    PositionDigits digits;
    digits.fill(kNoDigit);
    for (int k = 0; k < positions; ++k) {
        const auto place = static_cast<std::size_t>(2 * k);
        if (place >= numbers.size()) continue;
        const char c = numbers[place];
        digits[static_cast<std::size_t>(k)] =
            c >= '0' && c <= '9' ? c - '0' : ParseNumberList(std::string(1, c)).front();
    }
    return digits;
}

// Per position, how often each digit stands there in a window of drawings that slides by
// adding the newest drawing and dropping the oldest.
class WindowCounts {
public:
    explicit WindowCounts(int positions) : positions_(static_cast<std::size_t>(positions)) {}
    void Add(const PositionDigits& digits, int step) {
        for (std::size_t k = 0; k < positions_; ++k)
            if (digits[k] != kNoDigit) counts_[k][static_cast<std::size_t>(digits[k])] += step;
    }
    // The prediction sets, one per position.
    std::vector<std::vector<int>> Sets(const PredictionSettings& settings) const {
        std::vector<std::vector<int>> sets(positions_);
        SetsInto(settings, sets);
        return sets;
    }
    // The same into sets of a buffer that a loop reuses.
    void SetsInto(const PredictionSettings& settings, std::vector<std::vector<int>>& sets) const {
        for (std::size_t k = 0; k < positions_; ++k)
            PredictionDigitsInto(counts_[k], settings.from, settings.predictionCount, sets[k]);
    }

private:
    std::size_t positions_;
    std::array<DigitCounts, 4> counts_{};
};

std::vector<int> AllPositions(int positions) {
    std::vector<int> list;
    for (int p = 1; p <= positions; ++p) list.push_back(p);
    return list;
}

// A drawing of the back-test: its key and numbers text, and its numbers when they are read already.
struct VerifiedDrawing {
    std::string_view key;
    std::string_view numbersText;
    std::optional<std::span<const int>> numbers;
};

// The back-test over `count` drawings that drawingOf(i) gives.
template <class DrawingOf>
std::vector<TextRow> Verify(std::size_t count, DrawingOf drawingOf, const PredictionSettings& settings,
                            int fromIndex, int toIndex, const WorkProgress& progress) {
    std::vector<TextRow> rows;
    const int window = std::max(settings.window, 0);
    const int last = std::min(toIndex, static_cast<int>(count) - 1);
    if (fromIndex > last) return rows;
    if (fromIndex < window) throw Exception(TooFewDrawingsMessage(settings.window));

    const int positions = Positions(settings.match);
    const std::vector<int> positionList = AllPositions(positions);
    // Only the drawings a window reads are converted, each once.
    const auto first = static_cast<std::size_t>(fromIndex - window);
    std::vector<PositionDigits> digits;
    digits.reserve(static_cast<std::size_t>(last) + 1 - first);
    for (auto i = first; i <= static_cast<std::size_t>(last); ++i)
        digits.push_back(DigitsByCharacter(drawingOf(i).numbersText, positions));

    WindowCounts counts(positions);
    for (std::size_t i = 0; i < static_cast<std::size_t>(window); ++i) counts.Add(digits[i], 1);
    const auto total = static_cast<std::uint64_t>(last - fromIndex + 1);
    rows.reserve(total);
    std::vector<int> drawn;
    std::vector<std::vector<int>> sets(static_cast<std::size_t>(positions));
    std::string correct;
    for (int p = fromIndex; p <= last; ++p) {
        if (rows.size() % kDrawingsPerReport == 0) ReportProgress(progress, rows.size(), total);
        const VerifiedDrawing drawing = drawingOf(static_cast<std::size_t>(p));
        if (drawing.numbers)
            PickPositionsInto(*drawing.numbers, positionList, drawn);
        else
            drawn = SelectPositions(ParseNumberList(drawing.numbersText), positionList);
        counts.SetsInto(settings, sets);
        const auto at = static_cast<std::size_t>(p) - first;
        counts.Add(digits[at], 1);
        counts.Add(digits[at - static_cast<std::size_t>(window)], -1);

        TextRow row{Trim(drawing.key), JoinNumbers(drawn)};
        row.reserve(static_cast<std::size_t>(positions) + 4);
        for (const auto& set : sets) row.push_back(JoinNumbers(set));
        correct.clear();
        int hits = 0;
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            const bool hit = std::find(sets[j].begin(), sets[j].end(), drawn[j]) != sets[j].end();
            if (!correct.empty()) correct += ' ';
            correct += hit ? IntToStr(drawn[j]) : "X";
            hits += hit ? 1 : 0;
        }
        row.push_back(correct);
        row.push_back(IntToStr(hits));
        rows.push_back(std::move(row));
    }
    ReportProgress(progress, rows.size(), total);
    return rows;
}

}  // namespace

int FormulaWindow(int formulaIndex) {
    return formulaIndex >= 0 && formulaIndex <= 4 ? 10 * (formulaIndex + 1) : 10;
}

std::string TooFewDrawingsMessage(int window) { return "Drawings data must >=" + IntToStr(window) + "."; }

template <class NumbersTextOf>
std::vector<std::vector<int>> PredictFromNewest(std::size_t count, NumbersTextOf numbersTextOf,
                                                const PredictionSettings& settings) {
    const auto window = static_cast<std::size_t>(std::max(settings.window, 0));
    if (count < window) throw Exception(TooFewDrawingsMessage(settings.window));
    const int positions = Positions(settings.match);
    WindowCounts counts(positions);
    for (std::size_t i = count - window; i < count; ++i)
        counts.Add(DigitsByCharacter(numbersTextOf(i), positions), 1);
    return counts.Sets(settings);
}

std::vector<std::vector<int>> PredictNow(const std::vector<std::string>& lines,
                                         const PredictionSettings& settings) {
    std::string numbers;
    return PredictFromNewest(
        lines.size(),
        [&](std::size_t i) {
            numbers = DrawingNumbersText(lines[i]);
            return std::string_view(numbers);
        },
        settings);
}

std::vector<std::vector<int>> PredictNow(const DrawingRecords& history, const PredictionSettings& settings) {
    return PredictFromNewest(
        history.size(), [&](std::size_t i) { return history.NumbersText(i); }, settings);
}

std::vector<std::string> PredictionMemoLines(const std::vector<std::vector<int>>& sets) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::string line = "Position " + IntToStr(static_cast<long long>(k + 1)) + " Prediction Numbers: ";
        for (const int digit : sets[k]) line += IntToStr(digit) + " ";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<TextRow> RunVerification(const std::vector<std::string>& lines,
                                     const PredictionSettings& settings, int fromIndex, int toIndex,
                                     const WorkProgress& progress) {
    std::string key, numbers;
    return Verify(
        lines.size(),
        [&](std::size_t i) {
            key = DrawingKey(lines[i]);
            numbers = DrawingNumbersText(lines[i]);
            return VerifiedDrawing{key, numbers, std::nullopt};
        },
        settings, fromIndex, toIndex, progress);
}

std::vector<TextRow> RunVerification(const DrawingRecords& history, const PredictionSettings& settings,
                                     int fromIndex, int toIndex, const WorkProgress& progress) {
    return Verify(
        history.size(),
        [&](std::size_t i) {
            return VerifiedDrawing{history.Key(i), history.NumbersText(i), history.Numbers(i)};
        },
        settings, fromIndex, toIndex, progress);
}

int CorrectCountColumn(int match) { return Positions(match) + 3; }

ColumnStatistics VerificationStatistics(const std::vector<TextRow>& rows, int match) {
    auto statistics = ShowColumnStatistics(rows, CorrectCountColumn(match), "Correct Count", "");
    statistics->chartTitle = "Correct Count";
    return std::move(*statistics);
}

std::optional<std::array<std::string, 4>> PanelTextsFromMemo(const std::vector<std::string>& memoLines,
                                                             int match) {
    const int positions = Positions(match);
    if (memoLines.size() < static_cast<std::size_t>(positions)) return std::nullopt;
    std::array<std::string, 4> texts;
    for (int k = 0; k < positions; ++k) {
        const std::string& line = memoLines[static_cast<std::size_t>(k)];
        const auto colon = line.find(':');
        texts[static_cast<std::size_t>(k)] = colon == std::string::npos ? line : line.substr(colon + 1);
    }
    return texts;
}
