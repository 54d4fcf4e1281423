#include "core/prediction/prediction.h"

#include <algorithm>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/digit_ranking.h"

namespace {

constexpr int kNoDigit = -1;
constexpr std::size_t kDrawingsPerReport = 256;
using PositionDigits = std::array<int, 4>;

int Positions(int match) { return match == 4 ? 4 : 3; }

// Each position's digit is the character at place 2k-1 of the numbers text; a line too short
// for a position has no digit there. Any other character fails the number-list conversion,
// so a blank reads as an empty item like everywhere else.
PositionDigits DigitsByCharacter(const std::string& line, int positions) {
    const std::string numbers = DrawingNumbersText(line);
    PositionDigits digits;
    digits.fill(kNoDigit);
    for (int k = 0; k < positions; ++k) {
        const auto place = static_cast<std::size_t>(2 * k);
        if (place >= numbers.size()) continue;
        const char c = numbers[place];
        digits[static_cast<std::size_t>(k)] = ParseNumberList(std::string(1, c)).front();
    }
    return digits;
}

// The prediction sets from the drawings digits[first, last), one per position.
std::vector<std::vector<int>> PredictFrom(const std::vector<PositionDigits>& digits, std::size_t first,
                                          std::size_t last, const PredictionSettings& settings) {
    const int positions = Positions(settings.match);
    std::vector<std::vector<int>> sets;
    PositionHistory history;
    for (int k = 0; k < positions; ++k) {
        history.clear();
        for (std::size_t i = first; i < last; ++i) {
            const int digit = digits[i][static_cast<std::size_t>(k)];
            history.push_back(digit == kNoDigit ? std::vector<int>{} : std::vector<int>{digit});
        }
        sets.push_back(PickPredictionDigits(history, settings.from, settings.predictionCount));
    }
    return sets;
}

std::vector<int> AllPositions(int positions) {
    std::vector<int> list;
    for (int p = 1; p <= positions; ++p) list.push_back(p);
    return list;
}

}  // namespace

int FormulaWindow(int formulaIndex) {
    return formulaIndex >= 0 && formulaIndex <= 4 ? 10 * (formulaIndex + 1) : 10;
}

std::string TooFewDrawingsMessage(int window) { return "Drawings data must >=" + IntToStr(window) + "."; }

std::vector<std::vector<int>> PredictNow(const std::vector<std::string>& lines,
                                         const PredictionSettings& settings) {
    const auto window = static_cast<std::size_t>(std::max(settings.window, 0));
    if (lines.size() < window) throw Exception(TooFewDrawingsMessage(settings.window));
    const int positions = Positions(settings.match);
    std::vector<PositionDigits> digits;
    for (std::size_t i = lines.size() - window; i < lines.size(); ++i)
        digits.push_back(DigitsByCharacter(lines[i], positions));
    return PredictFrom(digits, 0, digits.size(), settings);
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
    std::vector<TextRow> rows;
    const int window = std::max(settings.window, 0);
    const int last = std::min(toIndex, static_cast<int>(lines.size()) - 1);
    if (fromIndex > last) return rows;
    if (fromIndex < window) throw Exception(TooFewDrawingsMessage(settings.window));

    const int positions = Positions(settings.match);
    const std::vector<int> positionList = AllPositions(positions);
    // Only the lines a history reads are converted, each once.
    const auto first = static_cast<std::size_t>(fromIndex - window);
    std::vector<PositionDigits> digits;
    digits.reserve(static_cast<std::size_t>(last) + 1 - first);
    for (auto i = first; i <= static_cast<std::size_t>(last); ++i)
        digits.push_back(DigitsByCharacter(lines[i], positions));

    const auto total = static_cast<std::uint64_t>(last - fromIndex + 1);
    rows.reserve(total);
    for (int p = fromIndex; p <= last; ++p) {
        if (rows.size() % kDrawingsPerReport == 0) ReportProgress(progress, rows.size(), total);
        const std::string& line = lines[static_cast<std::size_t>(p)];
        const std::vector<int> drawn =
            SelectPositions(ParseNumberList(DrawingNumbersText(line)), positionList);
        const auto at = static_cast<std::size_t>(p) - first;
        const auto sets = PredictFrom(digits, at - static_cast<std::size_t>(window), at, settings);

        TextRow row{Trim(DrawingKey(line)), JoinNumbers(drawn)};
        for (const auto& set : sets) row.push_back(JoinNumbers(set));
        std::string correct;
        int count = 0;
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            const bool hit = std::find(sets[j].begin(), sets[j].end(), drawn[j]) != sets[j].end();
            if (!correct.empty()) correct += ' ';
            correct += hit ? IntToStr(drawn[j]) : "X";
            count += hit ? 1 : 0;
        }
        row.push_back(std::move(correct));
        row.push_back(IntToStr(count));
        rows.push_back(std::move(row));
    }
    ReportProgress(progress, rows.size(), total);
    return rows;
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
