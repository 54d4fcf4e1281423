/*
 * Builds the table of condition kinds as constexpr data and, from its statistics, the tests and
 * value series that the program runs. Each entry pairs a tag with a statistic or a compound
 * evaluator, and small shape helpers fill in the fields a kind leaves alone. A tag-indexed array
 * turns a tag lookup into one array read, and the part kinds of tags 22 to 24 lie in adjacent
 * runs, so a tag's run is a span. EvaluateConditionKind sends compound and part-kind rows to their
 * evaluator; for single rows it compares a statistic of the picked numbers with the allowed
 * values. The series functions run the same statistics, or a series-only one, over parsed
 * drawings, chosen by the kind's SeriesForm.
 */
#include "core/conditions/condition_catalogue.h"

#include <array>
#include <string>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_groups.h"
#include "core/conditions/condition_primitives.h"

namespace {

using Numbers = std::vector<int>;

// ---- Statistics in the shape of the table ----------------------------------------------------
// A statistic that reads nothing but the numbers.
template <int (*F)(const Numbers&)>
int Of(const Numbers& numbers, const StatisticInputs&) {
    // Adapts a numbers-only function to the Statistic signature, so each instantiation is a
    // distinct plain function pointer for the tables.
    return F(numbers);
}

// Captureless lambdas convert to the Statistic function pointer in a constant expression, which
// lets them sit in the constexpr tables.
constexpr Statistic kHighCount = [](const Numbers& n, const StatisticInputs& in) {
    return HighCount(n, in.from);
};
// The series of the high count split at the fixed bound, whatever the game.
constexpr Statistic kHighCountFixed = [](const Numbers& n, const StatisticInputs&) {
    // Ignores in.from, so kind 3's series splits the same way in every game while its test,
    // kHighCount, moves with From.
    return CountAtLeast(n, kFixedHighBound);
};
constexpr Statistic kLowNumbersSum = [](const Numbers& n, const StatisticInputs& in) {
    return LowNumbersSum(n, in.from);
};
// The series of the high numbers sum follows From, while its test keeps the fixed bound.
constexpr Statistic kHighNumbersSumFrom = [](const Numbers& n, const StatisticInputs& in) {
    // The test of part kind 2 of tag 23 is Of<HighNumbersSum>, which reads no inputs; only this
    // series statistic reads From.
    return SumAtLeast(n, HighBound(in.from));
};
constexpr Statistic kSameLastDrawn = [](const Numbers& n, const StatisticInputs& in) {
    // Without a chosen drawing the statistic is 0. Series calls pass a null pointer, but kind 21
    // charts RepeatsBefore and never reaches this statistic.
    return in.lastDrawnNumbers ? SameLastDrawn(n, *in.lastDrawnNumbers) : 0;
};
constexpr Statistic kUnitsNumberCount = [](const Numbers& n, const StatisticInputs& in) {
    return UnitsNumberCount(n, in.digit);
};
// Fixing the length at compile time gives part kinds 5 to 8 of tag 24 one distinct function
// pointer each, for lengths 2 to 5.
template <int Length>
int SuccessiveOf(const Numbers& numbers, const StatisticInputs&) {
    return SuccessiveOfLength(numbers, Length);
}

// ---- Compound evaluators in the shape of the table -------------------------------------------
using Record = TFilters_Structure;

// The part-kind conditions 22 to 24: part i tests part kind PartKeys[i] of the tag.
template <int Tag>
bool PartKindsOf(const Record& r, const Numbers& line, const ConditionContext& c) {
    // The part count comes from PartKeys. A part whose index lies beyond PartValues fails rather
    // than reading past the end.
    return DecideParts(line, r.PartKeys.size(), r.PartPositions, r.MatchList,
                       [&](std::size_t i, const Numbers& picked) {
                           return i < r.PartValues.size() &&
                                  TestPartKind(Tag, r.PartKeys[i], picked, r.PartValues[i], c.from);
                       });
}

// Tags 25, 26, 29 to 37 and 39 share this evaluator; they differ only in the part lists their
// records carry.
constexpr CompoundEvaluator kNumberGroups = [](const Record& r, const Numbers& line,
                                               const ConditionContext&) {
    return EvaluateNumberGroups(line, r.PartNumbers, r.PartPositions, r.PartValues, r.MatchList);
};
constexpr CompoundEvaluator kMustContain = [](const Record& r, const Numbers& line, const ConditionContext&) {
    return EvaluateMustContain(line, r.PartNumbers, r.PartPositions, r.MatchList);
};
constexpr CompoundEvaluator kLockedNumbers = [](const Record& r, const Numbers& line,
                                                const ConditionContext&) {
    return EvaluateLockedNumbers(line, r.PartKeys, r.PartPositions, r.PartNumbers, r.PartValues, r.MatchList);
};
constexpr CompoundEvaluator kHistoryDrawings = [](const Record& r, const Numbers& line,
                                                  const ConditionContext&) {
    // Reads the record's Positions, not PartPositions as the other compound evaluators do.
    return EvaluateHistoryDrawings(line, r.PartNumbers, r.Positions);
};

// ---- Entry shapes ------------------------------------------------------------------------------
struct SingleOptions {
    // The table sets these by designated initializers, naming only the ones that differ from these
    // defaults.
    Statistic seriesStatistic = nullptr;
    SeriesForm series = SeriesForm::Statistic;
    bool needsFrom = false;
};
constexpr ConditionKind Single(int tag, std::string_view name, Statistic statistic,
                               SingleOptions options = {}) {
    // Aggregate order follows ConditionKind's fields; evaluate, digit and place keep their
    // defaults.
    return {tag,           name,      ConditionType::Single,   options.needsFrom,
            Reach::Picked, statistic, options.seriesStatistic, options.series};
}
constexpr ConditionKind PlaceKind(int tag, std::string_view name, Place place) {
    // The null statistic is never called: Holds and KindSeries both check for Reach::Place before
    // reading it.
    ConditionKind kind = Single(tag, name, nullptr);
    kind.reach = Reach::Place;
    kind.place = place;
    return kind;
}
constexpr int kUnitsCount0Tag = 46;
constexpr ConditionKind UnitsCount(int tag, std::string_view name) {
    ConditionKind kind = Single(tag, name, kUnitsNumberCount);
    // For example, tag 49 gives digit 49 - 46 = 3, the kind named "Units (3) number count".
    kind.digit = tag - kUnitsCount0Tag;
    return kind;
}
template <int Tag>
constexpr ConditionKind WithPartKinds(std::string_view name, bool needsFrom) {
    // PerPartKind makes ConditionKindSeries answer nullopt; the series of these tags come from
    // PartKindSeries, one per part kind.
    return {Tag,     name,    ConditionType::PartKinds, needsFrom,       Reach::Picked,
            nullptr, nullptr, SeriesForm::PerPartKind,  PartKindsOf<Tag>};
}
constexpr ConditionKind Compound(int tag, std::string_view name, CompoundEvaluator evaluate,
                                 SeriesForm series = SeriesForm::GroupHits) {
    return {tag, name, ConditionType::Compound, false, Reach::Picked, nullptr, nullptr, series, evaluate};
}

// Tags ascend with 40 absent, but lookups go through kIndexOfTag, so order does not matter; a
// repeated tag would leave only its last entry reachable.
constexpr std::array kKinds = {
    Single(1, "Odd", Of<OddCount>),
    Single(2, "Even", Of<EvenCount>),
    Single(3, "High", kHighCount, {.seriesStatistic = kHighCountFixed, .needsFrom = true}),
    Single(4, "Low", Of<LowCount>),
    Single(5, "Prime", Of<PrimeCount>),
    Single(6, "Number Sum", Of<NumberSum>),
    Single(7, "Average Value", Of<AverageValue>),
    Single(8, "The Unit Number Sum", Of<UnitNumberSum>),
    Single(9, "The Unit Number Different", Of<UnitNumberDifferent>),
    Single(10, "Successive", Of<Successive>),
    Single(11, "Successive Groups", Of<SuccessiveGroups>),
    Single(12, "Odd Successive", Of<OddSuccessive>),
    Single(13, "Even Successive", Of<EvenSuccessive>),
    Single(14, "Minimum Number", Of<MinimumNumber>),
    Single(15, "Maximum Number", Of<MaximumNumber>),
    Single(16, "First-Last Distance", Of<FirstLastDistance>),
    Single(17, "Max Distance", Of<MaxDistance>),
    Single(18, "Smallest Distance", Of<SmallestDistance>),
    Single(19, "Different Distance", Of<DifferentDistance>),
    Single(20, "AC", Of<ACValue>),
    Single(21, "Same Last Drawn", kSameLastDrawn, {.series = SeriesForm::RepeatsBefore}),
    WithPartKinds<22>("Adv Number Count", true),
    WithPartKinds<23>("Adv Number Sum", true),
    WithPartKinds<24>("Successive Number Filter", false),
    Compound(25, "Range Filter", kNumberGroups),
    Compound(26, "Number Groups Filter", kNumberGroups),
    Compound(27, "Must Contain the Numbers", kMustContain, SeriesForm::None),
    Compound(28, "Locked Numbers", kLockedNumbers, SeriesForm::None),
    Compound(29, "Divided by 3", kNumberGroups),
    Compound(30, "Divided by 4", kNumberGroups),
    Compound(31, "Divided by 5", kNumberGroups),
    Compound(32, "Divided by 6", kNumberGroups),
    Compound(33, "Divided by 7", kNumberGroups),
    Compound(34, "Divided by 8", kNumberGroups),
    Compound(35, "Divided by 9", kNumberGroups),
    Compound(36, "Divided by 10", kNumberGroups),
    Compound(37, "Multiple Filter", kNumberGroups),
    Compound(38, "Delete History Drawings", kHistoryDrawings, SeriesForm::None),
    Compound(39, "Hot-Cold Filter", kNumberGroups, SeriesForm::None),
    PlaceKind(41, "Position 1 Number", Place::Thousand),
    PlaceKind(42, "Position 2 Number", Place::Hundred),
    PlaceKind(43, "Position 3 Number", Place::Ten),
    PlaceKind(44, "Position 4 Number", Place::Units),
    // The test counts the distinct picked numbers, the series those of the whole drawing.
    Single(45, "Different Number Count", Of<DifferentNumberCount>, {.series = SeriesForm::WholeDrawing}),
    UnitsCount(46, "Units (0) number count"),
    UnitsCount(47, "Units (1) number count"),
    UnitsCount(48, "Units (2) number count"),
    UnitsCount(49, "Units (3) number count"),
    UnitsCount(50, "Units (4) number count"),
    UnitsCount(51, "Units (5) number count"),
    UnitsCount(52, "Units (6) number count"),
    UnitsCount(53, "Units (7) number count"),
    UnitsCount(54, "Units (8) number count"),
    UnitsCount(55, "Units (9) number count"),
    Single(56, "Root Sum", Of<RootSum>),
};

// Must be the largest tag in kKinds; a larger tag would index kIndexOfTag out of range and stop
// the constant evaluation at compile time.
constexpr int kLastTag = 56;

// Position of each tag's entry in kKinds, -1 for a code without one.
constexpr std::array<int, kLastTag + 1> kIndexOfTag = [] {
    std::array<int, kLastTag + 1> index{};
    // The -1 marks codes without an entry, such as 0 and 40, which FindConditionKind answers with
    // null.
    index.fill(-1);
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        index[static_cast<std::size_t>(kKinds[i].tag)] = static_cast<int>(i);
    return index;
}();

// Each tag's entries must stay adjacent and in code order starting at 1, because PartKinds takes
// the first run of a tag and FindPartKind indexes it by code - 1. For example, FindPartKind(24, 6)
// is the sixth entry of tag 24's run, "Successive 3".
constexpr std::array kPartKinds = {
    PartKind{kTagAdvNumberCount, 1, "Odd", false, Of<OddCount>},
    PartKind{kTagAdvNumberCount, 2, "Even", false, Of<EvenCount>},
    PartKind{kTagAdvNumberCount, 3, "High", true, kHighCount, kHighCountFixed},
    PartKind{kTagAdvNumberCount, 4, "Low", false, Of<LowCount>},
    PartKind{kTagAdvNumberCount, 5, "Prime", false, Of<PrimeCount>},
    PartKind{kTagAdvNumberSum, 1, "Number Sum", false, Of<NumberSum>},
    PartKind{kTagAdvNumberSum, 2, "High Numbers Sum", true, Of<HighNumbersSum>, kHighNumbersSumFrom},
    PartKind{kTagAdvNumberSum, 3, "Low Numbers Sum", true, kLowNumbersSum},
    PartKind{kTagAdvNumberSum, 4, "Odd Numbers Sum", false, Of<OddNumbersSum>},
    PartKind{kTagAdvNumberSum, 5, "Even Numbers Sum", false, Of<EvenNumbersSum>},
    PartKind{kTagAdvNumberSum, 6, "Prime Sum", false, Of<PrimeSum>},
    PartKind{kTagAdvNumberSum, 7, "The Unit Number Sum", false, Of<UnitNumberSum>},
    PartKind{kTagSuccessiveNumberFilter, 1, "Successive", false, Of<Successive>},
    PartKind{kTagSuccessiveNumberFilter, 2, "Successive Groups", false, Of<SuccessiveGroups>},
    PartKind{kTagSuccessiveNumberFilter, 3, "Odd Successive", false, Of<OddSuccessive>},
    PartKind{kTagSuccessiveNumberFilter, 4, "Even Successive", false, Of<EvenSuccessive>},
    PartKind{kTagSuccessiveNumberFilter, 5, "Successive 2", false, SuccessiveOf<2>},
    PartKind{kTagSuccessiveNumberFilter, 6, "Successive 3", false, SuccessiveOf<3>},
    PartKind{kTagSuccessiveNumberFilter, 7, "Successive 4", false, SuccessiveOf<4>},
    PartKind{kTagSuccessiveNumberFilter, 8, "Successive 5", false, SuccessiveOf<5>},
};

// ---- Building tests and series ---------------------------------------------------------------
bool PlaceHolds(Place place, const Numbers& line, const Numbers& allowed, int match) {
    // With no allowed values, no number can pass.
    if (allowed.empty()) return false;
    // Nullopt when the game's position count has no such place, so the test fails.
    const std::optional<int> index = PlaceIndex(place, match);
    if (!index) return false;
    // A ticket too short for the place reads 0 there rather than past its end.
    return AllowedValueMet(NumberAt(line, *index).value_or(0), allowed);
}

bool Holds(const ConditionKind& kind, const Numbers& numbers, const Numbers& allowed,
           const StatisticInputs& inputs) {
    // A place test reads the whole line, whatever positions the record holds.
    if (kind.reach == Reach::Place) return PlaceHolds(kind.place, numbers, allowed, inputs.match);
    return AllowedValueMet(kind.statistic(numbers, inputs), allowed);
}

template <class Value>
ValueTexts ValuesOf(const std::vector<Numbers>& lists, Value value) {
    ValueTexts values;
    values.reserve(lists.size());
    // The index goes to `value` so that PlaceSeries can name a failing drawing.
    for (std::size_t i = 0; i < lists.size(); ++i) values.push_back(IntToText(value(i, lists[i])));
    return values;
}

std::vector<Numbers> PickedNumbers(std::vector<Numbers> lists, std::span<const int> positions) {
    // The positions are copied into a vector, which is the type PickPositionsInto takes.
    const Numbers wanted(positions.begin(), positions.end());
    Numbers picked;
    for (Numbers& list : lists) {
        PickPositionsInto(list, wanted, picked);
        list.swap(picked);  // the drawing's old buffer takes the next drawing's picks
    }
    return lists;
}

ValueTexts StatisticSeries(Statistic statistic, const std::vector<Numbers>& lists,
                           const StatisticInputs& inputs) {
    return ValuesOf(lists, [&](std::size_t, const Numbers& numbers) { return statistic(numbers, inputs); });
}

// A drawing too short for the place is an error: a Pick 3 history read as Pick 4 must not chart
// a column of zeros. describe(i) gives the drawing's text for the message.
template <class Describe>
ValueTexts PlaceSeries(Place place, const std::vector<Numbers>& lists, int match, Describe describe) {
    const std::optional<int> index = PlaceIndex(place, match);
    // A game without the place gets an empty series, not nullopt.
    if (!index) return {};
    const int at = *index;
    return ValuesOf(lists, [&](std::size_t i, const Numbers& numbers) {
        const std::optional<int> number = NumberAt(numbers, at);
        // Both numbers in the message are 1-based; for example, at = 3 on the second drawing reads
        // "Drawing 2 ... has no number at position 4".
        if (!number)
            throw Exception("Drawing " + IntToText(static_cast<int>(i) + 1) + " \"" +
                            QuotedText(describe(i)) + "\" has no number at position " + IntToText(at + 1) +
                            ".");
        return *number;
    });
}

ValueTexts GroupHitSeries(const std::vector<Numbers>& lists, const SeriesInputs& inputs) {
    // The group numbers are copied into a vector, the type GroupHitCount takes.
    const Numbers group(inputs.groupNumbers.begin(), inputs.groupNumbers.end());
    return ValuesOf(PickedNumbers(lists, inputs.positions),
                    [&](std::size_t, const Numbers& picked) { return GroupHitCount(picked, group); });
}

ValueTexts RepeatsBeforeSeries(const std::vector<Numbers>& all, const SeriesInputs& inputs) {
    const std::vector<Numbers> lists = PickedNumbers(all, inputs.positions);
    ValueTexts values;
    // Each value pairs drawings j and j + 1, so n drawings give n - 1 values. The j + 1 form keeps
    // an empty history from wrapping the unsigned bound.
    for (std::size_t j = 0; j + 1 < lists.size(); ++j)
        values.push_back(IntToText(CountFoundIn(lists[j + 1], lists[j])));
    return values;
}

template <class Kind>
Statistic SeriesStatisticOf(const Kind& kind) {
    // Falls back to the test's statistic when no series statistic is set, so most entries need
    // only one.
    return kind.seriesStatistic ? kind.seriesStatistic : kind.statistic;
}

}  // namespace

const ConditionKind* FindConditionKind(int tag) {
    // The range check comes before the array read, which would otherwise be out of bounds.
    if (tag < 0 || tag > kLastTag) return nullptr;
    const int index = kIndexOfTag[static_cast<std::size_t>(tag)];
    return index < 0 ? nullptr : &kKinds[static_cast<std::size_t>(index)];
}

std::span<const PartKind> PartKinds(int tag) {
    std::size_t first = 0;
    while (first < kPartKinds.size() && kPartKinds[first].tag != tag) ++first;
    std::size_t last = first;
    while (last < kPartKinds.size() && kPartKinds[last].tag == tag) ++last;
    return std::span<const PartKind>(kPartKinds).subspan(first, last - first);
}

const PartKind* FindPartKind(int tag, int code) {
    const std::span<const PartKind> kinds = PartKinds(tag);
    // Codes are 1-based, so 0, negatives and codes past the run all give null.
    if (code < 1 || code > static_cast<int>(kinds.size())) return nullptr;
    return &kinds[static_cast<std::size_t>(code - 1)];
}

int PartKindCode(int tag, std::string_view name) {
    for (const PartKind& kind : PartKinds(tag))
        if (kind.name == name) return kind.code;
    return 0;
}

std::optional<int> PartKindStatistic(int tag, int kind, const Numbers& picked, int from) {
    const PartKind* partKind = FindPartKind(tag, kind);
    if (!partKind) return std::nullopt;
    // Only From is set; match and digit keep their defaults, and no part kind reads the last
    // drawing.
    return partKind->statistic(picked, {.from = from});
}

bool TestPartKind(int tag, int kind, const Numbers& picked, const Numbers& allowed, int from) {
    const auto statistic = PartKindStatistic(tag, kind, picked, from);
    return statistic && AllowedValueMet(*statistic, allowed);
}

bool EvaluateConditionKind(const ConditionKind& kind, const TFilters_Structure& record, const Numbers& line,
                           const ConditionContext& context) {
    // Both PartKinds and Compound rows go through the entry's evaluator.
    if (kind.type != ConditionType::Single) return kind.evaluate(record, line, context);
    // lastDrawnNumbers points into `context`, which outlives this call.
    const StatisticInputs inputs{context.from, context.match, kind.digit, &context.lastDrawnNumbers};
    // Place kinds test the whole line with no picking.
    if (kind.reach != Reach::Picked) return Holds(kind, line, record.Values, inputs);
    // One buffer per thread: the run picks for every record and ticket without allocating.
    thread_local Numbers picked;
    // Reuses the buffer's capacity; its contents are rewritten on every call.
    PickPositionsInto(line, record.Positions, picked);
    return Holds(kind, picked, record.Values, inputs);
}

namespace {

template <class Describe>
std::optional<ValueTexts> KindSeries(const ConditionKind& kind, const std::vector<Numbers>& drawings,
                                     const SeriesInputs& inputs, Describe describe) {
    // PerPartKind and None fall through to nullopt. RepeatsBefore and GroupHits ignore the series
    // statistic.
    switch (kind.series) {
        case SeriesForm::Statistic:
            if (kind.reach == Reach::Place) return PlaceSeries(kind.place, drawings, inputs.match, describe);
            // Picks the 1-based positions from every drawing first; WholeDrawing below skips the
            // picking and reads each drawing whole.
            return StatisticSeries(SeriesStatisticOf(kind), PickedNumbers(drawings, inputs.positions),
                                   {inputs.from, inputs.match, kind.digit, nullptr});
        case SeriesForm::WholeDrawing:
            return StatisticSeries(SeriesStatisticOf(kind), drawings,
                                   {inputs.from, inputs.match, kind.digit, nullptr});
        case SeriesForm::GroupHits:
            return GroupHitSeries(drawings, inputs);
        case SeriesForm::RepeatsBefore:
            return RepeatsBeforeSeries(drawings, inputs);
        case SeriesForm::PerPartKind:
        case SeriesForm::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ValueTexts> ConditionKindSeries(const ConditionKind& kind, const DrawingTexts& drawings,
                                              const SeriesInputs& inputs) {
    // The drawing's trimmed text names it in a place error.
    return KindSeries(kind, ParseDrawingNumbers(drawings), inputs,
                      [&](std::size_t i) { return Trim(drawings[i]); });
}

std::optional<ValueTexts> ConditionKindSeries(const ConditionKind& kind, const DrawingNumberLists& drawings,
                                              const SeriesInputs& inputs) {
    return KindSeries(kind, drawings, inputs, [&](std::size_t i) {
        std::string text;
        // Joins the numbers with single spaces, so {3, 0, 7} is named "3 0 7".
        for (const int n : drawings[i]) text += (text.empty() ? "" : " ") + IntToText(n);
        return text;
    });
}

ValueTexts PartKindSeries(const PartKind& kind, const DrawingNumberLists& drawings,
                          const SeriesInputs& inputs) {
    // The digit is 0 because no part kind counts units.
    return StatisticSeries(SeriesStatisticOf(kind), PickedNumbers(drawings, inputs.positions),
                           {inputs.from, inputs.match, 0, nullptr});
}

ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions) {
    constexpr int kNumberSumTag = 6;
    // Both dereferences rely on tag 6 having an entry with SeriesForm::Statistic and
    // Reach::Picked, a case that always returns a series.
    return *ConditionKindSeries(*FindConditionKind(kNumberSumTag), drawings, {.positions = positions});
}
