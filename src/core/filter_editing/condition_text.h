#pragma once
// The condition text that the advanced editors write into `Condition_Memo`, and the splitting of
// it back into an editor's controls. The filtering run reads the same text with the parsers of
// core/conditions/condition_memo.h; every memo built here is one those parsers accept when its
// parts are number lists.
//
// A condition-line memo is every line followed by "|", then "$", the mode digit and the logical
// condition: "Odd[1 2 3 ][0-1]|High[1 2 3 4 ][2]|$1AND". A memo without lines is "|$0AND": the
// "|" before the "$" is what the readers look for.
#include <string>
#include <vector>

// The text of ticked positions: each followed by one blank, trimmed ("1 2 3"; "" for none).
std::string PositionsText(const std::vector<int>& positions);

// ---- One condition line per head shape; positions are written as "[1 2 3 ]" ---------------
// "Odd[1 2 3 ][0-1]": a part-kind name (tags 22 to 24) and the allowed values.
std::string PartKindLine(const std::string& name, const std::vector<int>& positions,
                         const std::string& values);
// "0-4[1 2 3 ][1-2]": the numbers low to high (tag 25) and the allowed hit counts.
std::string RangeLine(const std::string& low, const std::string& high, const std::vector<int>& positions,
                      const std::string& counts);
// "0 3 6 9[1 2 3 ][1]": a number list (tags 26, 29 to 37) and the allowed hit counts. The head is
// trimmed: the readers do not trim heads, and a blank there would refuse the whole filter.
std::string NumberListLine(const std::string& numbers, const std::vector<int>& positions,
                           const std::string& counts);
// "2 5[1 2 3 4 ][]": the numbers that must be contained (tag 27); its third group stays empty.
std::string MustContainLine(const std::string& numbers, const std::vector<int>& positions);
// "01[3 5][1 2 3 4 ][1-2]": a lock number, its companions and the allowed counts (tag 28).
std::string LockedLine(const std::string& lockNumber, const std::string& companions,
                       const std::vector<int>& positions, const std::string& counts);

// A line taken apart for reading back into an editor: the head (text before the first "[") and
// the untrimmed text of every bracket group, in order.
struct ConditionLineParts {
    std::string head;
    std::vector<std::string> groups;
    bool operator==(const ConditionLineParts&) const = default;
};
ConditionLineParts SplitConditionLine(const std::string& line);

// ---- Condition-line memo (tags 22 to 37) --------------------------------------------------
struct ConditionMemo {
    std::vector<std::string> lines;
    bool logicalChecked = false;           // "Logical Condition:" ticked: mode 1, else 0
    std::string logicalCondition = "AND";  // "AND", "OR", a list of pass counts, as typed
    bool operator==(const ConditionMemo&) const = default;
};
std::string BuildConditionMemo(const ConditionMemo& memo);
// The empty memo gives no lines, unchecked, "AND". A tail that is not "$" and a digit throws
// Exception; a memo that is the tail alone without its "|" ("$0AND") is read as no lines.
ConditionMemo SplitConditionMemo(const std::string& memo);

// ---- History memo (tag 38): "1 2 3 4|5 6 7 8|1 2 3 4" ------------------------------------
std::string BuildHistoryMemo(const std::vector<std::string>& drawings, const std::vector<int>& positions);

// ---- Hot-Cold memo (tag 39): a hot and a cold line over the same positions; both must hold --
struct HotColdMemo {
    std::string hotNumbers;  // "06 01 03"
    std::string hotCondition;
    std::string coldNumbers;
    std::string coldCondition;
    bool operator==(const HotColdMemo&) const = default;
};
std::string BuildHotColdMemo(const HotColdMemo& memo, const std::vector<int>& positions);
// The hot line is the memo's first line, the cold line its second; a missing line leaves its
// fields empty. The tail is not read.
HotColdMemo SplitHotColdMemo(const std::string& memo);
