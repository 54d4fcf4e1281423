/*
 * Builds and splits the texts the condition editors store. A condition line is a head followed by
 * bracketed groups. A memo is its lines joined by "|", then a "$" tail holding the logical
 * condition's mode digit and text. Each Build function and its Split counterpart share this
 * layout, so a change to one side needs the other; SplitConditionLine and SplitHotColdMemo read
 * groups back by their position.
 */
#include "core/filter_editing/condition_text.h"

#include <string_view>

#include "core/common/exception.h"
#include "core/common/text_routines.h"

namespace {

std::string Group(const std::string& text) { return "[" + text + "]"; }

// "[1 2 3 ]": every position followed by a blank, as the editors have always written it.
std::string PositionsGroup(const std::vector<int>& positions) {
    std::string text;
    for (const int p : positions) text += IntToStr(p) + " ";
    return Group(text);
}

// Refuses a memo tail that is not "$" followed by at least the mode digit.
[[noreturn]] void ThrowBadTail(std::string_view tail) {
    throw Exception("'" + QuotedText(tail) + "' is not a valid integer value");
}

}  // namespace

// No trailing blank, unlike PositionsGroup: {1, 2, 3} gives "1 2 3".
std::string PositionsText(const std::vector<int>& positions) {
    std::string text;
    for (const int p : positions) {
        if (!text.empty()) text += ' ';
        text += IntToStr(p);
    }
    return text;
}

std::string PartKindLine(const std::string& name, const std::vector<int>& positions,
                         const std::string& values) {
    // Name, positions group, values group: "X", {1, 2} and "0-1" give "X[1 2 ][0-1]".
    return name + PositionsGroup(positions) + Group(values);
}

std::string RangeLine(const std::string& low, const std::string& high, const std::vector<int>& positions,
                      const std::string& counts) {
    return low + "-" + high + PositionsGroup(positions) + Group(counts);
}

std::string NumberListLine(const std::string& numbers, const std::vector<int>& positions,
                           const std::string& counts) {
    return Trim(numbers) + PositionsGroup(positions) + Group(counts);
}

std::string MustContainLine(const std::string& numbers, const std::vector<int>& positions) {
    return Trim(numbers) + PositionsGroup(positions) + Group("");
}

std::string LockedLine(const std::string& lockNumber, const std::string& companions,
                       const std::vector<int>& positions, const std::string& counts) {
    // The companions group comes before the positions, so a locked line has three groups and its
    // counts are the last.
    return lockNumber + Group(companions) + PositionsGroup(positions) + Group(counts);
}

ConditionLineParts SplitConditionLine(const std::string& line) {
    ConditionLineParts parts;
    // The head is everything before the first '['; a line without '[' is all head and has no
    // groups.
    auto open = line.find('[');
    parts.head = line.substr(0, open);
    while (open != std::string::npos) {
        const auto close = line.find(']', open + 1);
        // An unclosed group takes the rest of the line and ends the scan.
        parts.groups.push_back(line.substr(open + 1, close == std::string::npos ? close : close - open - 1));
        if (close == std::string::npos) break;
        open = line.find('[', close + 1);
    }
    return parts;
}

std::string BuildConditionMemo(const ConditionMemo& memo) {
    // An empty list is written as a lone "|", giving "|$0AND", and SplitConditionMemo drops that
    // bar so the list reads back empty; {"a", "b"}, ticked, "OR" gives "a|b|$1OR".
    std::string text = memo.lines.empty() ? "|" : "";
    for (const auto& line : memo.lines) text += line + "|";
    return text + "$" + (memo.logicalChecked ? "1" : "0") + memo.logicalCondition;
}

ConditionMemo SplitConditionMemo(const std::string& memo) {
    ConditionMemo result;
    // An empty memo reads as no lines and an unticked, empty logical condition, without throwing.
    if (memo.empty()) return result;
    std::string_view rest = memo;
    if (rest.starts_with("|$")) rest.remove_prefix(1);
    // Every text before a bar becomes a line, so a line must not hold '|'.
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        result.lines.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    if (rest.size() < 2 || rest.front() != '$') ThrowBadTail(rest);
    // StrToInt converts the second character; any non-zero value ticks the logical condition, and
    // the rest of the tail is its text.
    result.logicalChecked = StrToInt(CharacterAt(rest, 1)) != 0;
    result.logicalCondition = std::string(rest.substr(2));
    return result;
}

std::string BuildHistoryMemo(const std::vector<std::string>& drawings, const std::vector<int>& positions) {
    std::string text;
    for (const auto& drawing : drawings) text += drawing + "|";
    // There is no "$" tail, so SplitConditionMemo refuses such a memo; {"d1", "d2"} and {1, 2}
    // give "d1|d2|1 2".
    return Trim(text + PositionsText(positions));
}

std::string BuildHotColdMemo(const HotColdMemo& memo, const std::vector<int>& positions) {
    // Both lines must hold, as the editor has no logical-condition controls.
    return BuildConditionMemo({{NumberListLine(memo.hotNumbers, positions, memo.hotCondition),
                                NumberListLine(memo.coldNumbers, positions, memo.coldCondition)},
                               true,
                               "AND"});
}

HotColdMemo SplitHotColdMemo(const std::string& memo) {
    HotColdMemo result;
    std::vector<ConditionLineParts> lines;
    std::string_view rest = memo;
    // At most two lines are read: the hot line, then the cold line.
    for (auto bar = rest.find('|'); bar != std::string_view::npos && lines.size() < 2; bar = rest.find('|')) {
        const auto line = rest.substr(0, bar);
        if (line.starts_with('$')) break;  // the tail: no further lines
        lines.push_back(SplitConditionLine(std::string(line)));
        rest.remove_prefix(bar + 1);
    }
    const auto numbersAndCondition = [&lines](std::size_t i, std::string& numbers, std::string& condition) {
        if (i >= lines.size()) return;
        numbers = lines[i].head;
        // Group 0 holds the positions, so group 1 is the condition; a missing line or group leaves
        // the field empty.
        if (lines[i].groups.size() > 1) condition = lines[i].groups[1];
    };
    numbersAndCondition(0, result.hotNumbers, result.hotCondition);
    numbersAndCondition(1, result.coldNumbers, result.coldCondition);
    return result;
}
