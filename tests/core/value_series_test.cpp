/*
 * Checks the per-drawing value series built from the condition catalogue against fixed numbers and
 * against the conditions' own tests. The helpers wrap ConditionKindSeries and PartKindSeries for a
 * tag, a place match or a number group. AllPositionSeries walks the catalogue and gathers every
 * series over picked positions, so the tests for bad text, missing positions and empty lists run
 * over all of them at once. The parameterised history test loads real drawing files and turns each
 * series value back into the allowed value of a record built by RecordAllowing. EvaluateFilter or
 * TestPartKind must then let the very drawing it came from pass.
 */
#include "core/conditions/value_series.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_primitives.h"
#include "core/conditions/condition_tests.h"
#include "core/drawings/drawing_file.h"
#include "test_folder.h"

namespace {

using Numbers = std::vector<int>;
using SeriesFn = std::function<ValueTexts(const DrawingTexts&, const Numbers&)>;

// Group numbers given to every group-hit series and to RecordAllowing, so a series and the test it
// is checked against count hits of the same group.
const Numbers kGroup{0, 1, 2, 3, 4};

// Every kind of the catalogue, in tag order.
std::vector<const ConditionKind*> AllKinds() {
    std::vector<const ConditionKind*> kinds;
    // Tags 1 to 56 are probed; a tag FindConditionKind gives no kind for is skipped rather than
    // stored, so the list holds only real kinds, in tag order.
    for (int tag = 1; tag <= 56; ++tag)
        if (const ConditionKind* kind = FindConditionKind(tag)) kinds.push_back(kind);
    return kinds;
}

// The catalogue's series as the assistant and the default-condition builder read them.
ValueTexts Series(int tag, const DrawingTexts& drawings, const Numbers& positions, int from = 9) {
    // The optional result is dereferenced without a check, so callers pass only tags that give a
    // series; from defaults to 9, the same value the history test's game context uses.
    return *ConditionKindSeries(*FindConditionKind(tag), drawings, {.positions = positions, .from = from});
}
ValueTexts PlaceSeries(int tag, const DrawingTexts& drawings, int match) {
    // Only match is set: the place kinds choose their column from the game's number count, so one
    // drawing gives different digits for match 3 and match 4.
    return *ConditionKindSeries(*FindConditionKind(tag), drawings, {.match = match});
}
ValueTexts GroupHitSeries(const DrawingTexts& drawings, const Numbers& group, const Numbers& positions) {
    // Group-hit series are reached through the range-filter kind with groupNumbers set; the count
    // depends on the group given, as the 5 5 7 and 5 7 cases show.
    return *ConditionKindSeries(*FindConditionKind(kTagRangeFilter), drawings,
                                {.positions = positions, .groupNumbers = group});
}
ValueTexts PartSeries(int tag, int code, const DrawingTexts& drawings, const Numbers& positions,
                      int from = 9) {
    // Part kinds take numbers that are already parsed, so the texts go through ParseDrawingNumbers
    // first; FindPartKind's result is dereferenced, so tag and code must name an existing part
    // kind.
    return PartKindSeries(*FindPartKind(tag, code), ParseDrawingNumbers(drawings),
                          {.positions = positions, .from = from});
}

// Every series over picked numbers, walked from the catalogue: the kinds' own and the part kinds'.
struct PositionSeries {
    std::string name;
    SeriesFn series;
};

std::vector<PositionSeries> AllPositionSeries() {
    std::vector<PositionSeries> all;
    for (const ConditionKind* kind : AllKinds()) {
        // A kind joins when it is a statistic over picked positions or a group-hit series; every
        // other series form is skipped.
        const bool picked = kind->series == SeriesForm::Statistic && kind->reach == Reach::Picked;
        if (!picked && kind->series != SeriesForm::GroupHits) continue;
        all.push_back({std::string(kind->name), [kind](const DrawingTexts& d, const Numbers& p) {
                           return *ConditionKindSeries(*kind, d, {.positions = p, .groupNumbers = kGroup});
                       }});
    }
    // The part kinds of these three tags join under a "part " prefix, so a failure message tells
    // them apart from the kinds' own series.
    for (int tag : {kTagAdvNumberCount, kTagAdvNumberSum, kTagSuccessiveNumberFilter})
        for (const PartKind& kind : PartKinds(tag))
            all.push_back(
                {"part " + std::string(kind.name), [&kind](const DrawingTexts& d, const Numbers& p) {
                     return PartKindSeries(kind, ParseDrawingNumbers(d), {.positions = p});
                 }});
    return all;
}

// The series give their values as text, so expected integers are turned into the same text before
// comparing.
ValueTexts Texts(const Numbers& values) {
    ValueTexts texts;
    for (int v : values) texts.push_back(IntToText(v));
    return texts;
}

// Drawing texts of a real history: the numbers after the date key, line ends left on.
DrawingTexts LoadHistory(const std::string& fileName) {
    // A file that does not open gives an empty list, which the history test's size assertion then
    // reports.
    std::ifstream in(TestDataFile(fileName));
    DrawingTexts drawings;
    for (std::string line; std::getline(in, line);) drawings.push_back(DrawingNumbersText(line));
    return drawings;
}

// A series' values against the values expected of it.
struct SeriesCase {
    std::string name;
    ValueTexts values;
    Numbers expected;
};

template <std::size_t N>
void CheckSeriesCases(const SeriesCase (&cases)[N]) {
    // The case name is streamed into the failure message, so a failing case is named and the
    // remaining cases still run.
    for (const auto& c : cases) EXPECT_EQ(c.values, Texts(c.expected)) << c.name;
}

// ---- Frame and counts on a small fixture --------------------------------------------------

TEST(SeriesTest, CountsAndSumsOfTwoDrawings) {
    // The second text has spaces at both ends and a repeated 5, so it tests trimming and
    // duplicates; with from 9 a number of 5 or more is high, so HighCount gives 0 for 1 2 3 4 and
    // 3 for 5 5 0 9.
    const DrawingTexts drawings{"1 2 3 4", " 5 5 0 9 "};
    const Numbers all{1, 2, 3, 4};
    // AverageValue truncates: 10 / 4 gives 2 and 19 / 4 gives 4. Positions may repeat, so
    // positions 1 1 of 5 5 0 9 count the odd 5 twice. A group counts each of its entries found in
    // the drawing, so 5 5 7 gives 2 and 5 7 gives 1. The range text 2-4 7 sums 2 + 3 + 4 + 7 = 16.
    const SeriesCase cases[] = {
        {"OddCount", Series(1, drawings, all), {2, 3}},
        {"EvenCount", Series(2, drawings, all), {2, 1}},
        {"HighCount", Series(3, drawings, all), {0, 3}},
        {"LowCount", Series(4, drawings, all), {4, 1}},
        {"PrimeCount", Series(5, drawings, all), {2, 2}},
        {"NumberSum", SeriesNumberSum(drawings, all), {10, 19}},
        {"AverageValue", Series(7, drawings, all), {2, 4}},
        {"RootSum", Series(56, drawings, all), {1, 1}},
        {"OddNumbersSum", PartSeries(kTagAdvNumberSum, 4, drawings, all), {4, 19}},
        {"EvenNumbersSum", PartSeries(kTagAdvNumberSum, 5, drawings, all), {6, 0}},
        {"PrimeSum", PartSeries(kTagAdvNumberSum, 6, drawings, all), {5, 10}},
        {"HighNumbersSum", PartSeries(kTagAdvNumberSum, 2, drawings, all, 9), {0, 19}},
        {"LowNumbersSum", PartSeries(kTagAdvNumberSum, 3, drawings, all, 9), {10, 0}},
        {"UnitsNumberCount 5", Series(51, drawings, all), {0, 2}},
        {"DifferentNumberCount", Series(45, drawings, {}), {4, 3}},
        {"ThousandPlace", PlaceSeries(41, drawings, 4), {1, 5}},
        {"NumberSum at 4 1", SeriesNumberSum({"1 2 3 4"}, {4, 1}), {5}},
        {"OddCount at 1 1", Series(1, {"5 5 0 9"}, {1, 1}), {2}},
        {"GroupHitCount 5 5 7", GroupHitSeries({"5 5 0 9"}, {5, 5, 7}, all), {2}},
        {"GroupHitCount 5 7", GroupHitSeries({"5 5 0 9"}, {5, 7}, all), {1}},
        {"NumberSum of a range text", SeriesNumberSum({"2-4 7"}, all), {16}},
    };
    CheckSeriesCases(cases);
}

TEST(SeriesTest, HighAndLowBoundsPartForAnotherGame) {
    // Numbers past 9 under from 9: the count kinds keep the bound at 5, so 7, 12 and 15 are high
    // and only 3 is low, while the sum parts with from 20 split at 11, giving 12 + 15 = 27 and 3 +
    // 7 = 10.
    const DrawingTexts drawings{"3 12 7 15"};
    const Numbers all{1, 2, 3, 4};
    EXPECT_EQ(Series(3, drawings, all), Texts({3}));  // fixed bound 5
    EXPECT_EQ(Series(4, drawings, all), Texts({1}));
    EXPECT_EQ(PartSeries(kTagAdvNumberSum, 2, drawings, all, 20), Texts({27}));  // From 20 splits at 11
    EXPECT_EQ(PartSeries(kTagAdvNumberSum, 3, drawings, all, 20), Texts({10}));
    EXPECT_EQ(Series(8, drawings, all), Texts({17}));
    EXPECT_EQ(Series(9, drawings, all), Texts({4}));
}

TEST(SeriesTest, PlacesFollowTheGame) {
    const DrawingTexts drawings{"5 5 0 9"};
    // With match 4, tags 42 to 44 read positions 2 to 4 of 5 5 0 9 (5, 0, 9). With match 3 the
    // same tags read positions 1 to 3 (5, 5, 0). With match 5 the series is empty.
    EXPECT_EQ(PlaceSeries(42, drawings, 4), Texts({5}));
    EXPECT_EQ(PlaceSeries(43, drawings, 4), Texts({0}));
    EXPECT_EQ(PlaceSeries(44, drawings, 4), Texts({9}));
    EXPECT_EQ(PlaceSeries(42, drawings, 3), Texts({5}));
    EXPECT_EQ(PlaceSeries(43, drawings, 3), Texts({5}));
    EXPECT_EQ(PlaceSeries(44, drawings, 3), Texts({0}));
    EXPECT_TRUE(PlaceSeries(42, drawings, 5).empty());
    EXPECT_TRUE(PlaceSeries(43, drawings, 5).empty());
    EXPECT_TRUE(PlaceSeries(44, drawings, 5).empty());
}

TEST(SeriesTest, PlaceBeyondADrawingFailsNamingTheDrawing) {
    // A Pick 3 history read as Pick 4 must not chart a column of zeros.
    const struct {
        std::string name;
        std::function<ValueTexts()> series;
        std::string message;
    } cases[] = {
        {"units of a Pick 3 drawing in a Pick 4 game",
         [] {
             // The first drawing holds all four numbers, so the error names drawing 2, counted
             // from 1, and quotes its text without the spaces around it.
             return PlaceSeries(44, {"1 2 3 4", " 1 2 3 "}, 4);
         },
         "Drawing 2 \"1 2 3\" has no number at position 4."},
        {"thousands of an empty drawing",
         [] {
             // An empty text lacks even position 1, so the thousands place fails as well and the
             // message quotes the empty text.
             return PlaceSeries(41, {"1 2 3", ""}, 4);
         },
         "Drawing 2 \"\" has no number at position 1."},
        {"thousands of null", [] { return PlaceSeries(41, {"null"}, 4); },
         "Drawing 1 \"null\" has no number at position 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The call must throw; reaching the next line records a failure for this case only,
            // and the loop goes on to the next case.
            c.series();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The test of the same place on a short ticket still reads 0 there.
    TFilters_Structure unitsPlace;
    unitsPlace.ConditionTag = 44;
    unitsPlace.Values = {0};
    EXPECT_EQ(EvaluateFilter(unitsPlace, {1, 2, 3}, {.from = 9, .match = 4, .lastDrawnNumbers = {}}), true);
    // With match 3 the units place is position 3, so the same short drawing reads 3 without error.
    EXPECT_EQ(PlaceSeries(44, {"1 2 3"}, 3), Texts({3}));
}

TEST(SeriesTest, BadDrawingTextFailsTheWholeSeries) {
    for (const auto& s : AllPositionSeries()) {
        // A double space and a non-digit must each throw from every series, even when the bad text
        // is not the first drawing, so no series gives values for only the good drawings.
        EXPECT_THROW(s.series({"1 2 3", "4  5 6"}, {1, 2, 3}), Exception) << s.name;
        EXPECT_THROW(s.series({"1 x 3", "4 5 6"}, {1, 2, 3}), Exception) << s.name;
    }
    // The comma text fails tag 45, and tag 21 fails on a bad third drawing that is compared
    // against the one before it.
    EXPECT_THROW(Series(45, {"1,2"}, {}), Exception);
    EXPECT_THROW(Series(21, {"1 2", "3 4", "5 a"}, {1, 2}), Exception);
}

TEST(SeriesTest, DrawingsWithoutPickedNumbersGiveZero) {
    // Positions outside the drawing, an empty text and "null": one 0 per drawing, nothing divides by zero.
    const DrawingTexts drawings{"1 2 3 4", "", "null"};
    for (const auto& s : AllPositionSeries()) {
        // Position 7 lies past every drawing here, and an empty position list picks nothing, yet
        // each series still gives exactly one 0 per drawing.
        EXPECT_EQ(s.series(drawings, {7}), Texts({0, 0, 0})) << s.name;
        EXPECT_EQ(s.series(drawings, {}), Texts({0, 0, 0})) << s.name;
    }
    EXPECT_EQ(Series(45, {"", "null"}, {}), Texts({0, 0}));
    // Tag 21 compares each drawing with the one before it, so three drawings give two values.
    EXPECT_EQ(Series(21, drawings, {7}), Texts({0, 0}));
}

TEST(SeriesTest, EmptyDrawingListGivesNoValues) {
    for (const auto& s : AllPositionSeries()) EXPECT_TRUE(s.series({}, {1, 2, 3}).empty()) << s.name;
    EXPECT_TRUE(Series(45, {}, {}).empty());
    EXPECT_TRUE(PlaceSeries(41, {}, 4).empty());
    EXPECT_TRUE(PlaceSeries(44, {}, 4).empty());
    EXPECT_TRUE(Series(21, {}, {1}).empty());
    // A single drawing has nothing before it to compare with, so tag 21 gives no values at all.
    EXPECT_TRUE(Series(21, {"1 2 3"}, {1}).empty());
}

// ---- Runs, distances and repeats ---------------------------------------------------------

TEST(SeriesTest, RunsDistancesAndAC) {
    // The single-position cases read position 2 of 4 7 9: with no neighbour, runs, distances and
    // AC all give 0, while minimum and maximum give 7.
    const Numbers all{1, 2, 3, 4};
    // Successive gives the longest run rising by one in position order: 1 2 3 5 holds 1 2 3,
    // giving 3, and 1 2 4 5 holds two runs of two, giving 2. A falling or flat drawing gives 0,
    // and reading 1 2 3 at positions 3 2 1 turns the run around. Distances are taken between
    // neighbouring positions: for 1 4 6 9 they are 3, 2 and 3, so MaxDistance is 3,
    // SmallestDistance 2 and DifferentDistance 2.
    const SeriesCase cases[] = {
        {"Successive", Series(10, {"1 2 3 5", "1 2 4 5", "3 2 1 0", "2 2 2 2"}, all), {3, 2, 0, 0}},
        {"SuccessiveGroups", Series(11, {"1 2 3 5", "1 2 4 5", "3 2 1 0", "2 2 2 2"}, all), {1, 2, 0, 0}},
        {"Successive k=2",
         PartSeries(kTagSuccessiveNumberFilter, 5, {"1 2 3 5", "1 2 4 5", "3 2 1 0"}, all),
         {0, 2, 0}},
        {"Successive k=3",
         PartSeries(kTagSuccessiveNumberFilter, 6, {"1 2 3 5", "1 2 4 5", "2 2 2 2"}, all),
         {1, 0, 0}},
        {"Successive at 3 2 1", Series(10, {"1 2 3"}, {3, 2, 1}), {0}},
        {"Successive at 1 2 3", Series(10, {"1 2 3"}, {1, 2, 3}), {3}},
        {"OddSuccessive", Series(12, {"1 3 5 8", "2 0 4 7"}, all), {3, 0}},
        {"EvenSuccessive", Series(13, {"1 3 5 8", "2 0 4 7"}, all), {0, 3}},
        {"MaxDistance", Series(17, {"0 9 0", "5 5 5", "1 4 6 9"}, all), {9, 0, 3}},
        {"SmallestDistance", Series(18, {"0 9 0", "5 5 5", "1 4 6 9", "7 3 8"}, all), {9, 0, 2, 4}},
        {"DifferentDistance", Series(19, {"0 9 0", "5 5 5", "1 4 6 9"}, all), {1, 1, 2}},
        {"AC", Series(20, {"0 9 0", "5 5 5", "1 4 6 9"}, all), {2, 1, 4}},
        {"FirstLastDistance", Series(16, {"0 9 0"}, all), {9}},
        {"MinimumNumber", Series(14, {"0 9 0", "7 3 8"}, all), {0, 3}},
        {"MaximumNumber", Series(15, {"0 9 0"}, all), {9}},
        {"single position: AC", Series(20, {"4 7 9"}, {2}), {0}},
        {"single position: DifferentDistance", Series(19, {"4 7 9"}, {2}), {0}},
        {"single position: FirstLastDistance", Series(16, {"4 7 9"}, {2}), {0}},
        {"single position: MinimumNumber", Series(14, {"4 7 9"}, {2}), {7}},
        {"single position: MaximumNumber", Series(15, {"4 7 9"}, {2}), {7}},
        {"single position: MaxDistance", Series(17, {"4 7 9"}, {2}), {0}},
        {"single position: Successive", Series(10, {"4 7 9"}, {2}), {0}},
    };
    CheckSeriesCases(cases);
}

TEST(SeriesTest, SameLastDrawnCountsTheLaterDrawingAgainstTheEarlier) {
    const Numbers all{1, 2, 3, 4};
    // Each number of the later drawing that also appears in the earlier one counts, repeats
    // included: 3 3 5 against 5 2 3 gives 3. Swapping 5 2 3 and 5 5 1 changes the count from 1 to
    // 2.
    EXPECT_EQ(Series(21, {"5 5 1", "5 2 3", "3 3 5"}, all), Texts({1, 3}));
    EXPECT_EQ(Series(21, {"5 2 3", "5 5 1"}, all), Texts({2}));
    // Only position 1 is compared here, 4 against 4, giving 1.
    EXPECT_EQ(Series(21, {"4 1 2", "4 7 7"}, {1}), Texts({1}));
    // The same count as the test's, with the earlier drawing as the ticket and the later as the drawing.
    EXPECT_EQ(SameLastDrawn({5, 5, 1}, {5, 2, 3}), 1);
}

TEST(SeriesTest, PartKindSeriesFollowTheGameAndKnowOnlyTheirCodes) {
    const DrawingTexts drawings{"3 12 7 15"};
    const Numbers all{1, 2, 3, 4};
    EXPECT_EQ(PartSeries(kTagAdvNumberCount, 3, drawings, all, 20), Texts({3}));  // fixed bound 5
    EXPECT_EQ(PartSeries(kTagAdvNumberSum, 2, drawings, all, 20), Texts({27}));   // From 20 splits at 11
    EXPECT_EQ(PartSeries(kTagAdvNumberSum, 3, drawings, all, 20), Texts({10}));
    EXPECT_EQ(PartSeries(kTagSuccessiveNumberFilter, 6, {"1 2 3 5"}, all), Texts({1}));  // runs of 3
    // A code outside a tag's part kinds, and a tag without part kinds, both give null.
    EXPECT_EQ(FindPartKind(kTagAdvNumberCount, 6), nullptr);
    EXPECT_EQ(FindPartKind(kTagAdvNumberSum, 0), nullptr);
    EXPECT_EQ(FindPartKind(kTagSuccessiveNumberFilter, 9), nullptr);  // no runs of six
    EXPECT_EQ(FindPartKind(25, 1), nullptr);
}

// ---- Real histories ------------------------------------------------------------------------

class SeriesHistoryTest : public ::testing::TestWithParam<std::pair<const char*, int>> {};

// A record of the kind that allows exactly `value`, as the default-condition builder would write it.
TFilters_Structure RecordAllowing(const ConditionKind& kind, int value, const Numbers& positions) {
    TFilters_Structure record;
    record.ConditionTag = kind.tag;
    record.Values = {value};
    record.Positions = positions;
    record.PartNumbers = {kGroup};
    record.PartPositions = {positions};
    record.PartValues = {{value}};
    record.MatchList = {MatchAll};
    return record;
}

// Every series gives one value per drawing, and that value, as the allowed value of the same
// condition, lets the drawing through the condition's test: a range read off a series can serve
// as the condition's allowed values.
TEST_P(SeriesHistoryTest, EverySeriesAgreesWithItsTest) {
    const auto [fileName, match] = GetParam();
    const DrawingTexts drawings = LoadHistory(fileName);
    // More than 1000 drawings are required, so a missing or cut-short file fails here instead of
    // passing over an empty loop.
    ASSERT_GT(drawings.size(), 1000u) << fileName;
    const std::vector<Numbers> numbers = ParseDrawingNumbers(drawings);
    // Every parsed line must hold exactly match numbers, so a history of the other game kind is
    // refused before any series is checked.
    for (const auto& line : numbers) ASSERT_EQ(line.size(), static_cast<std::size_t>(match));
    const ConditionContext game{.from = 9, .match = match, .lastDrawnNumbers = {}};

    Numbers allPositions;
    for (int p = 1; p <= match; ++p) allPositions.push_back(p);
    // Each check runs twice: over all positions, and over 3 1 2, which is out of order and shorter
    // than the drawing, so series that depend on position order are tested both ways.
    for (const Numbers& positions : {allPositions, Numbers{3, 1, 2}}) {
        for (const ConditionKind* kind : AllKinds()) {
            SCOPED_TRACE(std::string(kind->name) + " at " + ::testing::PrintToString(positions));
            const auto values = ConditionKindSeries(
                *kind, drawings, {.positions = positions, .match = match, .groupNumbers = kGroup});
            // Kinds without a series are skipped, and repeat series are checked below because they
            // give one value fewer than there are drawings.
            if (!values || kind->series == SeriesForm::RepeatsBefore) continue;
            ASSERT_EQ(values->size(), drawings.size());
            // A whole-drawing series agrees with its test over every position.
            const Numbers& tested = kind->series == SeriesForm::WholeDrawing ? allPositions : positions;
            // Each value becomes the record's only allowed value, so EvaluateFilter must accept
            // the drawing that value was read from.
            for (std::size_t i = 0; i < values->size(); ++i)
                ASSERT_EQ(
                    EvaluateFilter(RecordAllowing(*kind, StrToInt((*values)[i]), tested), numbers[i], game),
                    true)
                    << "drawing " << i;
        }
        for (int tag : {kTagAdvNumberCount, kTagAdvNumberSum, kTagSuccessiveNumberFilter}) {
            for (const PartKind& kind : PartKinds(tag)) {
                SCOPED_TRACE("part " + std::string(kind.name) + " at " + ::testing::PrintToString(positions));
                const ValueTexts values = PartKindSeries(kind, ParseDrawingNumbers(drawings), {.positions = positions});
                ASSERT_EQ(values.size(), drawings.size());
                for (std::size_t i = 0; i < values.size(); ++i)
                    ASSERT_TRUE(TestPartKind(tag, kind.code, PickPositions(numbers[i], positions),
                                             {StrToInt(values[i])}, game.from))
                        << "drawing " << i;
            }
        }
        const ValueTexts repeats = Series(21, drawings, positions);
        // n drawings give n - 1 repeat values, and value j belongs to drawings j and j + 1.
        ASSERT_EQ(repeats.size(), drawings.size() - 1);
        // The test of the same condition on the earlier drawing, with the later one as the drawing
        // chosen in the main window.
        for (std::size_t j = 0; j + 1 < numbers.size(); ++j) {
            const ConditionContext later{
                .from = 9, .match = match, .lastDrawnNumbers = PickPositions(numbers[j + 1], positions)};
            const TFilters_Structure record =
                RecordAllowing(*FindConditionKind(21), StrToInt(repeats[j]), positions);
            ASSERT_EQ(EvaluateFilter(record, numbers[j], later), true) << "pair " << j;
        }
    }
}

// One history per game kind: the Pick 3 and the Pick 4 midday drawings.
INSTANTIATE_TEST_SUITE_P(NewYork, SeriesHistoryTest,
                         ::testing::Values(std::make_pair("NY_Numbers_Midday.txt", 3),
                                           std::make_pair("NY_Win4_Midday.txt", 4)),
                         [](const auto& param) {
                             // Instances are named by number count, so a failure names the game
                             // whose history broke it.
                             return param.param.second == 3 ? "Pick3Midday" : "Pick4Midday";
                         });

}  // namespace
