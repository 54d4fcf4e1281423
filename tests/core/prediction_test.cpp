/*
 * Tests the per-position prediction and its back-test. PredictNow ranks each position's numbers
 * over the newest window of drawings and keeps the most frequent. PredictionMemoLines writes one
 * memo line per position. VerifyDrawings repeats the prediction for each drawing of an index range
 * from the window before it, and VerificationRows and VerificationStatistics show and summarise
 * the hits. PanelTextsFromMemo reads the per-position texts back from memo lines.
 */
#include "core/prediction/prediction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "history_tables.h"

namespace {

// A history of the digits texts, oldest first, read as the window reads it.
DrawingRecords HistoryOf(const std::vector<std::string>& digits) { return ReadHistory(digits, {0, 4}); }

// The back-test's cells as its grid shows them.
std::vector<TextRow> BackTestRows(const DrawingRecords& history, const PredictionSettings& settings,
                                     int fromIndex, int toIndex, const WorkProgress& progress = {}) {
    return VerificationRows(VerifyDrawings(history, settings, fromIndex, toIndex, progress));
}

// Runs call and returns the text of any Exception it throws, or "no error", so refusals are
// compared by message.
std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(FormulaWindow, IndexGivesWindowAndNoSelectionGivesTen) {
    const struct {
        int index;
        int window;
    } cases[] = {{0, 10}, {2, 30}, {4, 50}, {-1, 10}, {5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(FormulaWindow(c.index), c.window);
    }
}

TEST(PredictNow, NewestWindowGivesOneMemoLinePerPosition) {
    // The oldest line would change position 1's ranking if it were read.
    auto lines = HistoryOf({"9 9 9", "3 1 2", "7 1 2", "3 5 2"});
    // The settings give three positions, 9 as the highest number, a window of the three newest
    // drawings and three numbers per position. Position 1 sees 3, 7 and 3, so the set is 3, then
    // 7, then 0 as the first unseen number. Position 3 sees only 2, then takes 0 and 1.
    const PredictionSettings settings{3, 9, 3, 3};
    const auto sets = PredictNow(lines, settings);
    EXPECT_EQ(sets, (std::vector<std::vector<int>>{{3, 7, 0}, {1, 5, 0}, {2, 0, 1}}));
    EXPECT_EQ(PredictionMemoLines(sets), (std::vector<std::string>{"Position 1 Prediction Numbers: 3 7 0 ",
                                                                   "Position 2 Prediction Numbers: 1 5 0 ",
                                                                   "Position 3 Prediction Numbers: 2 0 1 "}));

    PredictionSettings pick4{4, 9, 2, 2};
    const auto four = PredictNow(HistoryOf({"1 2 3 4", "5 6 7 8"}), pick4);
    EXPECT_EQ(four.size(), 4u);
    EXPECT_EQ(four[3], (std::vector<int>{4, 8}));
}

TEST(PredictNow, FewerLinesThanWindowIsRefused) {
    const auto lines = HistoryOf(std::vector<std::string>(9, "1 2 3"));
    // A window of ten needs at least ten drawings: nine are refused with this message, ten are
    // accepted.
    EXPECT_EQ(Message([&] { PredictNow(lines, {3, 9, 10, 6}); }), "Drawings data must >=10.");
    EXPECT_NO_THROW(PredictNow(HistoryOf(std::vector<std::string>(10, "1 2 3")), {3, 9, 10, 6}));
}

TEST(RunVerification, RowsScoreEachDrawingAgainstTheLinesBeforeIt) {
    const auto lines = HistoryOf({"1 2 3", "1 2 4", "5 2 4", "1 6 4", "5 6 3"});
    const PredictionSettings settings{3, 9, 2, 2};
    const auto rows = BackTestRows(lines, settings, 2, 4);
    // Each row predicts from the two lines before it: for 5 2 4 those are 1 2 3 and 1 2 4, giving
    // 1 0, 2 0 and 3 4. A drawn number outside its position's set shows as X, so 5 2 4 reads X 2 4
    // with 2 hits.
    const std::vector<TextRow> expected = {
        {DayKey(2), "5 2 4", "1 0", "2 0", "3 4", "X 2 4", "2"},
        {DayKey(3), "1 6 4", "1 5", "2 0", "4 0", "1 X 4", "2"},
        {DayKey(4), "5 6 3", "1 5", "2 6", "4 0", "5 6 X", "2"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(RunVerification, Pick4RowHoldsEightColumnsAndFullHit) {
    const auto lines = HistoryOf({"1 2 3 4", "1 2 3 4"});
    const auto rows = BackTestRows(lines, {4, 9, 1, 3}, 1, 1);
    ASSERT_EQ(rows.size(), 1u);
    // With one earlier line and three numbers per position, each set is that line's number
    // followed by the first two unseen numbers. All four numbers hit, so the mask shows the
    // drawing itself.
    EXPECT_EQ(rows[0], (TextRow{DayKey(1), "1 2 3 4", "1 0 2", "2 0 1", "3 0 1", "4 0 1", "1 2 3 4", "4"}));
}

TEST(RunVerification, RangeEdges) {
    const auto lines = HistoryOf(std::vector<std::string>(12, "1 2 3"));
    const PredictionSettings settings{3, 9, 10, 6};
    // From must leave a full window before it, so with a window of 10, index 9 and index -1 are
    // refused. A To past the last line is cut to that line, and a From after To gives no rows.
    EXPECT_EQ(Message([&] { BackTestRows(lines, settings, 9, 11); }), "Drawings data must >=10.");
    EXPECT_EQ(Message([&] { BackTestRows(lines, settings, -1, 11); }), "Drawings data must >=10.")
        << "no selection in From";
    EXPECT_EQ(BackTestRows(lines, settings, 10, 11).size(), 2u);
    EXPECT_TRUE(BackTestRows(lines, settings, 11, 10).empty()) << "From after To";
    EXPECT_EQ(BackTestRows(lines, settings, 10, 99).size(), 2u) << "To past the file";
}

TEST(RunVerification, ReportsEveryFewHundredDrawingsAndACancelThrows) {
    const auto lines = HistoryOf(std::vector<std::string>(610, "1 2 3"));
    std::vector<std::uint64_t> reports;
    const auto rows =
        BackTestRows(lines, {3, 9, 10, 6}, 10, 609, [&](std::uint64_t done, std::uint64_t total) {
            EXPECT_EQ(total, 600u);
            reports.push_back(done);
            return true;
        });
    EXPECT_EQ(rows.size(), 600u);
    // Progress is reported before the first drawing, after every 256 and at the end, with the
    // number of drawings to test as the total.
    EXPECT_EQ(reports, (std::vector<std::uint64_t>{0, 256, 512, 600}));

    int asked = 0;
    // A callback returning false asks to stop. Its second call does, so VerifyDrawings throws
    // WorkCancelled and asks no more.
    EXPECT_THROW(BackTestRows(lines, {3, 9, 10, 6}, 10, 609,
                                 [&](std::uint64_t, std::uint64_t) { return ++asked < 2; }),
                 WorkCancelled);
    EXPECT_EQ(asked, 2);
}

// The numbers of a back-test give the Correct Count summary of its rows as the grid shows them,
// over real histories of both games.
TEST(VerifyDrawings, NumbersGiveTheStatisticsOfTheShownRows) {
    const struct {
        const char* file;
        int match;
    } histories[] = {{"NY_Numbers_Midday.txt", 3}, {"NY_Win4_Evening.txt", 4}};
    for (const auto& history : histories) {
        SCOPED_TRACE(history.file);
        const auto records = ReadDrawingRecords(TestDataFile(history.file), {history.match, 0});
        ASSERT_TRUE(records);
        const PredictionSettings settings{history.match, 9, 20, 5};
        const int last = static_cast<int>(records->size()) - 1;
        // The back-test starts at index 20, the first with twenty earlier drawings, and runs to
        // the last record, so it has one row for each record after the first twenty.
        const Verification verification = VerifyDrawings(*records, settings, 20, last);
        const std::vector<TextRow> rows = VerificationRows(verification);
        ASSERT_EQ(rows.size(), records->size() - 20);
        EXPECT_EQ(rows.front()[0], records->Key(20));
        EXPECT_EQ(verification.Key(rows.size() - 1), records->Key(records->size() - 1));

        const ColumnStatistics fromNumbers = VerificationStatistics(verification);
        const ColumnStatistics fromTexts = VerificationStatistics(rows, history.match);
        EXPECT_EQ(fromNumbers.chartTitle, fromTexts.chartTitle);
        EXPECT_EQ(fromNumbers.points, fromTexts.points);
        EXPECT_EQ(fromNumbers.rows, fromTexts.rows);
    }
}

TEST(VerificationStatistics, WorkedExample) {
    std::vector<TextRow> rows;
    int i = 0;
    for (const char* count : {"1", "0", "1", "2", "1"})
        rows.push_back({"d" + std::to_string(i++), "1 2 3", "", "", "", "1 X X", count});
    // Each count value gets a row with its frequency and share, then two fields left "-" for a
    // value seen once: 1, at rows 0, 2 and 4, shows 1-1 and 1.00. The last field holds the rows
    // since the value was last seen, so 0, last at row 1, gives 3. The summary rows follow.
    const ColumnStatistics stats = VerificationStatistics(rows, 3);
    EXPECT_EQ(stats.chartTitle, "Correct Count");
    const std::vector<ChartPoint> points = {
        {0, 1, "d0"}, {1, 0, "d1"}, {2, 1, "d2"}, {3, 2, "d3"}, {4, 1, "d4"}};
    EXPECT_EQ(stats.points, points);
    const std::vector<TextRow> expected = {
        {"0", "1", "20.00%", "-", "-", "3"},    {"1", "3", "60.00%", "1-1", "1.00", "0"},
        {"2", "1", "20.00%", "-", "-", "1"},    {"Total", "5", "100%", "", "", ""},
        {"Max Frequency", "3", "", "", "", ""}, {"Min Frequency", "1", "", "", "", ""},
        {"Max", "2", "", "", "", ""},           {"Min", "0", "", "", "", ""},
        {"Average", "1.00", "", "", "", ""},
    };
    EXPECT_EQ(stats.rows, expected);

    const ColumnStatistics empty = VerificationStatistics({}, 4);
    // With no rows only the Total row remains, still at 100%.
    EXPECT_EQ(empty.rows, (std::vector<TextRow>{{"Total", "0", "100%", "", "", ""}}));
}

TEST(PanelTextsFromMemo, TextAfterFirstColonPerPosition) {
    // Only the first colon splits, so "P 3: 0:9" keeps " 0:9". Lines past the game's count are
    // ignored, a 3 game gets an empty fourth text, and fewer lines than positions give nullopt.
    const struct {
        const char* name;
        std::vector<std::string> memo;
        int match;
        std::optional<std::array<std::string, 4>> expected;
    } cases[] = {
        {"Pick3GetsEmptyFourth",
         {"P 1: 4 7 ", "P 2: 1", "P 3: 0:9", "extra"},
         3,
         std::array<std::string, 4>{" 4 7 ", " 1", " 0:9", ""}},
        {"LinesWithoutColon", {"1 2", "3", "4", "5"}, 4, std::array<std::string, 4>{"1 2", "3", "4", "5"}},
        {"FewerLinesThanPositions", {"a: 1", "b: 2", "c: 3"}, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PanelTextsFromMemo(c.memo, c.match), c.expected);
    }
}

}  // namespace
