#include "core/conditions/value_series.h"

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_primitives.h"

// The named series are thin names over the catalogue, which builds each from its kind's statistic.
namespace {

using Numbers = std::vector<int>;

ValueTexts KindSeries(const ConditionKind& kind, const DrawingTexts& drawings, const SeriesInputs& inputs) {
    return *ConditionKindSeries(kind, drawings, inputs);
}
ValueTexts KindSeries(int tag, const DrawingTexts& drawings, const SeriesInputs& inputs) {
    return KindSeries(*FindConditionKind(tag), drawings, inputs);
}
ValueTexts PartSeries(int tag, int code, const DrawingTexts& drawings, const SeriesInputs& inputs) {
    return PartKindSeries(*FindPartKind(tag, code), drawings, inputs);
}

}  // namespace

std::vector<Numbers> ParseDrawingNumbers(const DrawingTexts& drawings) {
    std::vector<Numbers> lists;
    lists.reserve(drawings.size());
    for (const std::string& drawing : drawings) lists.push_back(ParseNumberList(Trim(drawing)));
    return lists;
}

ValueTexts SeriesOddCount(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(1, drawings, {.positions = positions});
}
ValueTexts SeriesEvenCount(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(2, drawings, {.positions = positions});
}
ValueTexts SeriesHighCount(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(3, drawings, {.positions = positions});
}
ValueTexts SeriesLowCount(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(4, drawings, {.positions = positions});
}
ValueTexts SeriesPrimeCount(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(5, drawings, {.positions = positions});
}
ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(6, drawings, {.positions = positions});
}
ValueTexts SeriesAverageValue(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(7, drawings, {.positions = positions});
}
ValueTexts SeriesUnitNumberSum(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(8, drawings, {.positions = positions});
}
ValueTexts SeriesUnitNumberDifferent(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(9, drawings, {.positions = positions});
}
ValueTexts SeriesOddNumbersSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PartSeries(kTagAdvNumberSum, 4, drawings, {.positions = positions});
}
ValueTexts SeriesEvenNumbersSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PartSeries(kTagAdvNumberSum, 5, drawings, {.positions = positions});
}
ValueTexts SeriesHighNumbersSum(const DrawingTexts& drawings, const Numbers& positions, int from) {
    return PartSeries(kTagAdvNumberSum, 2, drawings, {.positions = positions, .from = from});
}
ValueTexts SeriesLowNumbersSum(const DrawingTexts& drawings, const Numbers& positions, int from) {
    return PartSeries(kTagAdvNumberSum, 3, drawings, {.positions = positions, .from = from});
}
ValueTexts SeriesPrimeSum(const DrawingTexts& drawings, const Numbers& positions) {
    return PartSeries(kTagAdvNumberSum, 6, drawings, {.positions = positions});
}
ValueTexts SeriesRootSum(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(56, drawings, {.positions = positions});
}
ValueTexts SeriesUnitsNumberCount(const DrawingTexts& drawings, const Numbers& positions, int n) {
    return KindSeries(UnitsCountKind(n), drawings, {.positions = positions});
}
ValueTexts SeriesGroupHitCount(const DrawingTexts& drawings, const Numbers& groupNumbers,
                               const Numbers& positions) {
    return KindSeries(kTagRangeFilter, drawings, {.positions = positions, .groupNumbers = groupNumbers});
}

ValueTexts SeriesDifferentNumberCount(const DrawingTexts& drawings) { return KindSeries(45, drawings, {}); }
ValueTexts SeriesThousandPlace(const DrawingTexts& drawings) { return KindSeries(41, drawings, {}); }
ValueTexts SeriesHundredPlace(const DrawingTexts& drawings, int match) {
    return KindSeries(42, drawings, {.match = match});
}
ValueTexts SeriesTenPlace(const DrawingTexts& drawings, int match) {
    return KindSeries(43, drawings, {.match = match});
}
ValueTexts SeriesUnitsPlace(const DrawingTexts& drawings, int match) {
    return KindSeries(44, drawings, {.match = match});
}

ValueTexts SeriesSuccessive(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(10, drawings, {.positions = positions});
}
ValueTexts SeriesSuccessiveGroups(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(11, drawings, {.positions = positions});
}
ValueTexts SeriesOddSuccessive(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(12, drawings, {.positions = positions});
}
ValueTexts SeriesEvenSuccessive(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(13, drawings, {.positions = positions});
}
ValueTexts SeriesSuccessiveOfLength(const DrawingTexts& drawings, const Numbers& positions, int k) {
    // Part kinds 5 to 8 of the successive filter count runs of 2 to 5 numbers.
    constexpr int kLengthToCode = 3;
    if (k < 2 || k > 5) throw Exception("Run length " + IntToText(k) + " is not from 2 to 5.");
    return PartSeries(kTagSuccessiveNumberFilter, k + kLengthToCode, drawings, {.positions = positions});
}
ValueTexts SeriesMinimumNumber(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(14, drawings, {.positions = positions});
}
ValueTexts SeriesMaximumNumber(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(15, drawings, {.positions = positions});
}
ValueTexts SeriesFirstLastDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(16, drawings, {.positions = positions});
}
ValueTexts SeriesMaxDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(17, drawings, {.positions = positions});
}
ValueTexts SeriesSmallestDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(18, drawings, {.positions = positions});
}
ValueTexts SeriesDifferentDistance(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(19, drawings, {.positions = positions});
}
ValueTexts SeriesAC(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(20, drawings, {.positions = positions});
}
ValueTexts SeriesSameLastDrawn(const DrawingTexts& drawings, const Numbers& positions) {
    return KindSeries(21, drawings, {.positions = positions});
}

std::optional<ValueTexts> SeriesPartKind(int tag, int kind, const DrawingTexts& drawings,
                                         const Numbers& positions, int from) {
    const PartKind* partKind = FindPartKind(tag, kind);
    if (!partKind) return std::nullopt;
    return PartKindSeries(*partKind, drawings, {.positions = positions, .from = from});
}
