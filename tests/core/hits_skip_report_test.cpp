#include "core/statistics/hits_skip_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_tables.h"

namespace {

const std::string kRule(130, '-');
const std::vector<int> kFirstThree = {1, 2, 3};

// The range 1/2 to 1/4 takes 1 2 3, 3 4 5 and 5 6 3. A skip counts drawings back from the newest:
// 4 was last seen one back, 1 and 2 two back, and a digit never seen gets the drawing count, 3.
// "Current" means drawn in the newest drawing and sorts as 0. Ties in both sorts keep ascending
// order.
TEST(HitsSkipReport, WorkedExampleLines) {
    const DrawingRecords lines = ReadHistoryLines(
        {"1/1/2020 9 9 9", "1/2/2020 1 2 3", "1/3/2020 3 4 5", "1/4/2020 5 6 3", "1/5/2020 0 0 0"});
    const HitsSkipResult report = HitsSkipReport(lines, "1/2/2020", "1/4/2020", kFirstThree);
    EXPECT_EQ(report.drawingCount, 3);
    const std::vector<std::string> expected = {
        "",
        "",
        "Numbers Appear Times(Hits): ",
        "",
        "3(3 times), 5(2 times), 1(1 times), 2(1 times), 4(1 times), 6(1 times), 0(0 times), 7(0 times), "
        "8(0 times), 9(0 times).",
        "",
        "Numbers From Hot to Cold Sort:",
        "3, 5, 1, 2, 4, 6, 0, 7, 8, 9.",
        "",
        kRule,
        "",
        "",
        "Numbers Skips:",
        "",
        "0(3), 1(2), 2(2), 3(Current), 4(1), 5(Current), 6(Current), 7(3), 8(3), 9(3).",
        "",
        "Numbers Skips Sort:",
        "0(3), 7(3), 8(3), 9(3), 1(2), 2(2), 4(1), 3(0), 5(0), 6(0).",
        "",
        kRule,
    };
    EXPECT_EQ(report.lines, expected);
}

TEST(HitsSkipReport, NoFromLineGivesAnEmptyReport) {
    // With an empty From key no drawing is taken, so every count is 0, and every skip, equal to
    // that count, reads Current.
    const HitsSkipResult report = HitsSkipReport(ReadHistory({"1 2 3"}), "", DayKey(0), kFirstThree);
    EXPECT_EQ(report.drawingCount, 0);
    EXPECT_EQ(report.lines[4],
              "0(0 times), 1(0 times), 2(0 times), 3(0 times), 4(0 times), 5(0 times), "
              "6(0 times), 7(0 times), 8(0 times), 9(0 times).");
    EXPECT_EQ(report.lines[14],
              "0(Current), 1(Current), 2(Current), 3(Current), 4(Current), 5(Current), "
              "6(Current), 7(Current), 8(Current), 9(Current).");
    EXPECT_EQ(report.lines[17], "0(0), 1(0), 2(0), 3(0), 4(0), 5(0), 6(0), 7(0), 8(0), 9(0).");
}

TEST(HitsSkipReport, RangeTakesRepeatedKeysAndRunsToTheEndWhenToEqualsFrom) {
    const std::string a = DayKey(0), b = DayKey(1), c = DayKey(2);
    const DrawingRecords lines = ReadHistoryLines({a + " 1 1 1", b + " 2 2 2", b + " 3 3 3", c + " 4 4 4"});
    EXPECT_EQ(HitsSkipReport(lines, a, c, kFirstThree).drawingCount, 4);
    // From and To are both b here: the two b lines and the c line after them are counted.
    EXPECT_EQ(HitsSkipReport(lines, b, b, kFirstThree).drawingCount, 3);
    // Only the listed positions count, and a two-digit number is no digit.
    const HitsSkipResult twoPositions = HitsSkipReport(ReadHistory({"1 12 1", "2 2 2"}), a, b, {1, 2});
    EXPECT_EQ(twoPositions.lines[4].substr(0, 24), "2(2 times), 1(1 times), ");
    EXPECT_EQ(twoPositions.lines[14].substr(0, 22), "0(2), 1(1), 2(Current)");
}

}  // namespace
