/*
 * Tests for the trend table built from a drawing history. Each drawing becomes a row of text
 * fields: field 0 holds the drawing key, field 1 the numbers, and from field 2 on come blocks of
 * ten digit cells, one block per ticked position. A final next-drawing row holds the picks read
 * from the next-drawing file. The tests also cover the rule for choosing a range of drawings by
 * key, and how toggling pick cells round-trips through the file.
 */
#include "core/prediction/trend_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/common/file_util.h"
#include "history_tables.h"

namespace fs = std::filesystem;

namespace {

// The marked cells of a row as "field=text".
std::vector<std::string> Marks(const TextRow& row) {
    std::vector<std::string> marks;
    // Fields 0 and 1 hold the key and the numbers, so only fields from 2 on can be marks.
    for (std::size_t f = 2; f < row.size(); ++f)
        if (!row[f].empty()) marks.push_back(std::to_string(f) + "=" + row[f]);
    return marks;
}

// The trend table over every drawing of the history of `lines`.
std::vector<TextRow> TrendOf(const std::vector<std::string>& lines, const TrendOptions& options,
                             const std::optional<std::string>& nextLine) {
    const DrawingRecords history = ReadHistoryLines(lines);
    std::vector<std::size_t> range(history.size());
    // The range lists every drawing index in order, so no range rule is applied here.
    for (std::size_t i = 0; i < range.size(); ++i) range[i] = i;
    return BuildTrendTable(history, range, options, nextLine);
}

std::string Cells(const TextRow& row, int count) {
    std::string text;
    // Cell k of the table is field 2 + k.
    for (int k = 0; k < count; ++k) text += row[static_cast<std::size_t>(2 + k)];
    return text;
}

TEST(TrendTable, WorkedExampleRowAndNextDrawingRow) {
    const auto rows =
        TrendOf({"5/3/2010 1 1 2"}, {3, {1, 2, 3}, std::nullopt}, std::string("=1"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), static_cast<std::size_t>(kTrendFields));
    EXPECT_EQ(rows[0][0], "5/3/2010");
    EXPECT_EQ(rows[0][1], "1 1 2");
    // A digit d in ticked position block p lands in field 2 + 10*p + d: 1 in block 0 goes to field
    // 3, 1 in block 1 to field 13, and 2 in block 2 to field 24. The next-drawing row shows match
    // × 10 = 30 cells, filled from the line "=1" and padded with '='.
    EXPECT_EQ(Marks(rows[0]), (std::vector<std::string>{"3=1", "13=1", "24=2"}));
    EXPECT_EQ(rows[1][0], kNextDrawingKey);
    EXPECT_EQ(Cells(rows[1], 30), "=1" + std::string(28, '='));
    EXPECT_EQ(rows[1][32], "") << "cells past the shown ones stay empty";
}

TEST(TrendTable, MarksFollowOptions) {
    const struct {
        const char* name;
        const char* numbers;
        TrendOptions options;
        std::vector<std::string> marks;
    } cases[] = {
        {"UntickedFirstPositionShiftsBlocks", "4 7 1", {3, {2, 3}, std::nullopt}, {"9=7", "13=1"}},
        {"SignModeLetter", "4 7 1", {3, {1, 2, 3}, std::string("B")}, {"6=B", "19=B", "23=B"}},
        {"FifthTickedPositionShowsNowhere",
         "1 2 3 4 5",
         {4, {1, 2, 3, 4, 5}, std::nullopt},
         {"3=1", "14=2", "25=3", "36=4"}},
        {"NumberOutsideDigitsIsLeftOut", "1 12 3", {3, {1, 2, 3}, std::nullopt}, {"3=1", "25=3"}},
        {"NoPositions", "1 2 3", {3, {}, std::nullopt}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = TrendOf({"1/1/2000 " + std::string(c.numbers)}, c.options, std::nullopt);
        EXPECT_EQ(Marks(rows[0]), c.marks);
    }
}

TEST(TrendTable, NextDrawingRowFromPicksFile) {
    const struct {
        const char* name;
        int match;
        std::optional<std::string> line;
        std::string cells;
    } cases[] = {
        {"MissingFile", 3, std::nullopt, std::string(30, '=')},
        {"EmptyFile", 4, std::string(), std::string(40, '=')},
        {"LongerLineCut", 3, std::string(29, '=') + "9XYZ", std::string(29, '=') + "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = TrendOf({}, {c.match, {1, 2, 3}, std::nullopt}, c.line);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Cells(rows[0], static_cast<int>(c.cells.size())), c.cells);
    }
}

TEST(TrendTable, RangeRule) {
    const std::string a = DayKey(0), b = DayKey(1), c = DayKey(2), d = DayKey(3);
    // Keys b occur twice. The range starts at the first drawing with the from key and runs to the
    // first later drawing with the to key. When from equals to, when to lies before from, or when
    // no later to exists, it runs to the end. An empty from selects nothing.
    const DrawingRecords history =
        ReadHistoryLines({a + " 1 1 1", b + " 2 2 2", c + " 3 3 3", b + " 4 4 4", d + " 5 5 5"});
    const struct {
        const char* name;
        std::string from;
        std::string to;
        std::vector<std::string> keys;
    } cases[] = {
        {"FromThroughTo", b, c, {b, c}},
        {"SameDrawingRunsToTheEnd", c, c, {c, b, d}},
        {"ToBeforeFromRunsToTheEnd", c, a, {c, b, d}},
        {"RepeatedFromKeyTakenLikeAnyOther", b, d, {b, c, b, d}},
        {"NoSelection", "", d, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> keys;
        for (const std::size_t i : SelectTrendRange(history, test.from, test.to)) keys.emplace_back(history.Key(i));
        EXPECT_EQ(keys, test.keys);
    }
}

TEST(TrendTable, TogglePicksAndTheFileKeepThem) {
    TestFolder folder("trend");
    const fs::path file = folder / kNextDrawingFile;
    auto rows = TrendOf({"1/1/2000 1 2 3"}, {3, {1, 2, 3}, std::nullopt}, ReadNextDrawingLine(file));
    TextRow& next = rows.back();

    EXPECT_FALSE(ToggleNextDrawingCell(rows.front(), 3, "1")) << "a drawing row is no pick row";
    EXPECT_FALSE(ToggleNextDrawingCell(next, 0, "")) << "the key column";
    // Field 5 is digit 3 of block 0 and field 19 is digit 7 of block 1. In the file line they sit
    // at characters 3 and 17, since the line starts at cell 0, which is field 2.
    ASSERT_TRUE(ToggleNextDrawingCell(next, 5, "3"));
    ASSERT_TRUE(ToggleNextDrawingCell(next, 19, "7"));
    WriteNextDrawingLine(file, next, 3);
    EXPECT_EQ(ReadWholeFile(file), "===3=============7============\r\n");
    EXPECT_EQ(NextDrawingPickLines(next, 3),
              (std::vector<std::string>{"Position 1 Numbers: 3 ", "Position 2 Numbers: 7 ",
                                        "Position 3 Numbers: "}));

    ASSERT_TRUE(ToggleNextDrawingCell(next, 19, "7"));
    WriteNextDrawingLine(file, next, 3);
    // Toggling a marked cell puts '=' back, so the line again matches the one holding only the
    // first pick.
    EXPECT_EQ(ReadWholeFile(file), "===3==========================\r\n") << "a second click restores";

    ASSERT_TRUE(ClearNextDrawingRow(next, 3));
    ClearNextDrawingFile(file);
    // Clearing an existing file empties it but keeps it in place.
    EXPECT_EQ(ReadWholeFile(file, "missing"), "");
    EXPECT_EQ(NextDrawingPickLines(next, 4).back(), "Position 4 Numbers: ");
    fs::remove(file);
    ClearNextDrawingFile(file);
    EXPECT_FALSE(fs::exists(file)) << "clearing creates no file";
}

}  // namespace
