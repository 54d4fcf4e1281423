/*
 * Finds the sum source of a game and parses it into one flat number array with per-line end
 * offsets and sums. It counts the lines per sum, caching the table per game, and also sums the
 * digits of the newest drawings.
 */
#include "core/generation/sum_page.h"

#include <algorithm>
#include <numeric>

#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/generation/drawing_picks.h"

namespace fs = std::filesystem;

fs::path SumSourceFile(const fs::path& programFolder, int digitCount) {
    return programFolder / "Data" / (digitCount == 4 ? "10000.Txt" : "1000.Txt");
}

SumSource::SumSource(const fs::path& file) {
    // E.g. lines "1 2 3" and "4 5" give numbers_ {1, 2, 3, 4, 5}, ends_ {3, 5} and sums_ {6, 9};
    // ForEachLine slices numbers_ by ends_.
    for (const auto& line : SplitLines(ReadWholeFile(file, OpenErrorMessage(file)))) {
        const std::vector<int> numbers = ParseNumberList(Trim(line));
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
        ends_.push_back(numbers_.size());
        sums_.push_back(std::accumulate(numbers.begin(), numbers.end(), 0));
    }
}

SaturatingCount SumLineCounts::Count(int digitCount, const std::vector<int>& sums) {
    auto& perSum = perSum_[digitCount == 4 ? 1 : 0];
    if (!perSum) {
        std::vector<std::uint64_t> counts;
        const SumSource source(SumSourceFile(programFolder_, digitCount));
        for (const int sum : source.sums()) {
            if (sum < 0) continue;  // no box stands for it
            const auto at = static_cast<std::size_t>(sum);
            // The table grows to the largest sum: sums 6, 9, 6 give 10 slots, with 2 at 6 and 1 at
            // 9.
            if (at >= counts.size()) counts.resize(at + 1);
            ++counts[at];
        }
        perSum = std::move(counts);
    }
    SaturatingCount total = 0;
    // Walking the table counts each picked sum once, even if `sums` repeats it; sums beyond the
    // table add nothing.
    for (std::size_t sum = 0; sum < perSum->size(); ++sum)
        if (std::find(sums.begin(), sums.end(), static_cast<int>(sum)) != sums.end())
            total = total + (*perSum)[sum];
    return total;
}

std::optional<std::vector<int>> PreviousDrawingsSums(const fs::path& drawingsFile, int count,
                                                     const DrawingShape& shape) {
    const auto drawings = ReadDrawingRecords(drawingsFile, shape);
    if (!drawings || drawings->empty()) return std::nullopt;
    std::vector<int> sums;
    for (std::size_t i = FirstOfNewest(*drawings, count); i < drawings->size(); ++i) {
        const auto numbers = drawings->Numbers(i).first(static_cast<std::size_t>(std::max(shape.match, 0)));
        sums.push_back(std::accumulate(numbers.begin(), numbers.end(), 0));
    }
    return sums;
}
