#include "core/statistics/page_routines.h"

#include <algorithm>
#include <array>

#include "core/common/pair_sort.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_tests.h"
#include "core/filter_editing/hot_cold.h"

namespace {

using Numbers = std::vector<int>;
using Statistic = int (*)(const Numbers&);

// A page with one row per drawing: key and numbers, the other fields empty.
StatisticsPage DrawingRowsPage(const StatisticsRange& range, int fieldCount) {
    StatisticsPage page;
    page.visibleColumns = fieldCount;
    page.rows.reserve(range.rows.size());
    for (const DrawingRow& drawing : range.rows) {
        TextRow row(static_cast<std::size_t>(fieldCount));
        row[0] = drawing.key;
        row[1] = drawing.numbers;
        page.rows.push_back(std::move(row));
    }
    return page;
}

// Fields 2 on, one catalogue statistic each.
StatisticsPage StatisticColumnsPage(const StatisticsRange& range, std::span<const Statistic> statistics,
                                    int fieldCount) {
    StatisticsPage page = DrawingRowsPage(range, fieldCount);
    for (std::size_t i = 0; i < page.rows.size(); ++i)
        for (std::size_t k = 0; k < statistics.size(); ++k)
            page.rows[i][k + 2] = IntToStr(statistics[k](range.ticked[i]));
    return page;
}

template <int Digit>
int DigitCount(const Numbers& numbers) {
    return UnitsNumberCount(numbers, Digit);
}
int HighCountFixed(const Numbers& numbers) { return CountAtLeast(numbers, kFixedHighBound); }

constexpr std::array<Statistic, 30> kBaseStatistics = {
    DigitCount<0>,       DigitCount<1>,     DigitCount<2>,
    DigitCount<3>,       DigitCount<4>,     DigitCount<5>,
    DigitCount<6>,       DigitCount<7>,     DigitCount<8>,
    DigitCount<9>,       OddCount,          EvenCount,
    HighCountFixed,      LowCount,          PrimeCount,
    NumberSum,           AverageValue,      UnitNumberSum,
    UnitNumberDifferent, Successive,        SuccessiveGroups,
    OddSuccessive,       EvenSuccessive,    MinimumNumber,
    MaximumNumber,       FirstLastDistance, MaxDistance,
    SmallestDistance,    DifferentDistance, ACValue};
constexpr std::array<Statistic, 4> kApartStatistics = {FirstLastDistance, MaxDistance, SmallestDistance,
                                                       DifferentDistance};
constexpr std::array<Statistic, 4> kBeJoinedStatistics = {Successive, SuccessiveGroups, OddSuccessive,
                                                          EvenSuccessive};
constexpr std::array<Statistic, 1> kACStatistics = {ACValue};

bool Contains(const Numbers& numbers, int value) {
    return std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

// Counts per class written as their digits one after the other ("00111").
std::string PatternOf(const Numbers& counts) {
    std::string pattern;
    for (int count : counts) pattern += IntToStr(count);
    return pattern;
}

// Counts, pattern first, into fields 2 on.
void WriteCountsWithPattern(const Numbers& counts, TextRow& row) {
    row[2] = PatternOf(counts);
    for (std::size_t i = 0; i < counts.size(); ++i) row[3 + i] = IntToStr(counts[i]);
}

}  // namespace

StatisticsPage BaseAnalyze(const StatisticsRange& range) {
    StatisticsPage page = StatisticColumnsPage(range, kBaseStatistics, kBaseFields);
    for (std::size_t i = 0; i < page.rows.size(); ++i)
        page.rows[i][32] = i == 0 ? "0" : IntToStr(CountFoundIn(range.ticked[i], range.ticked[i - 1]));
    return page;
}

StatisticsPage BeforeDrawingsAnalyze(const StatisticsRange& range) {
    StatisticsPage page = DrawingRowsPage(range, kBeforeDrawingsFields);
    const auto& ticked = range.ticked;
    Numbers together;
    for (std::size_t j = 0; j < ticked.size(); ++j) {
        TextRow& row = page.rows[j];
        for (std::size_t k = 1; k <= 4; ++k)
            row[1 + k] = j >= k ? IntToStr(CountFoundIn(ticked[j], ticked[j - k])) : "0";
        // The union of n drawings is counted only from the row with n + 1 drawings before it.
        for (std::size_t n = 2; n <= 5; ++n) {
            if (j <= n) {
                row[n + 4] = "0";
                continue;
            }
            together.clear();
            for (std::size_t back = 1; back <= n; ++back)
                together.insert(together.end(), ticked[j - back].begin(), ticked[j - back].end());
            row[n + 4] = IntToStr(CountFoundIn(ticked[j], together));
        }
    }
    return page;
}

std::vector<int> CountTogetherAppearances(int j, const std::vector<Numbers>& drawings, int from) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(from, 0)) + 1, 0);
    for (const Numbers& drawing : drawings) {
        if (!Contains(drawing, j)) continue;
        for (int k : drawing)
            if (k != j && k >= 1 && k <= from) ++counts[static_cast<std::size_t>(k)];
    }
    return counts;
}

StatisticsPage AppearCountAnalyze(const StatisticsRange& range, int from) {
    StatisticsPage page;
    page.visibleColumns = 6;
    for (int j = 1; j <= from; ++j) {
        const std::vector<int> counts = CountTogetherAppearances(j, range.ticked, from);
        std::array<Numbers, 5> groups;
        for (int k = 1; k <= from; ++k)
            if (k != j)
                groups[static_cast<std::size_t>(std::min(counts[static_cast<std::size_t>(k)], 4))].push_back(
                    k);
        TextRow row(kAppearCountFields);
        row[0] = IntToStr(j);
        for (std::size_t g = 0; g < groups.size(); ++g) row[g + 1] = JoinNumbers(groups[g]);
        page.rows.push_back(std::move(row));
    }
    return page;
}

StatisticsPage MultipleAnalyze(const StatisticsRange& range, int from) {
    // Each number 1..from joins the first group it fits: multiples of 7, 5, 3, evens, the rest.
    constexpr std::array<int, 4> kDivisors = {7, 5, 3, 2};
    std::vector<int> groupOf(static_cast<std::size_t>(std::max(from, 0)) + 1, -1);
    for (int n = 1; n <= from; ++n) {
        int group = 0;
        while (group < 4 && n % kDivisors[static_cast<std::size_t>(group)] != 0) ++group;
        groupOf[static_cast<std::size_t>(n)] = group;
    }
    StatisticsPage page = DrawingRowsPage(range, kMultipleFields);
    Numbers counts(5);
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : range.ticked[i])
            if (n >= 1 && n <= from) ++counts[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(n)])];
        WriteCountsWithPattern(counts, page.rows[i]);
    }
    return page;
}

StatisticsPage ResidueAnalyze(const StatisticsRange& range, int divisor) {
    const int m = divisor >= 3 && divisor <= 10 ? divisor : 3;
    StatisticsPage page = DrawingRowsPage(range, kResidueFields);
    page.visibleColumns = m + 3;
    Numbers counts(static_cast<std::size_t>(m));
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : range.ticked[i]) ++counts[static_cast<std::size_t>((n % m + m) % m)];
        WriteCountsWithPattern(counts, page.rows[i]);
    }
    return page;
}

StatisticsPage ACAnalyze(const StatisticsRange& range) {
    return StatisticColumnsPage(range, kACStatistics, kACFields);
}

namespace {

constexpr std::size_t kHotColdLookBack = 20;

struct HotColdClasses {
    Numbers hot, cold, warm;
};

HotColdClasses ClassesOf(const Numbers& ranking, int from) {
    const auto t = static_cast<std::size_t>(std::max(from, 0) / 3);
    HotColdClasses classes;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        if (i < t)
            classes.hot.push_back(ranking[i]);
        else if (i + t >= ranking.size())
            classes.cold.insert(classes.cold.begin(), ranking[i]);  // least frequent first
        else
            classes.warm.push_back(ranking[i]);
    }
    return classes;
}

void WriteClasses(const HotColdClasses& classes, TextRow& row) {
    row[2] = JoinNumbers(classes.hot);
    row[3] = JoinNumbers(classes.cold);
    row[4] = JoinNumbers(classes.warm);
}

int HitsIn(const Numbers& numbers, const Numbers& someClass) {
    int hits = 0;
    for (int n : numbers) hits += Contains(someClass, n) ? 1 : 0;
    return hits;
}

}  // namespace

StatisticsPage HotColdAnalyze(const StatisticsRange& range, int from) {
    StatisticsPage page = DrawingRowsPage(range, kHotColdFields);
    const std::size_t count = range.ticked.size();
    const std::span<const Numbers> all(range.ticked);
    auto lookBack = [&](std::size_t j) {
        const std::size_t first = j > kHotColdLookBack ? j - kHotColdLookBack : 0;
        return all.subspan(first, j - first);
    };
    for (std::size_t j = 0; j < count; ++j) {
        TextRow& row = page.rows[j];
        if (j < 2) {
            std::fill(row.begin() + 2, row.end(), "0");
            continue;
        }
        const HotColdClasses classes = ClassesOf(RankHotCold(lookBack(j), from), from);
        WriteClasses(classes, row);
        row[5] = IntToStr(HitsIn(range.ticked[j], classes.hot));
        row[6] = IntToStr(HitsIn(range.ticked[j], classes.cold));
        row[7] = IntToStr(HitsIn(range.ticked[j], classes.warm));
    }
    if (count >= 2) {
        TextRow next(kHotColdFields);
        next[0] = "Next Drawing";
        next[1] = " ============== ";
        WriteClasses(ClassesOf(RankHotCold(lookBack(count), from), from), next);
        next[5] = next[6] = next[7] = "0";
        page.rows.push_back(std::move(next));
    }
    return page;
}

StatisticsPage IntervalAnalyze(const StatisticsRange& range, int rangeCount) {
    const int n = rangeCount >= 2 && rangeCount <= 4 ? rangeCount : 3;
    const int width = 10 / n;
    // The last range takes the digits left over: 0-2, 3-5, 6-9.
    auto rangeOf = [&](int digit) { return std::min(digit / width, n - 1); };
    StatisticsPage page = DrawingRowsPage(range, kIntervalFields);
    page.visibleColumns = n + 2;
    for (int r = 0; r < n; ++r) {
        const int last = r == n - 1 ? 9 : (r + 1) * width - 1;
        page.columnTitles.emplace_back(2 + r, IntToStr(r * width) + "-" + IntToStr(last));
    }
    Numbers counts(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int d : range.ticked[i])
            if (d >= 0 && d <= 9) ++counts[static_cast<std::size_t>(rangeOf(d))];
        for (std::size_t r = 0; r < counts.size(); ++r) page.rows[i][2 + r] = IntToStr(counts[r]);
    }
    return page;
}

StatisticsPage ApartAnalyze(const StatisticsRange& range) {
    return StatisticColumnsPage(range, kApartStatistics, kApartFields);
}

StatisticsPage SumAnalyze(const StatisticsRange& range, int from) {
    const int bound = HighBound(from);
    StatisticsPage page = DrawingRowsPage(range, kSumFields);
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const Numbers& numbers = range.ticked[i];
        TextRow& row = page.rows[i];
        row[2] = IntToStr(NumberSum(numbers));
        row[3] = IntToStr(SumAtLeast(numbers, bound));
        row[4] = IntToStr(SumBelow(numbers, bound));
        row[5] = IntToStr(OddNumbersSum(numbers));
        row[6] = IntToStr(EvenNumbersSum(numbers));
        row[7] = IntToStr(PrimeSum(numbers));
        row[8] = IntToStr(RootSum(numbers));
    }
    return page;
}

StatisticsPage BeJoinedAnalyze(const StatisticsRange& range) {
    return StatisticColumnsPage(range, kBeJoinedStatistics, kBeJoinedFields);
}

namespace {

// The two-class layout of the High-Low and Odd-Even pages.
struct TwoClassRule {
    bool (*inFirstClass)(int digit, int bound);
    char firstMark, secondMark;
    const char* emptyList;
};

StatisticsPage TwoClassPage(const StatisticsRange& range, const TwoClassRule& rule, int bound,
                            int fieldCount) {
    StatisticsPage page = DrawingRowsPage(range, fieldCount);
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        std::array<std::string, 2> lists;
        std::array<int, 2> counts{}, sums{};
        std::string pattern;
        for (int d : range.ticked[i]) {
            const std::size_t c = rule.inFirstClass(d, bound) ? 0 : 1;
            lists[c] += IntToStr(d) + " ";
            ++counts[c];
            sums[c] += d;
            pattern += c == 0 ? rule.firstMark : rule.secondMark;
        }
        TextRow& row = page.rows[i];
        for (std::size_t c = 0; c < 2; ++c) {
            row[2 + c] = lists[c].empty() ? rule.emptyList : lists[c];
            row[4 + c] = IntToStr(counts[c]);
            row[6 + c] = IntToStr(sums[c]);
        }
        row[8] = pattern;
    }
    return page;
}

constexpr TwoClassRule kLowHigh{[](int d, int bound) { return d < bound; }, '0', '1', "-1"};
constexpr TwoClassRule kOddEven{[](int d, int) { return d % 2 != 0; }, '1', '0', "0"};

}  // namespace

StatisticsPage BigSmallAnalyze(const StatisticsRange& range, int from) {
    return TwoClassPage(range, kLowHigh, HighBound(from), kBigSmallFields);
}

StatisticsPage OddEvenAnalyze(const StatisticsRange& range) {
    return TwoClassPage(range, kOddEven, 0, kOddEvenFields);
}

StatisticsPage DrawingsNumberAnalyze(const StatisticsRange& range, int positionCount) {
    constexpr std::size_t kValueColumns = kDrawingsNumberFields - 2;
    StatisticsPage page = DrawingRowsPage(range, kDrawingsNumberFields);
    page.visibleColumns = 2 + std::clamp(positionCount, 0, static_cast<int>(kValueColumns));
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const Numbers& numbers = range.ticked[i];
        for (std::size_t k = 0; k < numbers.size() && k < kValueColumns; ++k)
            page.rows[i][2 + k] = IntToStr(numbers[k]);
    }
    return page;
}

StatisticsPage DrawingsDistributingAnalyze(const StatisticsRange& range, int match) {
    constexpr std::size_t kBlocks = 4;
    StatisticsPage page = DrawingRowsPage(range, kDrawingsDistributingFields);
    const int valueColumns = match == 4 ? 40 : 30;
    page.visibleColumns = 2 + valueColumns;
    for (int column = 2; column < 2 + valueColumns; ++column)
        page.columnTitles.emplace_back(column, IntToStr((column - 2) % 10));
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const Numbers& numbers = range.ticked[i];
        for (std::size_t b = 0; b < kBlocks && b < numbers.size(); ++b) {
            const int d = numbers[b];
            // A two-digit bonus number has no cell of its own.
            if (d < 0 || d > 9) continue;
            page.rows[i][2 + 10 * b + static_cast<std::size_t>(d)] = IntToStr(d);
        }
    }
    return page;
}
