/*
 * Computes the figures of each statistics page from a StatisticsRange and writes them into a
 * StatisticsTable whose rows follow the range's drawings. DrawingRowsTable lays out the key and
 * numbers fields that most pages start from. StatisticColumnsTable fills catalogue statistics and
 * reuses the figures of an earlier row with the same short ticked list. PriorHits answers
 * look-backs over earlier drawings from precomputed bit masks, and LookBackRanking keeps a sliding
 * 20-drawing window that is moved forward row by row. The remaining pages sort each row's ticked
 * numbers into classes and write counts, lists and patterns through shared helpers.
 */
#include "core/statistics/page_routines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/common/count_ranking.h"
#include "core/common/digit_lists.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_tests.h"

namespace {

using Numbers = std::vector<int>;
using NumberSpan = std::span<const int>;
using Statistic = int (*)(const Numbers&);

// A page with one row per drawing: key and numbers, the other fields empty.
StatisticsTable DrawingRowsTable(const StatisticsRange& range, int fieldCount) {
    // Rows are added in the range's order, so table row i matches range.rows[i] and
    // range.ticked[i]; every page below relies on this. All fields stay visible unless the caller
    // narrows visibleColumns.
    StatisticsTable table(fieldCount);
    table.visibleColumns = fieldCount;
    table.AddRows(range.rows.size());
    for (std::size_t i = 0; i < range.rows.size(); ++i) {
        table.SetText(i, 0, range.rows[i].key);
        table.SetText(i, 1, range.rows[i].numbers);
    }
    return table;
}

// Ticked lists of up to four digits have a place in a table of every such list.
constexpr std::size_t kMostTableDigits = 4;
// Lists longer than four numbers get kNoDigitListIndex, so their rows are always computed and
// never shared.
std::uint32_t TableDigitListIndex(NumberSpan numbers) {
    return numbers.size() <= kMostTableDigits ? DigitListIndex(numbers) : kNoDigitListIndex;
}

// Fields 2 on, one catalogue statistic each. A drawing repeats the figures of an earlier one
// with the same ticked digits: a history of thousands holds only so many distinct lists.
StatisticsTable StatisticColumnsTable(const StatisticsRange& range, std::span<const Statistic> statistics,
                                      int fieldCount) {
    StatisticsTable table = DrawingRowsTable(range, fieldCount);
    // Statistic k goes to field k + 2, and the copied fields run from 2 up to endField; fields the
    // caller writes after this returns, like the Base page's field 32, are computed per row.
    const int endField = static_cast<int>(statistics.size()) + 2;
    // One slot per list index below FirstDigitListIndex(5), holding the first row that computed
    // that list, or -1 before any has.
    std::vector<std::int32_t> firstRowOf(FirstDigitListIndex(kMostTableDigits + 1), -1);
    Numbers numbers;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        const std::uint32_t list = TableDigitListIndex(range.ticked[i]);
        const bool inTable = list != kNoDigitListIndex;
        // A later row with the same ticked list copies that row's fields instead of calling every
        // statistic again; this works because each statistic reads only the ticked numbers.
        if (inTable && firstRowOf[list] >= 0) {
            table.CopyNumbers(static_cast<std::size_t>(firstRowOf[list]), i, 2, endField);
            continue;
        }
        if (inTable) firstRowOf[list] = static_cast<std::int32_t>(i);
        // The statistics take a std::vector, so the span is copied into one buffer reused across
        // rows.
        numbers.assign(range.ticked[i].begin(), range.ticked[i].end());
        for (std::size_t k = 0; k < statistics.size(); ++k)
            table.SetNumber(i, static_cast<int>(k) + 2, statistics[k](numbers));
    }
    return table;
}

// The numbers 0 to 63 of a drawing as bits, so that "how many of these are among those" is a
// bit test; kNoMask when it holds another number.
constexpr std::uint64_t kNoMask = ~std::uint64_t{0};
// Example: {3, 7} sets bits 3 and 7; {3, 70} gives kNoMask; an empty drawing gives 0.
std::vector<std::uint64_t> NumberMasks(const NumberLists& drawings) {
    std::vector<std::uint64_t> masks;
    masks.reserve(drawings.size());
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        std::uint64_t mask = 0;
        for (const int n : drawings[i]) {
            if (n < 0 || n >= 64) {
                mask = kNoMask;
                break;
            }
            mask |= std::uint64_t{1} << n;
        }
        masks.push_back(mask);
    }
    return masks;
}

// Each entry must lie in 0..63, because a shift by 64 or more, or by a negative amount, is
// undefined; for this reason PriorHits checks drawing j's own mask before calling. An entry listed
// twice counts twice.
int CountInMask(NumberSpan entries, std::uint64_t mask) {
    int count = 0;
    for (const int e : entries) count += static_cast<int>((mask >> e) & 1U);
    return count;
}

// The digit is a template argument, so each instance is a plain function that fits the Statistic
// pointer type.
template <int Digit>
int DigitCount(const Numbers& numbers) {
    return UnitsNumberCount(numbers, Digit);
}
// Uses the fixed kFixedHighBound, unlike SumTable and BigSmallTable, which take HighBound(from).
int HighCountFixed(const Numbers& numbers) { return CountAtLeast(numbers, kFixedHighBound); }

// The order fixes the fields: the digit counts land in fields 2 to 11, OddCount in 12, and
// ACValue, the last, in 31.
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

bool Contains(NumberSpan numbers, int value) {
    return std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

// Counts, and before them in field 2 the pattern: the counts written one after the other ("00111").
void WriteCountsWithPattern(const Numbers& counts, StatisticsTable& table, std::size_t row,
                            std::string& pattern) {
    // Example: counts {0, 0, 1, 1, 1} put "00111" in field 2 and the counts in fields 3 to 7; a
    // count of 10 or more adds two characters to the pattern.
    pattern.clear();
    for (const int count : counts) AppendDecimal(pattern, count);
    table.SetText(row, 2, pattern);
    for (std::size_t i = 0; i < counts.size(); ++i) table.SetNumber(row, 3 + static_cast<int>(i), counts[i]);
}

}  // namespace

// CountFoundIn of drawing j's numbers among those of the drawings `back` before it. A drawing
// that holds all of 0..63 takes the mask of none; the count without masks is the same for it.
class PriorHits {
public:
    explicit PriorHits(const NumberLists& drawings) : drawings_(drawings), masks_(NumberMasks(drawings)) {}
    // Takes drawings j - firstBack through j - lastBack, so the caller needs j >= lastBack.
    // Example: drawing j {3, 7, 12} and the one before {7, 12, 20} give a mask with bits 7, 12 and
    // 20, so Count(j, 1, 1) is 2.
    int Count(std::size_t j, std::size_t firstBack, std::size_t lastBack) {
        std::uint64_t mask = 0;
        bool fits = masks_[j] != kNoMask;
        // The loop stops at the first drawing with kNoMask; the partial mask is then dropped in
        // favour of the slow path.
        for (std::size_t back = firstBack; back <= lastBack && fits; ++back) {
            fits = masks_[j - back] != kNoMask;
            mask |= masks_[j - back];
        }
        if (fits) return CountInMask(drawings_[j], mask);
        // Slow path: the earlier drawings are joined into together_ and CountFoundIn compares them
        // with j's numbers; both buffers are members, so repeated calls reuse their storage.
        together_.clear();
        for (std::size_t back = firstBack; back <= lastBack; ++back)
            together_.insert(together_.end(), drawings_[j - back].begin(), drawings_[j - back].end());
        entries_.assign(drawings_[j].begin(), drawings_[j].end());
        return CountFoundIn(entries_, together_);
    }

private:
    // Held by reference: the NumberLists passed in must outlive this object.
    const NumberLists& drawings_;
    std::vector<std::uint64_t> masks_;
    Numbers entries_, together_;
};

StatisticsTable BaseTable(const StatisticsRange& range) {
    StatisticsTable table = StatisticColumnsTable(range, kBaseStatistics, kBaseFields);
    PriorHits hits(range.ticked);
    for (std::size_t i = 0; i < table.RowCount(); ++i)
        table.SetNumber(i, 32, i == 0 ? 0 : hits.Count(i, 1, 1));
    return table;
}

StatisticsTable BeforeDrawingsTable(const StatisticsRange& range) {
    StatisticsTable table = DrawingRowsTable(range, kBeforeDrawingsFields);
    PriorHits hits(range.ticked);
    // Fields 2 to 5 hold hits in the k-th drawing before (k = 1..4), and are 0 while fewer than k
    // drawings precede the row. Fields 6 to 9 hold hits in the union of the n drawings before (n =
    // 2..5). Example: row 3 gets the union of 2 drawings, since 3 > 2, but 0 for the unions of 3,
    // 4 and 5.
    for (std::size_t j = 0; j < range.ticked.size(); ++j) {
        for (std::size_t k = 1; k <= 4; ++k)
            table.SetNumber(j, static_cast<int>(1 + k), j >= k ? hits.Count(j, k, k) : 0);
        // The union of n drawings is counted only from the row with n + 1 drawings before it.
        for (std::size_t n = 2; n <= 5; ++n)
            table.SetNumber(j, static_cast<int>(n + 4), j > n ? hits.Count(j, 1, n) : 0);
    }
    return table;
}

std::vector<int> CountTogetherAppearances(int j, const NumberLists& drawings, int from) {
    // Sized from + 1 so that numbers index it directly; with from <= 0 it holds a single 0 and
    // nothing is counted. A drawing holding j twice still counts once for j, because Contains only
    // decides whether the drawing is taken.
    std::vector<int> counts(static_cast<std::size_t>(std::max(from, 0)) + 1, 0);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const NumberSpan drawing = drawings[i];
        if (!Contains(drawing, j)) continue;
        for (int k : drawing)
            if (k != j && k >= 1 && k <= from) ++counts[static_cast<std::size_t>(k)];
    }
    return counts;
}

StatisticsTable AppearCountTable(const StatisticsRange& range, int from) {
    StatisticsTable table(kAppearCountFields);
    table.visibleColumns = 6;
    // Rows are numbers, not drawings: row j - 1 describes number j, and fields 1 to 5 hold the
    // groups for together counts 0, 1, 2, 3 and 4 or more; only these six fields are shown.
    table.AddRows(static_cast<std::size_t>(std::max(from, 0)));
    for (int j = 1; j <= from; ++j) {
        // Each row rescans every drawing, so the page makes `from` passes over the range.
        const std::vector<int> counts = CountTogetherAppearances(j, range.ticked, from);
        // Example: a number seen with j 7 times goes to group 4; j itself joins no group.
        std::array<Numbers, 5> groups;
        for (int k = 1; k <= from; ++k)
            if (k != j)
                groups[static_cast<std::size_t>(std::min(counts[static_cast<std::size_t>(k)], 4))].push_back(
                    k);
        const auto row = static_cast<std::size_t>(j - 1);
        table.SetNumber(row, 0, j);
        for (std::size_t g = 0; g < groups.size(); ++g)
            table.SetNumberList(row, static_cast<int>(g + 1), groups[g]);
    }
    return table;
}

StatisticsTable MultipleTable(const StatisticsRange& range, int from) {
    // Each number 1..from joins the first group it fits: multiples of 7, 5, 3, evens, the rest.
    constexpr std::array<int, 4> kDivisors = {7, 5, 3, 2};
    // Example: 35 stops at 7 (group 0), 15 at 5 (group 1), 9 at 3 (group 2) and 4 at 2 (group 3),
    // while 1 runs past all four divisors into group 4.
    std::vector<int> groupOf(static_cast<std::size_t>(std::max(from, 0)) + 1, -1);
    for (int n = 1; n <= from; ++n) {
        int group = 0;
        while (group < 4 && n % kDivisors[static_cast<std::size_t>(group)] != 0) ++group;
        groupOf[static_cast<std::size_t>(n)] = group;
    }
    StatisticsTable table = DrawingRowsTable(range, kMultipleFields);
    Numbers counts(5);
    std::string pattern;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        // Ticked numbers outside 1..from are left out of every group.
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : range.ticked[i])
            if (n >= 1 && n <= from) ++counts[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(n)])];
        WriteCountsWithPattern(counts, table, i, pattern);
    }
    return table;
}

StatisticsTable ResidueTable(const StatisticsRange& range, int divisor) {
    // Example: 12 or 0 gives m = 3. The pattern sits in field 2 and the m counts start at field 3,
    // so m + 3 fields are shown.
    const int m = divisor >= 3 && divisor <= 10 ? divisor : 3;
    StatisticsTable table = DrawingRowsTable(range, kResidueFields);
    table.visibleColumns = m + 3;
    Numbers counts(static_cast<std::size_t>(m));
    std::string pattern;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        std::fill(counts.begin(), counts.end(), 0);
        // Adding m before the second % keeps negatives in range: -1 with m = 3 counts as remainder
        // 2.
        for (int n : range.ticked[i]) ++counts[static_cast<std::size_t>((n % m + m) % m)];
        WriteCountsWithPattern(counts, table, i, pattern);
    }
    return table;
}

StatisticsTable ACTable(const StatisticsRange& range) {
    return StatisticColumnsTable(range, kACStatistics, kACFields);
}

namespace {

constexpr std::size_t kHotColdLookBack = 20;

// The numbers 0..from ranked by how often they were drawn in the 20 drawings before a row: the
// window slides by the drawing it passes, and the ranking follows the counts it changes. The
// first third of the ranking (rounded down) is Hot, as many from its end Cold, the rest Warm.
class LookBackRanking {
public:
    // These are also the indexes of Hits' result, which HotColdTable writes to fields 5, 6 and 7.
    enum Class { kHot, kCold, kWarm };

    // Ranks Size(from) numbers, 0..from, or none when from is below 0. Example: from = 10 gives 11
    // numbers and classSize_ 3, so 3 hot, 5 warm and 3 cold.
    LookBackRanking(const NumberLists& drawings, int from)
        : drawings_(drawings),
          from_(from),
          ranking_(Size(from)),
          classSize_(static_cast<std::size_t>(std::max(from, 0) / 3)) {}
    // Moves the window to the drawings before row j (rows in ascending order).
    void MoveTo(std::size_t j) {
        // Each step adds drawing next_ and, once 20 are inside, drops the one 20 back; after
        // MoveTo(25) the window holds drawings 5 to 24. A j at or below next_ changes nothing.
        for (; next_ < j; ++next_) {
            Count(drawings_[next_], 1);
            if (next_ >= kHotColdLookBack) Count(drawings_[next_ - kHotColdLookBack], -1);
        }
    }
    // Most drawn first, a tie ranking the lower number first.
    std::span<const int> Hot() const { return Ranking().first(classSize_); }
    // Size - 2 * classSize_ never goes below 0, since classSize_ is at most a third of from.
    std::span<const int> Warm() const { return Ranking().subspan(classSize_, Size(from_) - 2 * classSize_); }
    // Least drawn first.
    void ColdInto(Numbers& cold) const {
        const auto ranking = Ranking();
        // The cold class is the ranking's tail read backwards, so it needs a copy instead of a
        // span.
        cold.assign(ranking.rbegin(), ranking.rbegin() + static_cast<std::ptrdiff_t>(classSize_));
    }
    // Each class's hits among a drawing's numbers.
    std::array<int, 3> Hits(NumberSpan numbers) const {
        std::array<int, 3> hits{};
        for (const int n : numbers) {
            if (n < 0 || n > from_) continue;
            const std::size_t place = ranking_.PlaceOf(n);
            // With from = 10, places 0-2 count as hot, 8-10 as cold (8 + 3 >= 11) and 3-7 as warm.
            ++hits[place < classSize_ ? kHot : place + classSize_ >= Size(from_) ? kCold : kWarm];
        }
        return hits;
    }

private:
    // Clamping at -1 keeps the size from going negative before the unsigned cast.
    static std::size_t Size(int from) { return static_cast<std::size_t>(std::max(from, -1) + 1); }
    std::span<const int> Ranking() const { return ranking_.First(Size(from_)); }
    // A step of +1 adds a drawing to the window and -1 removes one; numbers outside 0..from are
    // not ranked.
    void Count(NumberSpan drawing, int step) {
        for (const int n : drawing)
            if (n >= 0 && n <= from_) ranking_.Count(n, step);
    }
    const NumberLists& drawings_;
    int from_;
    CountRanking ranking_;
    std::size_t classSize_;
    // Index of the next drawing to add; the window holds drawings max(0, next_ - 20) to next_ - 1.
    std::size_t next_ = 0;
};

// Fields 2, 3 and 4 get the hot, cold and warm lists.
void WriteClasses(const LookBackRanking& lookBack, Numbers& cold, StatisticsTable& table, std::size_t row) {
    lookBack.ColdInto(cold);
    table.SetNumberList(row, 2, lookBack.Hot());
    table.SetNumberList(row, 3, cold);
    table.SetNumberList(row, 4, lookBack.Warm());
}

}  // namespace

StatisticsTable HotColdTable(const StatisticsRange& range, int from) {
    StatisticsTable table = DrawingRowsTable(range, kHotColdFields);
    const std::size_t count = range.ticked.size();
    LookBackRanking lookBack(range.ticked, from);
    Numbers cold;
    for (std::size_t j = 0; j < count; ++j) {
        // Rows 0 and 1 get zeros in fields 2 to 7; from row 2 on, the window holds every drawing
        // before the row, up to 20.
        if (j < 2) {
            for (int field = 2; field < kHotColdFields; ++field) table.SetNumber(j, field, 0);
            continue;
        }
        lookBack.MoveTo(j);
        WriteClasses(lookBack, cold, table, j);
        const std::array<int, 3> hits = lookBack.Hits(range.ticked[j]);
        for (std::size_t c = 0; c < hits.size(); ++c) table.SetNumber(j, 5 + static_cast<int>(c), hits[c]);
    }
    if (count >= 2) {
        // The extra row sits at index count, past the end of range.ticked, so it gets classes but
        // zero hits.
        table.AddRows(1);
        table.SetText(count, 0, "Next Drawing");
        table.SetText(count, 1, " ============== ");
        lookBack.MoveTo(count);
        WriteClasses(lookBack, cold, table, count);
        for (int field = 5; field <= 7; ++field) table.SetNumber(count, field, 0);
    }
    return table;
}

StatisticsTable IntervalTable(const StatisticsRange& range, int rangeCount) {
    // Example: n = 4 gives width 2 and ranges 0-1, 2-3, 4-5, 6-9; digit 9 maps to min(4, 3) = 3.
    const int n = rangeCount >= 2 && rangeCount <= 4 ? rangeCount : 3;
    const int width = 10 / n;
    // The last range takes the digits left over: 0-2, 3-5, 6-9.
    auto rangeOf = [&](int digit) { return std::min(digit / width, n - 1); };
    StatisticsTable table = DrawingRowsTable(range, kIntervalFields);
    table.visibleColumns = n + 2;
    for (int r = 0; r < n; ++r) {
        const int last = r == n - 1 ? 9 : (r + 1) * width - 1;
        // Each title is paired with its field, 2 + r.
        table.columnTitles.emplace_back(2 + r, IntToStr(r * width) + "-" + IntToStr(last));
    }
    Numbers counts(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int d : range.ticked[i])
            if (d >= 0 && d <= 9) ++counts[static_cast<std::size_t>(rangeOf(d))];
        for (std::size_t r = 0; r < counts.size(); ++r)
            table.SetNumber(i, 2 + static_cast<int>(r), counts[r]);
    }
    return table;
}

StatisticsTable ApartTable(const StatisticsRange& range) {
    return StatisticColumnsTable(range, kApartStatistics, kApartFields);
}

StatisticsTable SumTable(const StatisticsRange& range, int from) {
    // One bound serves every row.
    const int bound = HighBound(from);
    StatisticsTable table = DrawingRowsTable(range, kSumFields);
    Numbers numbers;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        numbers.assign(range.ticked[i].begin(), range.ticked[i].end());
        table.SetNumber(i, 2, NumberSum(numbers));
        table.SetNumber(i, 3, SumAtLeast(numbers, bound));
        table.SetNumber(i, 4, SumBelow(numbers, bound));
        table.SetNumber(i, 5, OddNumbersSum(numbers));
        table.SetNumber(i, 6, EvenNumbersSum(numbers));
        table.SetNumber(i, 7, PrimeSum(numbers));
        table.SetNumber(i, 8, RootSum(numbers));
    }
    return table;
}

StatisticsTable BeJoinedTable(const StatisticsRange& range) {
    return StatisticColumnsTable(range, kBeJoinedStatistics, kBeJoinedFields);
}

namespace {

// The two-class layout of the High-Low and Odd-Even pages.
struct TwoClassRule {
    // Called on each ticked number; the bound is passed through for rules that use it.
    bool (*inFirstClass)(int digit, int bound);
    char firstMark, secondMark;
    // Text written in a class's list field when no number falls in that class.
    const char* emptyList;
};

StatisticsTable TwoClassTable(const StatisticsRange& range, const TwoClassRule& rule, int bound,
                              int fieldCount) {
    StatisticsTable table = DrawingRowsTable(range, fieldCount);
    std::array<std::string, 2> lists;
    std::string pattern;
    // Per row: fields 2 and 3 list each class's numbers, each followed by a space; 4 and 5 hold
    // their counts, 6 and 7 their sums, and 8 one mark per number in drawing order.
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        std::array<int, 2> counts{}, sums{};
        lists[0].clear();
        lists[1].clear();
        pattern.clear();
        for (int d : range.ticked[i]) {
            // Example with kLowHigh and bound 6: {2, 7, 5} gives "2 5 " and "7 ", counts 2 and 1,
            // sums 7 and 7, and the pattern "010".
            const std::size_t c = rule.inFirstClass(d, bound) ? 0 : 1;
            AppendDecimal(lists[c], d);
            lists[c] += ' ';
            ++counts[c];
            sums[c] += d;
            pattern += c == 0 ? rule.firstMark : rule.secondMark;
        }
        for (std::size_t c = 0; c < 2; ++c) {
            const int offset = static_cast<int>(c);
            table.SetText(i, 2 + offset, lists[c].empty() ? std::string_view(rule.emptyList) : lists[c]);
            table.SetNumber(i, 4 + offset, counts[c]);
            table.SetNumber(i, 6 + offset, sums[c]);
        }
        table.SetText(i, 8, pattern);
    }
    return table;
}

// Captureless lambdas convert to the function pointer, which lets the rules be constexpr.
constexpr TwoClassRule kLowHigh{[](int d, int bound) { return d < bound; }, '0', '1', "-1"};
// Odd numbers form the first class; d % 2 != 0 also holds for negative odd numbers. The bound is
// ignored.
constexpr TwoClassRule kOddEven{[](int d, int) { return d % 2 != 0; }, '1', '0', "0"};

}  // namespace

StatisticsTable BigSmallTable(const StatisticsRange& range, int from) {
    return TwoClassTable(range, kLowHigh, HighBound(from), kBigSmallFields);
}

StatisticsTable OddEvenTable(const StatisticsRange& range) {
    // The bound is not read by kOddEven.
    return TwoClassTable(range, kOddEven, 0, kOddEvenFields);
}

StatisticsTable DrawingsNumberTable(const StatisticsRange& range, int positionCount) {
    // 15 value fields; ticked numbers past the 15th are dropped.
    constexpr std::size_t kValueColumns = kDrawingsNumberFields - 2;
    StatisticsTable table = DrawingRowsTable(range, kDrawingsNumberFields);
    table.visibleColumns = 2 + std::clamp(positionCount, 0, static_cast<int>(kValueColumns));
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        const NumberSpan numbers = range.ticked[i];
        for (std::size_t k = 0; k < numbers.size() && k < kValueColumns; ++k)
            table.SetNumber(i, 2 + static_cast<int>(k), numbers[k]);
    }
    return table;
}

StatisticsTable DrawingsDistributingTable(const StatisticsRange& range, int match) {
    constexpr std::size_t kBlocks = 4;
    StatisticsTable table = DrawingRowsTable(range, kDrawingsDistributingFields);
    // Titles repeat 0 to 9 in each block. With 30 fields shown, a fourth ticked number is still
    // written, into the hidden fields 32 to 41.
    const int valueColumns = match == 4 ? 40 : 30;
    table.visibleColumns = 2 + valueColumns;
    for (int column = 2; column < 2 + valueColumns; ++column)
        table.columnTitles.emplace_back(column, IntToStr((column - 2) % 10));
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        const NumberSpan numbers = range.ticked[i];
        for (std::size_t b = 0; b < kBlocks && b < numbers.size(); ++b) {
            const int d = numbers[b];
            // A two-digit bonus number has no cell of its own.
            if (d < 0 || d > 9) continue;
            // Example: a second number (b = 1) equal to 6 lands in field 2 + 10 + 6 = 18 with the
            // value 6.
            table.SetNumber(i, 2 + 10 * static_cast<int>(b) + d, d);
        }
    }
    return table;
}
