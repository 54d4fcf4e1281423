#include "core/filter_editing/default_conditions.h"

#include <algorithm>
#include <set>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/value_series.h"
#include "core/drawings/drawing_file.h"
#include "core/filter_editing/condition_text.h"

namespace {

using PositionSeries = ValueTexts (*)(const DrawingTexts&, const std::vector<int>&);

struct RangeKind {
    int tag;
    PositionSeries series;
};

// Kinds whose default is the range of one series over the picked numbers.
constexpr RangeKind kRangeKinds[] = {
    {1, SeriesOddCount},
    {2, SeriesEvenCount},
    {3, SeriesHighCount},
    {4, SeriesLowCount},
    {5, SeriesPrimeCount},
    {6, SeriesNumberSum},
    {7, SeriesAverageValue},
    {8, SeriesUnitNumberSum},
    {9, SeriesUnitNumberDifferent},
    {10, SeriesSuccessive},
    {11, SeriesSuccessiveGroups},
    {12, SeriesOddSuccessive},
    {13, SeriesEvenSuccessive},
    {14, SeriesMinimumNumber},
    {15, SeriesMaximumNumber},
    {16, SeriesFirstLastDistance},
    {17, SeriesMaxDistance},
    {18, SeriesSmallestDistance},
    {19, SeriesDifferentDistance},
    {20, SeriesAC},
    {56, SeriesRootSum},
};

constexpr int kTagSameLastDrawn = 21;
constexpr int kTagThousandPlace = 41;
constexpr int kTagHundredPlace = 42;
constexpr int kTagTenPlace = 43;
constexpr int kTagUnitsPlace = 44;
constexpr int kTagFirstDigitCount = 46;  // 46 to 55 count the digits 0 to 9
constexpr int kTagLastDigitCount = 55;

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

// The new Condition of a kind, or nullopt for a kind without a default.
std::optional<std::string> DefaultCondition(int tag, const DefaultConditionWindow& window,
                                            const std::vector<int>& positions, int match, int n) {
    const auto& drawings = window.drawings;
    for (const auto& kind : kRangeKinds)
        if (kind.tag == tag) return RangeText(kind.series(drawings, positions));
    if (tag >= kTagFirstDigitCount && tag <= kTagLastDigitCount)
        return RangeText(SeriesUnitsNumberCount(drawings, positions, tag - kTagFirstDigitCount));
    switch (tag) {
        case kTagSameLastDrawn:
            return n == 1 ? PairCountText(window.current, window.previous, match)
                          : RangeText(SeriesSameLastDrawn(drawings, positions));
        case kTagThousandPlace:
            if (match == 4) return DigitSetText(SeriesThousandPlace(drawings));
            if (match == 3) return std::string();  // no thousands digit in a 3-digit game
            return std::nullopt;
        case kTagHundredPlace:
            return DigitSetText(SeriesHundredPlace(drawings, match));
        case kTagTenPlace:
            return DigitSetText(SeriesTenPlace(drawings, match));
        case kTagUnitsPlace:
            return DigitSetText(SeriesUnitsPlace(drawings, match));
        default:
            return std::nullopt;
    }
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
