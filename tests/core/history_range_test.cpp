/*
 * Checks how a history range is picked and remembered. DrawingsBetweenKeys takes the drawings
 * between two date keys in file order, and LoadHistoryRange and SaveHistoryRange keep the chosen
 * range and ticked positions in one ini section per kind of window.
 */
#include "core/filter_editing/history_range.h"

#include <gtest/gtest.h>

#include "core/common/ini_file.h"
#include "test_folder.h"

namespace {

using Texts = std::vector<std::string>;

TEST(HistoryRangeTest, DrawingsBetweenKeysFollowFileOrder) {
    // Each line is a date key followed by its digits, and the result holds only the digits.
    const Texts lines{"1/1/2020 1 2 3", "1/2/2020 4 5 6", "1/3/2020 7 8 9", "1/4/2020 0 1 2"};
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        Texts drawings;
    };
    // Both ends are included. A to before from runs on to the last drawing, and an unknown or
    // empty from gives nothing.
    const std::vector<Case> cases{
        {"Middle", "1/2/2020", "1/3/2020", {"4 5 6", "7 8 9"}},
        {"SameDrawing", "1/3/2020", "1/3/2020", {"7 8 9"}},
        {"ToBeforeFromRunsToTheEnd", "1/3/2020", "1/1/2020", {"7 8 9", "0 1 2"}},
        {"UnknownFrom", "2/1/2020", "1/4/2020", {}},
        {"NoFrom", "", "1/4/2020", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawingsBetweenKeys(lines, c.from, c.to), c.drawings);
    }
}

TEST(HistoryRangeTest, SettingsDefaultAndRoundTrip) {
    TestFolder folder("history_range");
    // No ini file exists yet, so the first loads use defaults built from the history size, the
    // position count and how many are ticked: 100 drawings give 100 - 20 = 80 to 99.
    const auto ini = folder / "Delete History Drawings.ini";
    // No file: the last 20 drawings, main positions ticked.
    EXPECT_EQ(LoadHistoryRange(ini, "DHD", 100, 5, 4),
              (HistoryRangeSettings{80, 99, {true, true, true, true, false}}));
    // A short history starts at its first drawing.
    EXPECT_EQ(LoadHistoryRange(ini, "DHD", 7, 3, 3), (HistoryRangeSettings{0, 6, {true, true, true}}));

    const HistoryRangeSettings saved{3, 9, {true, false, true, false}};
    SaveHistoryRange(ini, "DHD", saved);
    EXPECT_EQ(LoadHistoryRange(ini, "DHD", 100, 4, 4), saved);
    EXPECT_EQ(LoadHistoryRange(ini, "HCF", 100, 4, 4).fromIndex, 80);  // each kind its own section

    // Any number other than 0 ticks a position, and pos1 maps to ticked[1]. A to-date that is not
    // a date falls back to the newest drawing, 99.
    IniFile file(ini);
    file.WriteString("DHD", "pos1", "7");
    file.WriteString("DHD", "todate", "x");
    const auto read = LoadHistoryRange(ini, "DHD", 100, 4, 4);
    EXPECT_TRUE(read.ticked[1]);  // any non-zero number ticks
    EXPECT_EQ(read.toIndex, 99);
}

}  // namespace
