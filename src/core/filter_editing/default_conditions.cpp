#include "core/filter_editing/default_conditions.h"

#include <algorithm>
#include <set>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"
#include "core/drawings/drawing_file.h"
#include "core/filter_editing/condition_text.h"

namespace {

// The thousands place exists only in a 4-digit game.
constexpr int kFourDigits = 4;
constexpr int kThreeDigits = 3;

// "0-2", or "2" when the smallest and largest agree; "" for no values.
std::string RangeText(const ValueTexts& values) {
    if (values.empty()) return "";
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (const auto& value : values) numbers.push_back(StrToInt(value));
    const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
    return *low == *high ? IntToStr(*low) : IntToStr(*low) + "-" + IntToStr(*high);
}

// Every value once, ordered as text: "0 3 7".
std::string DigitSetText(const ValueTexts& values) {
    std::string text;
    for (const auto& value : std::set<std::string>(values.begin(), values.end())) {
        if (!text.empty()) text += ' ';
        text += value;
    }
    return text;
}

// Pairs of equal numbers between the first `match` numbers of two drawings; "" when there is no
// drawing before the current one.
std::string PairCountText(const std::vector<int>& current, const std::vector<int>& previous, int match) {
    if (current.empty() || previous.empty()) return "";
    const auto m = static_cast<std::size_t>(std::max(match, 0));
    const auto currentEnd = current.begin() + static_cast<std::ptrdiff_t>(std::min(m, current.size()));
    const auto previousEnd = previous.begin() + static_cast<std::ptrdiff_t>(std::min(m, previous.size()));
    long long pairs = 0;
    for (auto f = current.begin(); f != currentEnd; ++f)
        pairs += std::count(previous.begin(), previousEnd, *f);
    return IntToStr(pairs);
}

// The new Condition of a kind, or nullopt for a kind without a default: the single kinds whose
// series reads the picked positions get the range of their values, the place kinds the digits
// seen there. Compound kinds and whole-drawing series keep what the user gave them.
std::optional<std::string> DefaultCondition(int tag, const DefaultConditionWindow& window,
                                            const std::vector<int>& positions, int match, int n) {
    const ConditionKind* kind = FindConditionKind(tag);
    if (!kind || kind->type != ConditionType::Single) return std::nullopt;
    const SeriesInputs inputs{.positions = positions, .match = match};
    switch (kind->series) {
        case SeriesForm::RepeatsBefore:
            if (n == 1) return PairCountText(window.current, window.previous, match);
            return RangeText(*ConditionKindSeries(*kind, window.drawings, inputs));
        case SeriesForm::Statistic:
            break;
        default:
            return std::nullopt;
    }
    if (kind->reach != Reach::Place) return RangeText(*ConditionKindSeries(*kind, window.drawings, inputs));
    if (kind->place == Place::Thousand && match != kFourDigits)
        return match == kThreeDigits ? std::optional<std::string>("") : std::nullopt;
    return DigitSetText(*ConditionKindSeries(*kind, window.drawings, inputs));
}

// The numbers of one drawing line; a line that does not read leaves the drawing empty.
std::vector<int> DrawingNumbersOrNone(const std::string& line) {
    try {
        return ParseNumberList(Trim(DrawingNumbersText(line)));
    } catch (const Exception&) {
        return {};
    }
}

}  // namespace

DefaultConditionWindow SelectDefaultConditionWindow(const std::vector<std::string>& drawingLines,
                                                    int selectedIndex, int n) {
    DefaultConditionWindow window;
    if (n < 1) return window;
    const std::size_t start = n <= selectedIndex ? static_cast<std::size_t>(selectedIndex - n + 1) : 0;
    const std::size_t end = std::min(drawingLines.size(), start + static_cast<std::size_t>(n));
    for (std::size_t i = start; i < end; ++i)
        window.drawings.push_back(Trim(DrawingNumbersText(drawingLines[i])));
    if (n == 1 && start < drawingLines.size()) {
        window.current = DrawingNumbersOrNone(drawingLines[start]);
        if (start > 0) window.previous = DrawingNumbersOrNone(drawingLines[start - 1]);
    }
    return window;
}

std::vector<DefaultConditionChange> BuildDefaultFilterConditions(const std::vector<std::string>& drawingLines,
                                                                 int selectedIndex, int n, int match,
                                                                 const std::vector<FilterRow>& rows,
                                                                 const DefaultConditionProgress& progress) {
    if (drawingLines.empty() || n < 1) return {};
    const auto window = SelectDefaultConditionWindow(drawingLines, selectedIndex, n);
    std::vector<int> positions;
    for (int p = 1; p <= match; ++p) positions.push_back(p);
    const std::string includePos = PositionsText(positions);

    std::vector<DefaultConditionChange> changes;
    changes.reserve(rows.size());
    const int total = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        const int tag = StrToInt(row.Condition_Tag);
        changes.push_back({row.ID, includePos, DefaultCondition(tag, window, positions, match, n)});
        if (progress) progress(static_cast<int>(changes.size()), total);
    }
    return changes;
}
