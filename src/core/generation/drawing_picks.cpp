/*
 * Gathers per-position numbers from the newest drawings of a drawing file. DrawingNumbers trims
 * and parses each drawing line's number text. CollectPreviousDrawingsDigits keeps the distinct
 * numbers that each leading position held over the newest drawings, and throws on a short drawing.
 * RankHotColdDigits counts digits 0 to 9 per position over a window of drawings and keeps the head
 * or the tail of their ranking. NewestDrawingTexts returns the trimmed number texts of the newest
 * lines.
 */
#include "core/generation/drawing_picks.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/pair_sort.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/generation/generators.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDigits = 10;

std::vector<int> DrawingNumbers(const std::string& line) {
    return ParseNumberList(Trim(DrawingNumbersText(line)));
}

// The ranked digits of one position: digit order, then sorted by count with ties kept.
std::vector<int> RankedDigits(const std::array<int, kDigits>& counts, int from) {
    std::array<CountPair, kDigits> table{};
    for (int digit = 0; digit < kDigits; ++digit)
        table[static_cast<std::size_t>(digit)] = {counts[static_cast<std::size_t>(digit)], digit};
    SortPairsByCount(table);
    // The table has one entry per digit: a larger range still ranks only these.
    const auto ranked = static_cast<std::size_t>(std::clamp(from + 1, 0, kDigits));
    std::vector<int> digits;
    for (std::size_t i = 0; i < ranked; ++i) digits.push_back(table[i].value);
    return digits;
}

}  // namespace

std::vector<std::string> NewestDrawingTexts(const std::vector<std::string>& lines, int count) {
    const std::size_t taken = std::min(lines.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<std::string> texts;
    for (std::size_t i = lines.size() - taken; i < lines.size(); ++i)
        texts.push_back(Trim(DrawingNumbersText(lines[i])));
    return texts;
}

PositionDigits CollectPreviousDrawingsDigits(const fs::path& drawingsFile, int count, int match) {
    const auto lines = LoadDrawingTexts(drawingsFile);
    // A file that cannot be loaded and a file with no drawings are separate errors here, while
    // RankHotColdDigits returns an empty result for both.
    if (!lines) throw Exception(OpenErrorMessage(drawingsFile));
    if (lines->empty()) throw Exception("The drawing file " + drawingsFile.string() + " holds no drawings.");
    // match is the number of leading positions read; 0 or less gives an empty result.
    const auto positions = static_cast<std::size_t>(std::max(match, 0));
    std::vector<std::set<int>> seen(positions);
    const std::size_t taken = std::min(lines->size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = lines->size() - taken; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        const std::vector<int> numbers = DrawingNumbers(line);
        // Every taken drawing must hold at least match numbers; the first short one throws, with
        // its line escaped in the message.
        if (numbers.size() < positions)
            throw Exception("The drawing \"" + EscapedText(line) + "\" holds fewer than " + IntToStr(match) +
                            " numbers.");
        // Each set keeps every distinct value once, in ascending order, including values outside 0
        // to 9.
        for (std::size_t p = 0; p < positions; ++p) seen[p].insert(numbers[p]);
    }
    PositionDigits digits;
    for (const auto& set : seen) digits.emplace_back(set.begin(), set.end());
    return digits;
}

PositionDigits RankHotColdDigits(const fs::path& drawingsFile, DigitHeat heat, int count, int selectedIndex,
                                 int match, int from) {
    const auto lines = LoadDrawingTexts(drawingsFile);
    if (!lines || lines->empty()) return {};
    const auto positions = static_cast<std::size_t>(std::max(match, 0));
    std::vector<std::array<int, kDigits>> counts(positions);

    const int start = selectedIndex + 1 > count ? selectedIndex + 1 - count : 0;
    const auto end = std::min(lines->size(),
                              static_cast<std::size_t>(start) + static_cast<std::size_t>(std::max(count, 0)));
    for (auto j = static_cast<std::size_t>(start); j < end; ++j) {
        std::vector<int> numbers;
        try {
            numbers = DrawingNumbers((*lines)[j]);
        } catch (const Exception&) {
            // The first unparsable or short drawing ends the window; the drawings before it stay
            // counted.
            break;
        }
        if (numbers.size() < positions) break;
        for (std::size_t p = 0; p < positions; ++p)
            if (numbers[p] >= 0 && numbers[p] < kDigits) ++counts[p][static_cast<std::size_t>(numbers[p])];
    }

    PositionDigits result;
    for (const auto& positionCounts : counts) {
        std::vector<int> ranked = RankedDigits(positionCounts, from);
        // About a third of the ranking plus one is kept: 10 ranked digits keep 4, 5 keep 2, and
        // none keep none.
        const std::size_t taken = std::min(ranked.size(), ranked.size() / 3 + 1);
        // The ranking is reversed before it is cut, so cold takes its digits from the other end of
        // the ranking than hot does.
        if (heat == DigitHeat::Cold) std::reverse(ranked.begin(), ranked.end());
        ranked.resize(taken);
        result.push_back(std::move(ranked));
    }
    return result;
}
