// What the statistics pages, Hits & Skip, the back-test, Predict Now, the trend table and the
// filter assistant give over the four real New York histories, held as one digest per path, so a
// faster reader or page routine that changes a single cell fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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
    void Add(std::string_view text, char end = '\x1f') {
        for (const char c : text) Mix(c);
        Mix(end);
    }
    void Add(long long value) { Add(IntToStr(value)); }
    void AddRows(const std::vector<TextRow>& rows) {
        for (const TextRow& row : rows) {
            for (const std::string& cell : row) Add(cell);
            Add("", '\x1e');
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    void Mix(char c) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddPage(Digest& digest, const StatisticsPage& page) {
    digest.AddRows(page.rows);
    for (const auto& [column, title] : page.columnTitles) {
        digest.Add(column);
        digest.Add(title);
    }
    digest.Add(page.visibleColumns);
}

struct History {
    const char* file;
    int match;
};
constexpr History kHistories[] = {{"NY_Numbers_Evening.txt", 3},
                                  {"NY_Numbers_Midday.txt", 3},
                                  {"NY_Win4_Evening.txt", 4},
                                  {"NY_Win4_Midday.txt", 4}};
constexpr int kFrom = 9;

std::vector<std::string> HistoryLines(const History& history) {
    return LoadDrawingTexts(TestDataFile(history.file)).value();
}

std::vector<int> AllPositions(int match) {
    std::vector<int> positions;
    for (int p = 1; p <= match; ++p) positions.push_back(p);
    return positions;
}

// Every page over the whole history, for all positions and for the middle two.
std::uint64_t PagesDigest(const std::vector<std::string>& lines, int match) {
    Digest digest;
    const std::string from = DrawingKey(lines.front());
    const std::string to = DrawingKey(lines.back());
    for (const std::vector<int>& positions : {AllPositions(match), std::vector<int>{2, 3}}) {
        const StatisticsRange range = ParseStatisticsRange(SelectRangeRows(lines, from, to), positions);
        const auto count = static_cast<int>(positions.size());
        for (const StatisticsPage& page :
             {BaseAnalyze(range), DrawingsDistributingAnalyze(range, match), DrawingsNumberAnalyze(range, count),
              HotColdAnalyze(range, kFrom), OddEvenAnalyze(range), BigSmallAnalyze(range, kFrom),
              BeJoinedAnalyze(range), SumAnalyze(range, kFrom), ApartAnalyze(range), ACAnalyze(range),
              MultipleAnalyze(range, kFrom), AppearCountAnalyze(range, kFrom), BeforeDrawingsAnalyze(range)})
            AddPage(digest, page);
        for (int intervals = 2; intervals <= 4; ++intervals) AddPage(digest, IntervalAnalyze(range, intervals));
        for (int divisor = 3; divisor <= 10; ++divisor) AddPage(digest, ResidueAnalyze(range, divisor));
        const HitsSkipResult report = HitsSkipReport(lines, from, to, positions);
        digest.Add(report.drawingCount);
        for (const std::string& line : report.lines) digest.Add(line);
    }
    // A range inside the history, as the window usually shows it.
    const std::string inner = DrawingKey(lines[lines.size() / 2]);
    const StatisticsRange part = ParseStatisticsRange(SelectRangeRows(lines, inner, to), AllPositions(match));
    AddPage(digest, BaseAnalyze(part));
    AddPage(digest, HotColdAnalyze(part, kFrom));
    return digest.value();
}

std::uint64_t PredictionDigest(const std::vector<std::string>& lines, int match) {
    Digest digest;
    for (int formula = 0; formula < 5; ++formula) {
        for (int count : {3, 6}) {
            const PredictionSettings settings{match, kFrom, FormulaWindow(formula), count};
            digest.AddRows(RunVerification(lines, settings, settings.window, static_cast<int>(lines.size()) - 1));
            for (const std::string& line : PredictionMemoLines(PredictNow(lines, settings))) digest.Add(line);
        }
    }
    const TrendOptions options{.match = match, .positions = AllPositions(match), .sign = {}};
    const auto range = SelectTrendRange(lines, DrawingKey(lines.front()), DrawingKey(lines.back()));
    digest.AddRows(BuildTrendTable(range, options, std::string("0123456789")));
    return digest.value();
}

// The charted kinds with the editor inputs they read.
std::vector<AssistantInputs> ChartedKinds(int match) {
    std::vector<AssistantInputs> kinds;
    auto add = [&](int kind, AssistantEditorInputs editor = {}) {
        kinds.push_back(
            {.kind = kind, .positions = AllPositions(match), .match = match, .from = kFrom, .editor = editor});
    };
    for (int kind = 1; kind <= 21; ++kind) add(kind);
    for (int part = 0; part < 8; ++part) {
        add(22, {.partIndex = part});
        add(23, {.partIndex = part});
        add(24, {.partIndex = part});
    }
    add(25, {.lowBound = "2", .highBound = "5"});
    add(26, {.numbersText = " 1 3 5 "});
    for (int kind = 29; kind <= 37; ++kind) add(kind, {.numbersText = "0 3 6 9", .residues = {"0"}});
    for (int kind = 45; kind <= 56; ++kind) add(kind);
    for (int kind = 100; kind <= 103; ++kind) add(kind);
    return kinds;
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
std::uint64_t AssistantDigest(const std::vector<std::string>& lines, int match) {
    DrawingTexts numbers;
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
        keys.push_back(DrawingKey(line));
        numbers.push_back(DrawingNumbersText(line));
    }
    Digest digest;
    const auto newest = static_cast<std::ptrdiff_t>(numbers.size() - 1000);
    const DrawingTexts newestNumbers(numbers.begin() + newest, numbers.end());
    const std::vector<std::string> newestKeys(keys.begin() + newest, keys.end());
    for (const AssistantInputs& inputs : ChartedKinds(match))
        AddAssistant(digest, ComputeAssistantValues(inputs, newestNumbers, newestKeys));
    const AssistantValues sums = ComputeAssistantValues(ChartedKinds(match)[5], numbers, keys);
    AddAssistant(digest, sums);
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
constexpr Expected kExpected[] = {
    {7182436579678703356ULL, 4883406148003529707ULL, 7850487651249725478ULL},
    {12129967442965172439ULL, 8332271173752435982ULL, 10707602090449408040ULL},
    {16124967330440750264ULL, 12245793980562627633ULL, 9284313552891106209ULL},
    {1872528416554841631ULL, 3265842052750572693ULL, 14465117551700270339ULL},
};

TEST(HistoryResults, EveryPathGivesTheSameResultsOverTheNewYorkHistories) {
    for (std::size_t i = 0; i < std::size(kHistories); ++i) {
        const History& history = kHistories[i];
        SCOPED_TRACE(history.file);
        const std::vector<std::string> lines = HistoryLines(history);
        EXPECT_EQ(PagesDigest(lines, history.match), kExpected[i].pages);
        EXPECT_EQ(PredictionDigest(lines, history.match), kExpected[i].prediction);
        EXPECT_EQ(AssistantDigest(lines, history.match), kExpected[i].assistant);
    }
}

}  // namespace
