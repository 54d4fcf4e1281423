/*
 * Decides, without any window, what the condition editors show and accept. ChooseConditionEditor
 * maps a row to an editor through the table that AdvancedEditors builds once. The list helpers
 * build combo and picker items from a tag and the game's position count `match`. CheckEditedRow
 * runs a row through BuildCheckedFilters, narrows a refusal to one memo line with LineFormatError,
 * then refuses conditions that let no value through. The number-panel helpers only format or draw
 * numbers and keep no state.
 */
#include "core/filter_editing/condition_editors.h"

#include <algorithm>
#include <map>

#include "core/assistant/assistant_values.h"
#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_primitives.h"
#include "core/filter_editing/condition_text.h"
#include "core/filtering/filter_records.h"

namespace {

// The divisor of a divisibility tag: 29 is "Divided by 3".
constexpr int kDivisorOffset = 26;

// Built once, on the first call, by the immediately called lambda; later calls return the same
// map, keyed by tag number.
const std::map<int, std::pair<ConditionEditor, std::string>>& AdvancedEditors() {
    static const std::map<int, std::pair<ConditionEditor, std::string>> editors = [] {
        std::map<int, std::pair<ConditionEditor, std::string>> m{
            {22, {ConditionEditor::Group, "Adv Number Count"}},
            {23, {ConditionEditor::Group, "Adv Number Sum"}},
            {24, {ConditionEditor::Group, "Successive Number Filter"}},
            {25, {ConditionEditor::Group, "Range Filter"}},
            {26, {ConditionEditor::Group, "Number Groups Filter"}},
            {27, {ConditionEditor::Group, "Must Contain the Numbers"}},
            {28, {ConditionEditor::LockDivisor, "Locked Numbers"}},
            {kTagMultiple, {ConditionEditor::LockDivisor, "Multiple Filter"}},
            {38, {ConditionEditor::Drawings, "Delete History Drawings"}},
            {39, {ConditionEditor::Drawings, "Hot-Cold Filter"}},
        };
        // The divisor tags are filled in by a loop rather than listed; each caption carries tag
        // minus kDivisorOffset.
        for (int tag = kTagFirstDivisor; tag <= kTagLastDivisor; ++tag)
            m[tag] = {ConditionEditor::LockDivisor, "Divided by " + IntToStr(tag - kDivisorOffset)};
        return m;
    }();
    return editors;
}

// The part kinds the list offers: codes 1 to 6, and for tag 22 all five; "Successive 4" only
// where a line has four positions.
int OfferedPartKindCount(int tag, int match) {
    // Any other tag offers no kinds. For tag 24 a game of four positions also gets the seventh
    // kind, so match 4 offers 7 and match 3 offers 6.
    switch (tag) {
        case 22:
            return 5;
        case 23:
            return 6;
        case 24:
            return match == 4 ? 7 : 6;
        default:
            return 0;
    }
}

}  // namespace

EditorChoice ChooseConditionEditor(const FilterRow& row, int match) {
    if (row.Condition_Type == "1") {
        // A base row's tag goes through StrToInt, which throws on a non-integer tag; only tag
        // kTagThousandPlace in a game of three positions opens no editor.
        if (StrToInt(row.Condition_Tag) == kTagThousandPlace && match == 3) return {};
        return {ConditionEditor::Base, "Base Filters: " + row.Condition_Name};
    }
    const int tag = StrToIntDef(row.Condition_Tag, 0);
    // Only the exact texts "22" to "39" name an advanced editor.
    if (IntToStr(tag) != row.Condition_Tag) return {};
    const auto found = AdvancedEditors().find(tag);
    // A well-formed tag without an entry in the table opens nothing.
    if (found == AdvancedEditors().end()) return {};
    return {found->second.first, found->second.second};
}

bool IsPlaceTag(int tag) { return tag >= 41 && tag <= 44; }

std::vector<std::string> OfferedPartKindNames(int tag, int match) {
    std::vector<std::string> names;
    const auto kinds = PartKinds(tag);
    // min keeps the count within what PartKinds returns, so a shorter list is never overrun; a tag
    // outside 22 to 24 yields no names.
    const auto count = std::min<std::size_t>(kinds.size(), OfferedPartKindCount(tag, match));
    for (std::size_t i = 0; i < count; ++i) names.emplace_back(kinds[i].name);
    return names;
}

std::vector<std::string> RangeBoundItems(int from) {
    std::vector<std::string> items;
    // Holds from + 1 items; a negative `from` gives none.
    for (int n = 0; n <= from; ++n) items.push_back(IntToStr(n));
    return items;
}

std::vector<std::string> ResidueItems(int tag) {
    if (tag == kTagMultiple) return {"7", "5", "3", "2", "1"};
    if (tag < kTagFirstDivisor || tag > kTagLastDivisor) return {};
    // The residues of divisor d are 0 to d - 1, so tag 29 (divisor 3) offers "0", "1" and "2".
    return RangeBoundItems(tag - kDivisorOffset - 1);
}

std::string ResidueCaption(int tag) {
    if (tag == kTagMultiple) return "Select multiple: ";
    if (tag < kTagFirstDivisor || tag > kTagLastDivisor) return "";
    return "Select Divided by " + IntToStr(tag - kDivisorOffset) + ": ";
}

namespace {
// The multiple class of a number: the first of 7, 5, 3, 2 that divides it, else 1 (0 is a
// multiple of 7; 1 has no class).
int MultipleClass(int number) {
    // The order decides the class of a number with several divisors: 14 is a 7 before it is a 2,
    // and 10 is a 5.
    for (const int divisor : {7, 5, 3, 2})
        if (number % divisor == 0) return divisor;
    return number > 0 ? 1 : 0;
}
}  // namespace

std::string ResidueNumbersText(int tag, const std::vector<std::string>& tickedItems, int from) {
    std::vector<int> items;
    // StrToInt of each ticked item, so the items must be integer texts such as ResidueItems
    // offers.
    for (const auto& item : tickedItems) items.push_back(StrToInt(item));
    const bool multiple = tag == kTagMultiple;
    // Computed before the range check but used only for divisor tags, since any other non-multiple
    // tag returns first.
    const int divisor = tag - kDivisorOffset;
    if (!multiple && (tag < kTagFirstDivisor || tag > kTagLastDivisor)) return "";
    std::string text;
    // Multiple tag, ticked "5", from 12: 0 is class 7, and only 5 and 10 have class 5, giving "5
    // 10".
    for (int number = 0; number <= from; ++number) {
        const int residue = multiple ? MultipleClass(number) : number % divisor;
        if (std::find(items.begin(), items.end(), residue) == items.end()) continue;
        if (!text.empty()) text += ' ';
        text += IntToStr(number);
    }
    return text;
}

std::vector<std::vector<std::string>> ConditionRangeGroups(int match) {
    std::vector<std::vector<std::string>> groups;
    // For match 3: {"0-3", "1-3", "2-3"}, then {"0-2", "1-2"}, then {"0-1"}.
    for (int k = match; k >= 1; --k) {
        auto& group = groups.emplace_back();
        for (int n = 0; n < k; ++n) group.push_back(IntToStr(n) + "-" + IntToStr(k));
    }
    return groups;
}

std::vector<bool> TickedPositionItems(const std::string& includePos, int itemCount, int match) {
    // A negative itemCount is clamped to an empty vector.
    std::vector<bool> ticked(std::max(itemCount, 0), false);
    const std::string text = Trim(includePos);
    if (text.empty()) {
        // min keeps the default ticks inside the vector when `match` exceeds itemCount.
        for (int i = 0; i < std::min(match, itemCount); ++i) ticked[i] = true;
        return ticked;
    }
    for (const int p : ParseNumberList(text))
        if (p >= 1 && p <= itemCount) ticked[p - 1] = true;
    return ticked;
}

std::vector<int> TickedPositions(const std::vector<bool>& ticked) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i]) positions.push_back(static_cast<int>(i) + 1);
    return positions;
}

namespace {
// The first line of `row`'s condition-line memo that the run cannot read on its own.
std::optional<std::string> FirstLineFormatError(const FilterRow& row) {
    std::vector<std::string> lines;
    try {
        // SplitConditionMemo throws for a memo without a '$' tail, such as one BuildHistoryMemo
        // writes.
        lines = SplitConditionMemo(row.Condition_Memo).lines;
    } catch (const std::exception&) {
        return std::nullopt;  // a history memo, or a tail that does not read: no line to name
    }
    for (const auto& line : lines)
        if (auto error = LineFormatError(row, line)) return error;
    return std::nullopt;
}
}  // namespace

std::optional<std::string> LineFormatError(const FilterRow& row, const std::string& line) {
    // The copy is ticked so the run checks it, and its memo holds `line` alone with the logical
    // condition unticked, so a refusal can come only from that line; `row` itself is not changed.
    FilterRow single = row;
    single.Checked = "1";
    single.Condition = "......";
    // For line L this memo reads "L|$0AND".
    single.Condition_Memo = BuildConditionMemo({{line}, false, "AND"});
    try {
        BuildCheckedFilters({single});
    } catch (const FilterRowRefused& e) {
        return std::string(e.what()) + " Line: '" + QuotedText(line) + "'";
    }
    return std::nullopt;
}

void CheckEditedRow(const FilterRow& row) {
    // An empty base condition passes without running the check.
    if (row.Condition_Type == "1" && row.Condition.empty()) return;
    FilterRow checked = row;
    checked.Checked = "1";
    try {
        // FilterRowRefused is caught first so a refusal can be narrowed to the first unreadable
        // line; if no single line is refused, the bare throw passes on the run's own refusal
        // unchanged.
        BuildCheckedFilters({checked});
    } catch (const FilterRowRefused&) {
        if (auto error = FirstLineFormatError(row)) throw Exception(*error);
        throw;
    } catch (const std::exception&) {
        // Any other exception from the run is replaced by one format message naming the caption.
        throw Exception("Filter Name: [" + row.Condition_Caption + "] condition formate error!");
    }
    // Only a row the run accepts reaches the no-value check.
    if (const auto condition = ConditionAllowingNoValue(row))
        throw Exception(AllowsNoValueMessage(row.Condition_Caption, *condition));
}

bool AllowsNoValue(const std::string& condition) {
    const std::string trimmed = Trim(condition);
    if (trimmed.empty()) return false;
    try {
        // A text that parses yet yields no number, such as a reversed range, allows no value.
        return ParseNumberList(trimmed).empty();
    } catch (const std::exception&) {
        return false;  // not a number list at all: the format check refuses it
    }
}

std::optional<std::string> ConditionAllowingNoValue(const std::vector<std::string>& lines, int tag) {
    // These two kinds hold no value group, so their last group is not checked.
    if (tag == kTagMustContain || tag == kTagHistoryDrawings) return std::nullopt;
    for (const auto& line : lines) {
        const ConditionLineParts parts = SplitConditionLine(line);
        // Only lines with at least two groups have a value group: in "1-3[1 2 ][0 1]" the groups
        // are "1 2 " and "0 1", and "0 1" is checked.
        if (parts.groups.size() >= 2 && AllowsNoValue(parts.groups.back())) return parts.groups.back();
    }
    return std::nullopt;
}

std::optional<std::string> ConditionAllowingNoValue(const FilterRow& row) {
    // A base row has no memo; its Condition is the whole value.
    if (row.Condition_Type == "1")
        return AllowsNoValue(row.Condition) ? std::optional(row.Condition) : std::nullopt;
    const int tag = StrToIntDef(row.Condition_Tag, 0);
    if (tag == kTagHistoryDrawings || row.Condition_Memo.empty()) return std::nullopt;
    ConditionMemo memo;
    try {
        memo = SplitConditionMemo(row.Condition_Memo);
    } catch (const std::exception&) {
        return std::nullopt;  // a memo that does not read is a format error, not this one
    }
    if (auto condition = ConditionAllowingNoValue(memo.lines, tag)) return condition;
    const std::string& rule = memo.logicalCondition;
    // A ticked logical condition other than the connectives AND and OR is read as a number list
    // and checked like a value group.
    if (memo.logicalChecked && rule != "AND" && rule != "OR" && AllowsNoValue(rule)) return rule;
    return std::nullopt;
}

std::string AllowsNoValueMessage(const std::string& caption, const std::string& condition) {
    const std::string named = "condition '" + condition + "' allows no value!";
    // Caption "F" and condition "3-1" give "Filter Name: [F] condition '3-1' allows no value!"; an
    // empty caption gives "The condition '3-1' allows no value!".
    return caption.empty() ? "The " + named : "Filter Name: [" + caption + "] " + named;
}

std::string SelectionText(const std::vector<int>& selected) {
    std::string text;
    for (const int n : selected) text += IntToStr(n) + " ";
    return text;
}

std::string InputSelectionText(const std::vector<int>& typed, int from) {
    std::string text;
    for (const int n : typed) {
        // Numbers above `from` are dropped: from 10 and typed {9, 12, 1} give "09 01".
        if (n > from) continue;
        if (!text.empty()) text += ' ';
        text += (n >= 0 && n < 10 ? "0" : "") + IntToStr(n);
    }
    return text;
}

std::vector<int> DrawFreeNumbers(int count, std::vector<int> free, std::mt19937& rng) {
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < count && !free.empty()) {
        // A uniform index over the numbers still free; erasing the drawn one keeps the result
        // distinct, and the loop also ends once `free` runs out.
        std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
        const auto at = free.begin() + static_cast<std::ptrdiff_t>(pick(rng));
        drawn.push_back(*at);
        free.erase(at);
    }
    return drawn;
}

AssistantPlace PlaceAssistantKind(int tag, int match) {
    // The editor counts the places from the game's first digit, as the number panel's position
    // buttons do: place condition 4n charts the digit of position n.
    const int kind = AssistantKindOfPosition(tag - kTagThousandPlace + 1, match == 3 ? 3 : 4);
    return {kind, PlaceKindSuffix(kind)};
}
