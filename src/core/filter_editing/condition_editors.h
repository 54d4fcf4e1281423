#pragma once
// What the condition editors decide without a window: which editor a filter row opens and with
// which caption, the items of their lists, the positions an `IncludePos` ticks, the check that a
// stored row is one the filtering run accepts, and the selection texts of the number panel.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/conditions/filter_row.h"

enum class ConditionEditor { None, Base, Group, LockDivisor, Drawings };

struct EditorChoice {
    ConditionEditor editor = ConditionEditor::None;
    std::string caption;  // the advanced editors tell their kind apart by it
    bool operator==(const EditorChoice&) const = default;
};

// The editor of a row in a game of `match` positions. A base row's caption is
// "Base Filters: " + `Condition_Name`; a base row whose tag is no integer throws the conversion
// Exception; tag 41 opens nothing in a 3-digit game, nor does an advanced tag outside 22 to 39.
EditorChoice ChooseConditionEditor(const FilterRow& row, int match);

// The place kinds 41 to 44 have no positions to choose.
bool IsPlaceTag(int tag);

// The part names the group editor offers for tags 22 to 24, in code order.
std::vector<std::string> OfferedPartKindNames(int tag, int match);
// "0" to `from`: the items of the range combos.
std::vector<std::string> RangeBoundItems(int from);
// The residue picker of tags 29 to 37: its items and caption; empty for any other tag.
std::vector<std::string> ResidueItems(int tag);
std::string ResidueCaption(int tag);
// The numbers 0 to `from` that the ticked residue items pick, ascending and joined by blanks
// ("0 2 3 5 6 8 9"; "" when none is ticked). A divisor item r picks every number leaving r; a
// multiple item picks its class: multiples of 7 (0 among them), then of the rest multiples of 5,
// of 3, of 2, and "1" what is left above 0.
std::string ResidueNumbersText(int tag, const std::vector<std::string>& tickedItems, int from);

// The quick picks of the conditions pop-up menu: one group per k from `match` down to 1,
// holding "0-k" to "(k-1)-k".
std::vector<std::vector<std::string>> ConditionRangeGroups(int match);

// Which of the `itemCount` position items an `IncludePos` ticks: a text that trims to nothing
// ticks the first `match` items; a listed position without an item is skipped. A text that is
// no number list throws its conversion Exception.
std::vector<bool> TickedPositionItems(const std::string& includePos, int itemCount, int match);
// The 1-based positions of the ticked items.
std::vector<int> TickedPositions(const std::vector<bool>& ticked);

// Throws Exception, with the filtering run's own text, when the run would refuse `row` as it
// would be stored; a format error names the first line of the memo that the run cannot read. An
// empty base condition is allowed: it is how a condition is cleared.
void CheckEditedRow(const FilterRow& row);
// The format error of condition line `line` as the only line of advanced row `row`, naming the
// line; nothing when the run reads it.
std::optional<std::string> LineFormatError(const FilterRow& row, const std::string& line);

// A condition names the values a filter lets through. One that names values yet allows none
// ("3-1", a reversed range, or "null") would make a filtering run remove every ticket, so every
// editor refuses it; the run itself still takes stored rows that hold one.
bool AllowsNoValue(const std::string& condition);
// The first condition of `row` that allows no value, as written: a base row's condition; the
// value group of each memo line and the ticked logical condition of a condition-line memo.
std::optional<std::string> ConditionAllowingNoValue(const FilterRow& row);
// The same for condition lines of kind `tag` being edited (the last "[...]" of a line holds its
// allowed values; a must-contain line and a drawing of the history have none).
std::optional<std::string> ConditionAllowingNoValue(const std::vector<std::string>& lines, int tag);
// The refusal naming `condition`, and the filter when `caption` is given.
std::string AllowsNoValueMessage(const std::string& caption, const std::string& condition);

// ---- Number select panel ----------------------------------------------------------------------
// The click form: each selected number followed by one blank ("0 3 5 ").
std::string SelectionText(const std::vector<int>& selected);
// The Input form: the typed numbers up to `from`, in typed order, repeats kept, below 10 with a
// leading "0", joined by blanks ("09 01 02 03").
std::string InputSelectionText(const std::vector<int>& typed, int from);
// `count` distinct numbers of `free`, in the order drawn. A count above the free numbers picks
// all of them, so the drawing always ends; 0 or less picks none.
std::vector<int> DrawFreeNumbers(int count, std::vector<int> free, std::mt19937& rng);

// The assistant kind and caption suffix of a place tag 41 to 44 ({100, " - Thousand"} ...); the
// places shift by one in a 3-digit game, which has no thousands.
struct AssistantPlace {
    int kind = 0;
    std::string suffix;
    bool operator==(const AssistantPlace&) const = default;
};
AssistantPlace PlaceAssistantKind(int tag, int match);
