#pragma once
// The one table of condition kinds, keyed by `Condition_Tag`, and the table of part kinds of the
// compound tags 22 to 24. An entry holds what the program knows of a kind: its name, its row
// kind, its statistic and whether that reads the game's From; its test on a ticket line and its
// value series over drawings are built from that statistic here, and so are the part tests of
// tags 22 to 24 and the number-sum series of the SUM page. A new kind is one entry plus its
// statistic.
//
//   if (const ConditionKind* kind = FindConditionKind(tag)) ... one kind, or null
//   ConditionKindSeries(*kind, drawings, {.positions = all})    its values over drawings
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/conditions/condition_tests.h"
#include "core/conditions/conditions.h"
#include "core/conditions/value_series.h"

// The `Condition_Type` of a row: what defines the condition.
enum class ConditionType {
    Single = 1,     // allowed values and positions
    PartKinds = 2,  // parts that each name a statistic (tags 22 to 24)
    Compound = 3,   // parts of number lists, chosen by caption (tags 25 to 39)
};

// Which numbers a single condition's test reads.
enum class Reach {
    Picked,  // the numbers at the record's (or the series') positions, in their order
    Place,   // one place of the whole line, which depends on the game's position count
};

// How a kind's value series is formed.
enum class SeriesForm {
    None,           // the kind has no series
    Statistic,      // the series statistic of every drawing, over the numbers its reach takes
    WholeDrawing,   // the series statistic over every number of each drawing, positions ignored
    PerPartKind,    // one series per part kind (PartKindSeries)
    GroupHits,      // the group numbers found among the picked numbers
    RepeatsBefore,  // per pair of neighbouring drawings: the later one's numbers found in the earlier
};

// What a statistic may read besides the numbers.
struct StatisticInputs {
    int from = 9;   // the game's largest number
    int match = 4;  // the game's position count
    int digit = 0;  // the digit that a units count counts; taken from the kind
    const std::vector<int>* lastDrawnNumbers = nullptr;  // the drawing chosen in the main window
};
using Statistic = int (*)(const std::vector<int>& numbers, const StatisticInputs& inputs);

// A compound condition's evaluator over the record's part lists.
using CompoundEvaluator = bool (*)(const TFilters_Structure& record, const std::vector<int>& line,
                                   const ConditionContext& context);

struct ConditionKind {
    int tag;
    std::string_view name;  // the name the program shows
    ConditionType type;
    bool needsFrom;  // its test or its series reads the game's From
    Reach reach = Reach::Picked;
    Statistic statistic = nullptr;  // single conditions: the figure compared with the allowed values
    // The figure of the series where it differs from the test's (the high count splits at the
    // fixed 5 in the series); null when the series reads `statistic`.
    Statistic seriesStatistic = nullptr;
    SeriesForm series = SeriesForm::Statistic;
    CompoundEvaluator evaluate = nullptr;  // compound conditions
    int digit = 0;                         // units counts: the digit counted
    Place place = Place::Thousand;         // place conditions
};

// A part kind of tag 22, 23 or 24: the name a memo line carries and the statistic it tests.
struct PartKind {
    int tag;
    int code;  // 1-based, in the order of the tag's names
    std::string_view name;
    bool needsFrom;
    Statistic statistic;
    Statistic seriesStatistic = nullptr;  // as for ConditionKind
};

// The kind of a tag (1 to 39 and 41 to 56), or null for a code without an entry (40, below 1,
// above 56).
const ConditionKind* FindConditionKind(int tag);

// The part kinds of one compound tag in code order; empty for any other tag.
std::span<const PartKind> PartKinds(int tag);
// The part kind of a tag and code, or null when the tag does not list the code.
const PartKind* FindPartKind(int tag, int code);
// The code of the part kind that a condition memo line names ("Odd", "Number Sum",
// "Successive 2", ...), compared whole and case-sensitive; 0 for a name the tag does not know.
int PartKindCode(int tag, std::string_view name);
// The statistic that part kind `kind` of compound tag `tag` tests on a part's picked numbers
// (tag 22: OddCount..PrimeCount, tag 23: NumberSum..UnitNumberSum, tag 24: Successive..
// SuccessiveOfLength 5); nullopt for a code the tag does not list, whose part never passes.
std::optional<int> PartKindStatistic(int tag, int kind, const std::vector<int>& picked, int from);
// The part's test: its statistic is listed and allowed.
bool TestPartKind(int tag, int kind, const std::vector<int>& picked, const std::vector<int>& allowed,
                  int from);

// ---- Tests ---------------------------------------------------------------------------------
// The record's condition on the ticket line: the kind's test on the numbers its reach takes (a
// single kind's statistic is an allowed value; a place reads the whole line, is false for a game
// without that place and reads 0 beyond the end of a short line), or its compound evaluator. A
// part of tags 22 to 24 passes when TestPartKind holds for its code (`PartKeys`) on the numbers
// its positions pick; the game's From sets the high/low split of some part kinds.
bool EvaluateConditionKind(const ConditionKind& kind, const TFilters_Structure& record,
                           const std::vector<int>& line, const ConditionContext& context);

// ---- Series --------------------------------------------------------------------------------
struct SeriesInputs {
    std::span<const int> positions = {};  // 1-based, for kinds that read picked numbers
    int from = 9;
    int match = 4;
    std::span<const int> groupNumbers = {};  // group conditions
};
// A series holds one value per drawing, in drawing order, from the same statistic as the kind's
// test; position-based series pick the numbers at the 1-based positions first.
//
// The kind's values over the drawings; nullopt for a kind without a series of its own. Throws
// Exception on a drawing text that is no number list, and on a drawing too short for a place.
std::optional<ValueTexts> ConditionKindSeries(const ConditionKind& kind, const DrawingTexts& drawings,
                                              const SeriesInputs& inputs);
// The same over drawings read already (a place error names the drawing by its numbers).
std::optional<ValueTexts> ConditionKindSeries(const ConditionKind& kind, const DrawingNumberLists& drawings,
                                              const SeriesInputs& inputs);
// The part kind's values over the drawings (picked numbers at `inputs.positions`).
ValueTexts PartKindSeries(const PartKind& kind, const DrawingNumberLists& drawings,
                          const SeriesInputs& inputs);
// The number sum of the picked numbers in every drawing (the SUM page's range).
ValueTexts SeriesNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions);
