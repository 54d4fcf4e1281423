/*
 * Builds the Hits and Skip report for the ticked positions of a range of the history.
 * HitsSkipReport gives TallyDigits two accessors, one for each drawing's key and one for its
 * ticked numbers. TallyDigits walks the history once, oldest first, counting each digit's hits and
 * the range index of its newest drawing. ReportOf ranks both figures with SortPairsByCount and
 * lays them out as the report's lines.
 */
#include "core/statistics/hits_skip_report.h"

#include <algorithm>
#include <array>

#include "core/common/pair_sort.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/statistics_range.h"

namespace {

constexpr int kDigits = 10;
const std::string kRule(130, '-');

// Hits of each digit and the index of the newest drawing holding it, over the report's range:
// from the first drawing keyed `from` through the first later one keyed `to`.
struct DigitTally {
    int drawingCount = 0;
    std::array<int, kDigits> hits{};
    std::array<int, kDigits> newest{};
};

template <class KeyOf, class TickedOf>
DigitTally TallyDigits(std::size_t count, KeyOf keyOf, TickedOf tickedOf, std::string_view from,
                       std::string_view to) {
    DigitTally tally;
    // -1 marks a digit never drawn; ReportOf turns it into a skip as long as the whole range.
    tally.newest.fill(-1);
    // An empty `from` selects no drawing, so the tally has zero drawings.
    if (from.empty()) return tally;
    bool started = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view key = keyOf(i);
        // Drawings before the first one keyed `from` are passed over; once started, every
        // following drawing is taken, repeated keys included.
        if (!started && key != from) continue;
        started = true;
        for (const int n : tickedOf(i))
            if (n >= 0 && n < kDigits) {
                ++tally.hits[static_cast<std::size_t>(n)];
                // The index counts drawings within the range from 0, so the last assignment holds
                // the newest one.
                tally.newest[static_cast<std::size_t>(n)] = tally.drawingCount;
            }
        ++tally.drawingCount;
        // The range ends after the drawing keyed `to`; when `to` equals `from`, or never comes,
        // the walk runs on to the end of the history.
        if (key == to && key != from) break;
    }
    return tally;
}

// Items each followed by ", ", the last one ended by "." instead.
std::string ListLine(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += item + ", ";
    // Drops the trailing ", "; with no items the line is just ".". For {"3", "8"} the line is "3,
    // 8.".
    if (line.size() >= 2) line.erase(line.size() - 2);
    return line + ".";
}

}  // namespace

namespace {

// Each CountPair holds a count and its digit; the one sorted order of the hit pairs feeds both the
// hits line and the hot-to-cold line.
HitsSkipResult ReportOf(const DigitTally& tally) {
    std::array<CountPair, kDigits> hits;
    for (int d = 0; d < kDigits; ++d)
        hits[static_cast<std::size_t>(d)] = {tally.hits[static_cast<std::size_t>(d)], d};
    SortPairsByCount(hits);

    std::vector<std::string> hitItems, orderItems;
    for (const CountPair& pair : hits) {
        hitItems.push_back(IntToStr(pair.value) + "(" + IntToStr(pair.count) + " times)");
        orderItems.push_back(IntToStr(pair.value));
    }

    // Drawings since the digit was last drawn, counted from the newest; all of them when never.
    std::array<CountPair, kDigits> skips;
    std::vector<std::string> skipItems;
    for (int d = 0; d < kDigits; ++d) {
        // Example: with 12 drawings, a digit last drawn at index 9 skips 12 - 1 - 9 = 2; at index
        // 11 it skips 0 and reads "Current"; never drawn (-1) it skips 12.
        const int skip = tally.drawingCount - 1 - tally.newest[static_cast<std::size_t>(d)];
        skips[static_cast<std::size_t>(d)] = {skip, d};
        skipItems.push_back(IntToStr(d) + "(" + (skip == 0 ? std::string("Current") : IntToStr(skip)) + ")");
    }
    SortPairsByCount(skips);
    std::vector<std::string> sortedSkipItems;
    for (const CountPair& pair : skips)
        sortedSkipItems.push_back(IntToStr(pair.value) + "(" + IntToStr(pair.count) + ")");

    HitsSkipResult result;
    result.drawingCount = tally.drawingCount;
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

}  // namespace

HitsSkipResult HitsSkipReport(const DrawingRecords& history, std::string_view from, std::string_view to,
                              const std::vector<int>& positions) {
    // One buffer is refilled for each drawing, so the reference the lambda returns is valid only
    // until its next call; TallyDigits finishes iterating it before asking for the next drawing.
    std::vector<int> ticked;
    return ReportOf(TallyDigits(
        history.size(), [&](std::size_t i) { return history.Key(i); },
        [&](std::size_t i) -> const std::vector<int>& {
            PickPositionsInto(history.Numbers(i), positions, ticked);
            return ticked;
        },
        from, to));
}
