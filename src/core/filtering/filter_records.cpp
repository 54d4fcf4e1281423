/*
 * Builds one filter record per checked row before a run. Condition_Type chooses the parser: type
 * "1" reads Condition and IncludePos as number lists, type "2" parses the memo by its tag, and
 * type "3" lets the caption pick a memo parser. Each parse runs inside ParseOrRefuse, so its
 * errors become FilterRowRefused naming the row's caption. SetCommonFields then fills the shared
 * fields once the parse has succeeded.
 */
#include "core/filtering/filter_records.h"

#include "core/common/text_routines.h"
#include "core/conditions/condition_memo.h"

namespace {

[[noreturn]] void RefuseEmpty(const FilterRow& row) {
    throw FilterRowRefused("Filter Name: [" + row.Condition_Caption + "] condition is empty!");
}

[[noreturn]] void RefuseMalformed(const FilterRow& row) {
    throw FilterRowRefused("Filter Name: [" + row.Condition_Caption + "] condition formate error!");
}

// Runs `parse`; any error it raises refuses the row as malformed.
template <class Parse>
void ParseOrRefuse(const FilterRow& row, Parse parse) {
    // The caught exception's own text is dropped; the user sees only the caption and the fixed
    // message.
    try {
        parse();
    } catch (const std::exception&) {
        RefuseMalformed(row);
    }
}

// All captions must match exactly, except that any caption beginning with "Div" takes the number
// group parser whatever follows.
bool UsesNumberGroupMemo(const std::string& caption) {
    return caption == "Range Filter" || caption == "Number Groups Filter" || caption == "Multiple Filter" ||
           caption == "Hot-Cold Filter" || caption.starts_with("Div");
}

// Type "3": the caption chooses the memo parser; a caption that none knows leaves the lists empty.
void ParseCompoundMemo(const FilterRow& row, TFilters_Structure& r) {
    const std::string& memo = row.Condition_Memo;
    const std::string& caption = row.Condition_Caption;
    if (UsesNumberGroupMemo(caption))
        ParseNumberGroupMemo(memo, r.PartNumbers, r.PartPositions, r.PartValues, r.MatchList);
    if (caption == "Must Contain the Numbers")
        ParseMustContainMemo(memo, r.PartNumbers, r.PartPositions, r.MatchList);
    if (caption == "Locked Numbers")
        ParseLockedMemo(memo, r.PartKeys, r.PartNumbers, r.PartPositions, r.PartValues, r.MatchList);
    // History memos fill Positions, not PartPositions.
    if (caption == "Delete History Drawings") ParseHistoryMemo(memo, r.PartNumbers, r.Positions);
}

void SetCommonFields(const FilterRow& row, TFilters_Structure& r) {
    r.Caption = row.Condition_Caption;
    // These conversions run outside ParseOrRefuse, so a type or tag that is not an integer escapes
    // as a plain conversion Exception rather than a refusal. For type "2" the tag was already
    // converted inside the parse.
    r.ConditionType = StrToInt(row.Condition_Type);
    r.ConditionTag = StrToInt(row.Condition_Tag);
    r.HitCount = 0;
    // Only the exact text "1" sets it; any other text clears it.
    r.HoldRemove = row.HoldRemove == "1";
}

}  // namespace

std::vector<TFilters_Structure> BuildCheckedFilters(const std::vector<FilterRow>& rows) {
    std::vector<TFilters_Structure> records;
    for (const FilterRow& row : rows) {
        const std::string& type = row.Condition_Type;
        // Other types are skipped silently, so such a row neither fails the run nor yields a
        // record.
        if (type != "1" && type != "2" && type != "3") continue;
        // Checked for every type, even "2" and "3", whose parsers read Condition_Memo instead of
        // Condition.
        if (row.Condition.empty()) RefuseEmpty(row);
        TFilters_Structure r;
        if (type == "1") {
            ParseOrRefuse(row, [&] { r.Values = ParseNumberList(row.Condition); });
            SetCommonFields(row, r);
            r.Positions = ParseNumberList(row.IncludePos);
        } else if (type == "2") {
            ParseOrRefuse(row, [&] {
                ParseGroupMemo(StrToInt(row.Condition_Tag), row.Condition_Memo, r.PartKeys, r.PartPositions,
                               r.PartValues, r.MatchList);
            });
            SetCommonFields(row, r);
        } else {
            ParseOrRefuse(row, [&] { ParseCompoundMemo(row, r); });
            SetCommonFields(row, r);
        }
        records.push_back(std::move(r));
    }
    return records;
}
