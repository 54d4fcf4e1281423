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

std::size_t FirstOfNewest(const DrawingRecords& drawings, int count) {
    return drawings.size() - std::min(drawings.size(), static_cast<std::size_t>(std::max(count, 0)));
}

PositionDigits CollectPreviousDrawingsDigits(const fs::path& drawingsFile, int count,
                                             const DrawingShape& shape) {
    const auto drawings = ReadDrawingRecords(drawingsFile, shape);
    if (!drawings) throw Exception(OpenErrorMessage(drawingsFile));
    if (drawings->empty())
        throw Exception("The drawing file " + drawingsFile.string() + " holds no drawings.");
    const auto positions = static_cast<std::size_t>(std::max(shape.match, 0));
    std::vector<std::set<int>> seen(positions);
    for (std::size_t i = FirstOfNewest(*drawings, count); i < drawings->size(); ++i) {
        const auto numbers = drawings->Numbers(i);
        for (std::size_t p = 0; p < positions; ++p) seen[p].insert(numbers[p]);
    }
    PositionDigits digits;
    for (const auto& set : seen) digits.emplace_back(set.begin(), set.end());
    return digits;
}

PositionDigits RankHotColdDigits(const fs::path& drawingsFile, DigitHeat heat, int count, int selectedIndex,
                                 const DrawingShape& shape, int from) {
    const auto drawings = ReadDrawingRecords(drawingsFile, shape);
    if (!drawings || drawings->empty()) return {};
    const auto positions = static_cast<std::size_t>(std::max(shape.match, 0));
    std::vector<std::array<int, kDigits>> counts(positions);

    const int start = selectedIndex + 1 > count ? selectedIndex + 1 - count : 0;
    const auto end = std::min(drawings->size(),
                              static_cast<std::size_t>(start) + static_cast<std::size_t>(std::max(count, 0)));
    for (auto j = static_cast<std::size_t>(start); j < end; ++j) {
        const auto numbers = drawings->Numbers(j);
        for (std::size_t p = 0; p < positions; ++p) ++counts[p][static_cast<std::size_t>(numbers[p])];
    }
    PositionDigits result;
    for (const auto& positionCounts : counts) {
        std::vector<int> ranked = RankedDigits(positionCounts, from);
        const std::size_t taken = std::min(ranked.size(), ranked.size() / 3 + 1);
        if (heat == DigitHeat::Cold) std::reverse(ranked.begin(), ranked.end());
        ranked.resize(taken);
        result.push_back(std::move(ranked));
    }
    return result;
}
