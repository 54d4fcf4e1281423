// What the statistics pages, Hits & Skip, the back-test, Predict Now, the trend table and the
// filter assistant give over the four real New York histories, read and formatted as the windows
// read and show them, held as one digest per path, so a faster reader or page routine that
// changes a single cell fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charted_kinds.h"
#include "history_tables.h"
#include "core/assistant/assistant_values.h"
#include "core/assistant/value_distribution.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/prediction.h"
#include "core/prediction/trend_table.h"
#include "core/statistics/hits_skip_report.h"
#include "core/statistics/page_routines.h"
#include "test_folder.h"

namespace {

// FNV-1a over the texts, each ended by a separator so that moving text between cells shows.
class Digest {
public:
    // Each text is hashed byte by byte and then closed with a separator, 0x1f by default, so
    // "ab","c" and "a","bc" hash differently.
    void Add(std::string_view text, char end = '\x1f') {
        for (const char c : text) Mix(c);
        Mix(end);
    }
    // Numbers are hashed as their decimal text, so a value adds the same bytes as its string form.
    void Add(long long value) { Add(IntToStr(value)); }
    // After its cells, each row adds an empty text closed with 0x1e, so row breaks count too.
    void AddRows(const std::vector<TextRow>& rows) {
        for (const TextRow& row : rows) {
            for (const std::string& cell : row) Add(cell);
            Add("", '\x1e');
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    // One FNV-1a step: xor in the byte, then multiply by the 64-bit FNV prime, wrapping modulo
    // 2^64.
    void Mix(char c) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 0x100000001b3ULL;
    }
    // The 64-bit FNV offset basis, which is the value of an empty digest.
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Column indexes and titles are hashed in pairs in the given order, then the visible column count,
// so a moved, renamed or hidden column changes the digest.
void AddTitles(Digest& digest, const std::vector<std::pair<int, std::string>>& titles, int visibleColumns) {
    for (const auto& [column, title] : titles) {
        digest.Add(column);
        digest.Add(title);
    }
    digest.Add(visibleColumns);
}

// The cells of a table are hashed as the grid shows them.
void AddPage(Digest& digest, const StatisticsTable& table) {
    digest.AddRows(TableRows(table));
    AddTitles(digest, table.columnTitles, table.visibleColumns);
}

struct History {
    const char* file;
    int match;
};
// Each entry pairs a history file with its digits per drawing, and kExpected follows the same
// order.
constexpr History kHistories[] = {{"NY_Numbers_Evening.txt", 3},
                                  {"NY_Numbers_Midday.txt", 3},
                                  {"NY_Win4_Evening.txt", 4},
                                  {"NY_Win4_Midday.txt", 4}};
// Passed to every page and setting that takes it, the same for all histories.
constexpr int kFrom = 9;

DrawingRecords ReadNewYork(const History& history) {
    // value() throws if the file cannot be read, so a missing history fails the test instead of
    // hashing nothing.
    return ReadDrawingRecords(TestDataFile(history.file), {history.match, 0}).value();
}

// Positions are numbered from 1, e.g. {1, 2, 3} for match 3.
std::vector<int> AllPositions(int match) {
    std::vector<int> positions;
    for (int p = 1; p <= match; ++p) positions.push_back(p);
    return positions;
}

void AddPages(Digest& digest, const StatisticsRange& range, int match, int count) {
    // The page order is part of the digest, so reordering this list changes every expected value.
    for (const StatisticsTable& page :
         {BaseTable(range), DrawingsDistributingTable(range, match), DrawingsNumberTable(range, count),
          HotColdTable(range, kFrom), OddEvenTable(range), BigSmallTable(range, kFrom), BeJoinedTable(range),
          SumTable(range, kFrom), ApartTable(range), ACTable(range), MultipleTable(range, kFrom),
          AppearCountTable(range, kFrom), BeforeDrawingsTable(range)})
        AddPage(digest, page);
    // Interval pages for 2 to 4 intervals and residue pages for divisors 3 to 10 follow the fixed
    // pages.
    for (int intervals = 2; intervals <= 4; ++intervals) AddPage(digest, IntervalTable(range, intervals));
    for (int divisor = 3; divisor <= 10; ++divisor) AddPage(digest, ResidueTable(range, divisor));
}

// Every page over the whole history, for all positions and for the middle two.
std::uint64_t PagesDigest(const DrawingRecords& history, int match) {
    Digest digest;
    const std::string from(history.Key(0));
    const std::string to(history.Key(history.size() - 1));
    // The range runs from the first key to the last. It is hashed once for all positions and once
    // for positions 2 and 3, each time with the Hits & Skip drawing count and lines.
    for (const std::vector<int>& positions : {AllPositions(match), std::vector<int>{2, 3}}) {
        const StatisticsRange range = SelectStatisticsRange(history, from, to, positions);
        AddPages(digest, range, match, static_cast<int>(positions.size()));
        const HitsSkipResult report = HitsSkipReport(history, from, to, positions);
        digest.Add(report.drawingCount);
        for (const std::string& line : report.lines) digest.Add(line);
    }
    // A range inside the history, as the window usually shows it.
    const std::string inner(history.Key(history.size() / 2));
    const StatisticsRange part = SelectStatisticsRange(history, inner, to, AllPositions(match));
    AddPage(digest, BaseTable(part));
    AddPage(digest, HotColdTable(part, kFrom));
    return digest.value();
}

std::uint64_t PredictionDigest(const DrawingRecords& history, int match) {
    Digest digest;
    // Five formulas times two counts give ten settings. Each adds its verification rows up to the
    // newest drawing index and the memo lines of its prediction.
    for (int formula = 0; formula < 5; ++formula) {
        for (int count : {3, 6}) {
            const PredictionSettings settings{match, kFrom, FormulaWindow(formula), count};
            const int last = static_cast<int>(history.size()) - 1;
            digest.AddRows(VerificationRows(VerifyDrawings(history, settings, settings.window, last)));
            for (const std::string& line : PredictionMemoLines(PredictNow(history, settings))) digest.Add(line);
        }
    }
    const TrendOptions options{.match = match, .positions = AllPositions(match), .sign = {}};
    const auto range = SelectTrendRange(history, history.Key(0), history.Key(history.size() - 1));
    // The trend table spans the whole history for all positions with no sign set, over the digits
    // "0123456789".
    digest.AddRows(BuildTrendTable(history, range, options, std::string("0123456789")));
    return digest.value();
}

void AddAssistant(Digest& digest, const AssistantValues& chart) {
    for (const std::string& value : chart.values) digest.Add(value);
    for (const std::string& key : chart.keys) digest.Add(key);
    digest.Add(chart.name);
    digest.Add(chart.positionText);
    digest.Add(chart.caption.value_or("-"));
    digest.Add(chart.message);
}

// Every kind over the newest 1,000 drawings; the number sum over the whole history.
std::uint64_t AssistantDigest(const DrawingRecords& history, int match) {
    Digest digest;
    // The window starts 1,000 drawings before the end, so each history must hold at least 1,000
    // drawings.
    const DrawingRange newest{history.size() - 1000, 1000};
    for (const AssistantInputs& inputs : EveryChartedKind(match))
        AddAssistant(digest, ComputeHistoryAssistantValues(inputs, history, newest));
    // The values of kind 5 over the whole history also feed both distributions below.
    const AssistantValues sums = ComputeHistoryAssistantValues(EveryChartedKind(match)[5], history, {0, history.size()});
    AddAssistant(digest, sums);
    // Each row's value, count and share are hashed, first for the bar form, then for the line
    // form.
    for (const auto chart : {DistributionChart::Bar, DistributionChart::Line})
        for (const FrequencyRow& row : DistributeValues(sums.values, chart).rows) {
            digest.Add(row.value);
            digest.Add(row.count);
            digest.Add(row.share);
        }
    return digest.value();
}

struct Expected {
    std::uint64_t pages, prediction, assistant;
};
// One row per entry of kHistories, in the same order. A change to any hashed cell, title or line
// moves the matching digest.
constexpr Expected kExpected[] = {
    {7182436579678703356ULL, 4883406148003529707ULL, 11463084376681948868ULL},
    {12129967442965172439ULL, 8332271173752435982ULL, 17597887411550055022ULL},
    {16124967330440750264ULL, 12245793980562627633ULL, 16689061521133389647ULL},
    {1872528416554841631ULL, 3265842052750572693ULL, 1714200366225529121ULL},
};

// The parameter is an index into both kHistories and kExpected.
class HistoryResults : public testing::TestWithParam<std::size_t> {
protected:
    const History& history() const { return kHistories[GetParam()]; }
    const Expected& expected() const { return kExpected[GetParam()]; }
};

TEST_P(HistoryResults, Pages) { EXPECT_EQ(PagesDigest(ReadNewYork(history()), history().match), expected().pages); }

TEST_P(HistoryResults, Prediction) {
    EXPECT_EQ(PredictionDigest(ReadNewYork(history()), history().match), expected().prediction);
}

TEST_P(HistoryResults, Assistant) {
    EXPECT_EQ(AssistantDigest(ReadNewYork(history()), history().match), expected().assistant);
}

std::string CaseName(const testing::TestParamInfo<std::size_t>& info) {
    const std::string name = kHistories[info.param].file;
    // Test names are the file name up to the first dot, e.g. NY_Win4_Midday.
    return name.substr(0, name.find('.'));
}

// The range's end is exclusive, which gives one instance per history.
INSTANTIATE_TEST_SUITE_P(NewYorkHistories, HistoryResults, testing::Range<std::size_t>(0, std::size(kHistories)),
                         CaseName);

}  // namespace
