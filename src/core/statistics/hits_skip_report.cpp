#include "core/statistics/hits_skip_report.h"

#include <algorithm>
#include <array>

#include "core/common/pair_sort.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/statistics_range.h"

namespace {

constexpr int kDigits = 10;
const std::string kRule(130, '-');

std::vector<std::vector<int>> ReportDrawings(const std::vector<std::string>& lines, std::string_view from,
                                             std::string_view to, const std::vector<int>& positions) {
    std::vector<std::vector<int>> drawings;
    if (from.empty()) return drawings;
    bool started = false;
    for (const std::string& line : lines) {
        const std::string key = DrawingKey(line);
        if (!started && key != from) continue;
        started = true;
        drawings.push_back(TickedNumbers(DrawingNumbersText(line), positions));
        if (key == to && key != from) break;
    }
    return drawings;
}

// Items each followed by ", ", the last one ended by "." instead.
std::string ListLine(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += item + ", ";
    if (line.size() >= 2) line.erase(line.size() - 2);
    return line + ".";
}

// Drawings since the digit was last drawn, counted from the newest; all of them when never.
int SkipOf(int digit, const std::vector<std::vector<int>>& drawings) {
    int skip = 0;
    for (auto it = drawings.rbegin(); it != drawings.rend(); ++it) {
        if (std::find(it->begin(), it->end(), digit) != it->end()) break;
        ++skip;
    }
    return skip;
}

}  // namespace

HitsSkipResult HitsSkipReport(const std::vector<std::string>& lines, std::string_view from,
                              std::string_view to, const std::vector<int>& positions) {
    const auto drawings = ReportDrawings(lines, from, to, positions);

    std::array<CountPair, kDigits> hits;
    for (int d = 0; d < kDigits; ++d) hits[static_cast<std::size_t>(d)] = {0, d};
    for (const auto& drawing : drawings)
        for (int n : drawing)
            if (n >= 0 && n < kDigits) ++hits[static_cast<std::size_t>(n)].count;
    SortPairsByCount(hits);

    std::vector<std::string> hitItems, orderItems;
    for (const CountPair& pair : hits) {
        hitItems.push_back(IntToStr(pair.value) + "(" + IntToStr(pair.count) + " times)");
        orderItems.push_back(IntToStr(pair.value));
    }

    std::array<CountPair, kDigits> skips;
    std::vector<std::string> skipItems;
    for (int d = 0; d < kDigits; ++d) {
        const int skip = SkipOf(d, drawings);
        skips[static_cast<std::size_t>(d)] = {skip, d};
        skipItems.push_back(IntToStr(d) + "(" + (skip == 0 ? std::string("Current") : IntToStr(skip)) + ")");
    }
    SortPairsByCount(skips);
    std::vector<std::string> sortedSkipItems;
    for (const CountPair& pair : skips)
        sortedSkipItems.push_back(IntToStr(pair.value) + "(" + IntToStr(pair.count) + ")");

    HitsSkipResult result;
    result.drawingCount = static_cast<int>(drawings.size());
    result.lines = {"",
                    "",
                    "Numbers Appear Times(Hits): ",
                    "",
                    ListLine(hitItems),
                    "",
                    "Numbers From Hot to Cold Sort:",
                    ListLine(orderItems),
                    "",
                    kRule,
                    "",
                    "",
                    "Numbers Skips:",
                    "",
                    ListLine(skipItems),
                    "",
                    "Numbers Skips Sort:",
                    ListLine(sortedSkipItems),
                    "",
                    kRule};
    return result;
}
