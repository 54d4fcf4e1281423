// What the statistics pages, Hits & Skip, the back-test, Predict Now, the trend table and the
// filter assistant give over the four real New York histories, held as one digest per path, so a
// faster reader or page routine that changes a single cell fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charted_kinds.h"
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

void AddTitles(Digest& digest, const std::vector<std::pair<int, std::string>>& titles, int visibleColumns) {
    for (const auto& [column, title] : titles) {
        digest.Add(column);
        digest.Add(title);
    }
    digest.Add(visibleColumns);
}

void AddPage(Digest& digest, const StatisticsPage& page) {
    digest.AddRows(page.rows);
    AddTitles(digest, page.columnTitles, page.visibleColumns);
}

// The cells of a table are hashed as the grid asks for them, one by one.
void AddPage(Digest& digest, const StatisticsTable& table) {
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        for (int field = 0; field < table.Fields(); ++field) digest.Add(table.CellText(row, field));
        digest.Add("", '\x1e');
    }
    AddTitles(digest, table.columnTitles, table.visibleColumns);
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

// A history as the text lines the windows read, or as the records read once.
struct Source {
    std::vector<std::string> lines;
    std::optional<DrawingRecords> records;
};

Source TextSource(const History& history) {
    return {LoadDrawingTexts(TestDataFile(history.file)).value(), {}};
}
Source RecordSource(const History& history) {
    Source source = TextSource(history);
    source.records = ReadDrawingRecords(TestDataFile(history.file), {history.match, 0});
    return source;
}

std::vector<int> AllPositions(int match) {
    std::vector<int> positions;
    for (int p = 1; p <= match; ++p) positions.push_back(p);
    return positions;
}

StatisticsRange RangeOf(const Source& source, const std::string& from, const std::string& to,
                        const std::vector<int>& positions) {
    if (source.records) return SelectStatisticsRange(*source.records, from, to, positions);
    return ParseStatisticsRange(SelectRangeRows(source.lines, from, to), positions);
}

// Every page as text rows, or as tables.
template <class Pages>
void AddPages(Digest& digest, const StatisticsRange& range, int match, int count) {
    for (const auto& page :
         {Pages::Base(range), Pages::DrawingsDistributing(range, match), Pages::DrawingsNumber(range, count),
          Pages::HotCold(range, kFrom), Pages::OddEven(range), Pages::BigSmall(range, kFrom),
          Pages::BeJoined(range), Pages::Sum(range, kFrom), Pages::Apart(range), Pages::AC(range),
          Pages::Multiple(range, kFrom), Pages::AppearCount(range, kFrom), Pages::BeforeDrawings(range)})
        AddPage(digest, page);
    for (int intervals = 2; intervals <= 4; ++intervals) AddPage(digest, Pages::Interval(range, intervals));
    for (int divisor = 3; divisor <= 10; ++divisor) AddPage(digest, Pages::Residue(range, divisor));
}

#define PAGE_SET(Name, Suffix)                                                                               \
    struct Name {                                                                                            \
        static auto Base(const StatisticsRange& r) { return Base##Suffix(r); }                               \
        static auto DrawingsDistributing(const StatisticsRange& r, int m) {                                  \
            return DrawingsDistributing##Suffix(r, m);                                                       \
        }                                                                                                    \
        static auto DrawingsNumber(const StatisticsRange& r, int c) { return DrawingsNumber##Suffix(r, c); } \
        static auto HotCold(const StatisticsRange& r, int f) { return HotCold##Suffix(r, f); }               \
        static auto OddEven(const StatisticsRange& r) { return OddEven##Suffix(r); }                         \
        static auto BigSmall(const StatisticsRange& r, int f) { return BigSmall##Suffix(r, f); }             \
        static auto BeJoined(const StatisticsRange& r) { return BeJoined##Suffix(r); }                       \
        static auto Sum(const StatisticsRange& r, int f) { return Sum##Suffix(r, f); }                       \
        static auto Apart(const StatisticsRange& r) { return Apart##Suffix(r); }                             \
        static auto AC(const StatisticsRange& r) { return AC##Suffix(r); }                                   \
        static auto Multiple(const StatisticsRange& r, int f) { return Multiple##Suffix(r, f); }             \
        static auto AppearCount(const StatisticsRange& r, int f) { return AppearCount##Suffix(r, f); }       \
        static auto BeforeDrawings(const StatisticsRange& r) { return BeforeDrawings##Suffix(r); }           \
        static auto Interval(const StatisticsRange& r, int n) { return Interval##Suffix(r, n); }             \
        static auto Residue(const StatisticsRange& r, int d) { return Residue##Suffix(r, d); }               \
    }
PAGE_SET(TextPages, Analyze);
PAGE_SET(TablePages, Table);

HitsSkipResult HitsSkipOf(const Source& source, const std::string& from, const std::string& to,
                          const std::vector<int>& positions) {
    if (source.records) return HitsSkipReport(*source.records, from, to, positions);
    return HitsSkipReport(source.lines, from, to, positions);
}

// Every page over the whole history, for all positions and for the middle two.
std::uint64_t PagesDigest(const Source& source, int match) {
    const std::vector<std::string>& lines = source.lines;
    Digest digest;
    const std::string from = DrawingKey(lines.front());
    const std::string to = DrawingKey(lines.back());
    for (const std::vector<int>& positions : {AllPositions(match), std::vector<int>{2, 3}}) {
        const StatisticsRange range = RangeOf(source, from, to, positions);
        const auto count = static_cast<int>(positions.size());
        if (source.records)
            AddPages<TablePages>(digest, range, match, count);
        else
            AddPages<TextPages>(digest, range, match, count);
        const HitsSkipResult report = HitsSkipOf(source, from, to, positions);
        digest.Add(report.drawingCount);
        for (const std::string& line : report.lines) digest.Add(line);
    }
    // A range inside the history, as the window usually shows it.
    const std::string inner = DrawingKey(lines[lines.size() / 2]);
    const StatisticsRange part = RangeOf(source, inner, to, AllPositions(match));
    AddPage(digest, BaseAnalyze(part));
    AddPage(digest, HotColdAnalyze(part, kFrom));
    return digest.value();
}

std::uint64_t PredictionDigest(const Source& source, int match) {
    const std::vector<std::string>& lines = source.lines;
    Digest digest;
    for (int formula = 0; formula < 5; ++formula) {
        for (int count : {3, 6}) {
            const PredictionSettings settings{match, kFrom, FormulaWindow(formula), count};
            const int last = static_cast<int>(lines.size()) - 1;
            digest.AddRows(source.records ? RunVerification(*source.records, settings, settings.window, last)
                                          : RunVerification(lines, settings, settings.window, last));
            const auto sets =
                source.records ? PredictNow(*source.records, settings) : PredictNow(lines, settings);
            for (const std::string& line : PredictionMemoLines(sets)) digest.Add(line);
        }
    }
    const TrendOptions options{.match = match, .positions = AllPositions(match), .sign = {}};
    const auto range = SelectTrendRange(lines, DrawingKey(lines.front()), DrawingKey(lines.back()));
    digest.AddRows(BuildTrendTable(range, options, std::string("0123456789")));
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

AssistantValues AssistantOf(const Source& source, const AssistantInputs& inputs, const DrawingTexts& numbers,
                            const std::vector<std::string>& keys, std::size_t first) {
    if (source.records)
        return ComputeHistoryAssistantValues(inputs, *source.records,
                                             {first, source.records->size() - first});
    return ComputeAssistantValues(inputs, numbers, keys);
}

// Every kind over the newest 1,000 drawings; the number sum over the whole history.
std::uint64_t AssistantDigest(const Source& source, int match) {
    const std::vector<std::string>& lines = source.lines;
    DrawingTexts numbers;
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
        keys.push_back(DrawingKey(line));
        numbers.push_back(DrawingNumbersText(line));
    }
    Digest digest;
    const std::size_t newest = numbers.size() - 1000;
    const auto at = static_cast<std::ptrdiff_t>(newest);
    const DrawingTexts newestNumbers(numbers.begin() + at, numbers.end());
    const std::vector<std::string> newestKeys(keys.begin() + at, keys.end());
    for (const AssistantInputs& inputs : EveryChartedKind(match))
        AddAssistant(digest, AssistantOf(source, inputs, newestNumbers, newestKeys, newest));
    const AssistantValues sums = AssistantOf(source, EveryChartedKind(match)[5], numbers, keys, 0);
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
    {7182436579678703356ULL, 4883406148003529707ULL, 11463084376681948868ULL},
    {12129967442965172439ULL, 8332271173752435982ULL, 17597887411550055022ULL},
    {16124967330440750264ULL, 12245793980562627633ULL, 16689061521133389647ULL},
    {1872528416554841631ULL, 3265842052750572693ULL, 1714200366225529121ULL},
};

// One case per history and path, so that each runs on its own: the text entry points the windows
// have always called, and the ones over the history read once.
struct Case {
    std::size_t history;
    bool records;
};

class HistoryResults : public testing::TestWithParam<Case> {
protected:
    const History& history() const { return kHistories[GetParam().history]; }
    const Expected& expected() const { return kExpected[GetParam().history]; }
    Source LoadSource() const { return GetParam().records ? RecordSource(history()) : TextSource(history()); }
};

TEST_P(HistoryResults, Pages) { EXPECT_EQ(PagesDigest(LoadSource(), history().match), expected().pages); }

TEST_P(HistoryResults, Prediction) {
    EXPECT_EQ(PredictionDigest(LoadSource(), history().match), expected().prediction);
}

TEST_P(HistoryResults, Assistant) {
    EXPECT_EQ(AssistantDigest(LoadSource(), history().match), expected().assistant);
}

std::vector<Case> EveryCase() {
    std::vector<Case> cases;
    for (const bool records : {false, true})
        for (std::size_t i = 0; i < std::size(kHistories); ++i) cases.push_back({i, records});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = kHistories[info.param.history].file;
    name = name.substr(0, name.find('.'));
    return name + (info.param.records ? "_ReadOnce" : "_TextLines");
}

INSTANTIATE_TEST_SUITE_P(NewYorkHistories, HistoryResults, testing::ValuesIn(EveryCase()), CaseName);

}  // namespace
