#include "core/conditions/value_series.h"

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_tests.h"

namespace {

using Numbers = std::vector<int>;

std::vector<Numbers> PickedNumbers(const DrawingTexts& drawings, const Numbers& positions) {
    std::vector<Numbers> lists = ParseDrawingNumbers(drawings);
    for (Numbers& list : lists) list = PickPositions(list, positions);
    return lists;
}

template <class Statistic>
ValueTexts ValuesOf(const std::vector<Numbers>& lists, Statistic statistic) {
    ValueTexts values;
    values.reserve(lists.size());
    for (const Numbers& list : lists) values.push_back(IntToText(statistic(list)));
    return values;
}

template <class Statistic>
ValueTexts PickedSeries(const DrawingTexts& drawings, const Numbers& positions, Statistic statistic) {
    return ValuesOf(PickedNumbers(drawings, positions), statistic);
}

ValueTexts PlaceSeries(const DrawingTexts& drawings, std::optional<int> index) {
    if (!index) return {};
    const int place = *index;
    // A drawing too short for the place reads 0, as the place test does.
    return ValuesOf(ParseDrawingNumbers(drawings),
                    [place](const Numbers& numbers) { return NumberAt(numbers, place).value_or(0); });
}

}  // namespace

std::vector<Numbers> ParseDrawingNumbers(const DrawingTexts& drawings) {
    std::vector<Numbers> lists;
    lists.reserve(drawings.size());
    for (const std::string& drawing : drawings) lists.push_back(ParseNumberList(Trim(drawing)));
    return lists;
}

ValueTexts SeriesOddCount(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, OddCount);
}
ValueTexts SeriesEvenCount(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, EvenCount);
}
ValueTexts SeriesHighCount(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions,
                        [](const Numbers& n) { return CountAtLeast(n, kFixedHighBound); });
}
ValueTexts SeriesLowCount(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, LowCount);
}
ValueTexts SeriesPrimeCount(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, PrimeCount);
}
ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, NumberSum);
}
ValueTexts SeriesAverageValue(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, AverageValue);
}
ValueTexts SeriesUnitNumberSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, UnitNumberSum);
}
ValueTexts SeriesUnitNumberDifferent(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, UnitNumberDifferent);
}
ValueTexts SeriesOddNumbersSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, OddNumbersSum);
}
ValueTexts SeriesEvenNumbersSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, EvenNumbersSum);
}
ValueTexts SeriesHighNumbersSum(const DrawingTexts& drawings, const Numbers& positions, int from) {
    const int bound = HighBound(from);
    return PickedSeries(drawings, positions, [bound](const Numbers& n) { return SumAtLeast(n, bound); });
}
ValueTexts SeriesLowNumbersSum(const DrawingTexts& drawings, const Numbers& positions, int from) {
    return PickedSeries(drawings, positions, [from](const Numbers& n) { return LowNumbersSum(n, from); });
}
ValueTexts SeriesPrimeSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, PrimeSum);
}
ValueTexts SeriesRootSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, RootSum);
}
ValueTexts SeriesUnitsNumberCount(const DrawingTexts& drawings, const Numbers& positions, int n) {
    return PickedSeries(drawings, positions,
                        [n](const Numbers& picked) { return UnitsNumberCount(picked, n); });
}
ValueTexts SeriesGroupHitCount(const DrawingTexts& drawings, const Numbers& groupNumbers,
                               const Numbers& positions) {
    return PickedSeries(drawings, positions, [&groupNumbers](const Numbers& picked) {
        return GroupHitCount(picked, groupNumbers);
    });
}

ValueTexts SeriesDifferentNumberCount(const DrawingTexts& drawings) {
    return ValuesOf(ParseDrawingNumbers(drawings), DifferentNumberCount);
}
ValueTexts SeriesThousandPlace(const DrawingTexts& drawings) {
    return PlaceSeries(drawings, PlaceIndex(Place::Thousand, 0));
}
ValueTexts SeriesHundredPlace(const DrawingTexts& drawings, int match) {
    return PlaceSeries(drawings, PlaceIndex(Place::Hundred, match));
}
ValueTexts SeriesTenPlace(const DrawingTexts& drawings, int match) {
    return PlaceSeries(drawings, PlaceIndex(Place::Ten, match));
}
ValueTexts SeriesUnitsPlace(const DrawingTexts& drawings, int match) {
    return PlaceSeries(drawings, PlaceIndex(Place::Units, match));
}

ValueTexts SeriesSuccessive(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, Successive);
}
ValueTexts SeriesSuccessiveGroups(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, SuccessiveGroups);
}
ValueTexts SeriesOddSuccessive(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, OddSuccessive);
}
ValueTexts SeriesEvenSuccessive(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, EvenSuccessive);
}
ValueTexts SeriesSuccessiveOfLength(const DrawingTexts& drawings, const Numbers& positions, int k) {
    return PickedSeries(drawings, positions, [k](const Numbers& n) { return SuccessiveOfLength(n, k); });
}
ValueTexts SeriesMinimumNumber(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, MinimumNumber);
}
ValueTexts SeriesMaximumNumber(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, MaximumNumber);
}
ValueTexts SeriesFirstLastDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, FirstLastDistance);
}
ValueTexts SeriesMaxDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, MaxDistance);
}
ValueTexts SeriesSmallestDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, SmallestDistance);
}
ValueTexts SeriesDifferentDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, DifferentDistance);
}
ValueTexts SeriesAC(const DrawingTexts& drawings, const Numbers& positions) {
    return PickedSeries(drawings, positions, ACValue);
}

ValueTexts SeriesSameLastDrawn(const DrawingTexts& drawings, const Numbers& positions) {
    const std::vector<Numbers> lists = PickedNumbers(drawings, positions);
    ValueTexts values;
    for (std::size_t j = 0; j + 1 < lists.size(); ++j)
        values.push_back(IntToText(CountFoundIn(lists[j + 1], lists[j])));
    return values;
}

std::optional<ValueTexts> SeriesPartKind(int tag, int kind, const DrawingTexts& drawings,
                                         const Numbers& positions, int from) {
    if (kind < 1 || kind > PartKindCount(tag)) return std::nullopt;
    switch (tag) {
        case kTagAdvNumberCount:
            switch (kind) {
                case 1:
                    return SeriesOddCount(drawings, positions);
                case 2:
                    return SeriesEvenCount(drawings, positions);
                case 3:
                    return SeriesHighCount(drawings, positions);
                case 4:
                    return SeriesLowCount(drawings, positions);
                default:
                    return SeriesPrimeCount(drawings, positions);
            }
        case kTagAdvNumberSum:
            switch (kind) {
                case 1:
                    return SeriesNumberSum(drawings, positions);
                case 2:
                    return SeriesHighNumbersSum(drawings, positions, from);
                case 3:
                    return SeriesLowNumbersSum(drawings, positions, from);
                case 4:
                    return SeriesOddNumbersSum(drawings, positions);
                case 5:
                    return SeriesEvenNumbersSum(drawings, positions);
                case 6:
                    return SeriesPrimeSum(drawings, positions);
                default:
                    return SeriesUnitNumberSum(drawings, positions);
            }
        default:
            switch (kind) {
                case 1:
                    return SeriesSuccessive(drawings, positions);
                case 2:
                    return SeriesSuccessiveGroups(drawings, positions);
                case 3:
                    return SeriesOddSuccessive(drawings, positions);
                case 4:
                    return SeriesEvenSuccessive(drawings, positions);
                default:
                    return SeriesSuccessiveOfLength(drawings, positions, kind - 3);
            }
    }
}
