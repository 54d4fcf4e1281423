/*
 * Turns the text of a compound filter's condition into the parallel part lists and the match list
 * that the evaluators read. SplitConditionLineMemo cuts the memo at each "|" into lines and reads
 * the tail. SplitLine checks each line's bracket groups and takes the head. Each public parser
 * then converts the head and groups into its own lists, and ApplyTail sets the match list from the
 * tail. The history memo has no tail and is only cut at "|".
 */
#include "core/conditions/condition_memo.h"

#include <string_view>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_primitives.h"

namespace {

// Refusals of the memo's shape say which line and what is wrong; a bad number inside a
// group keeps the conversion error of the number-list parser.
[[noreturn]] void ThrowLineError(std::size_t lineNumber, std::string_view line, const std::string& problem) {
    // The message carries the 1-based line number and the line's text, so a user can find the
    // faulty line in a memo of many lines.
    throw Exception("Line " + std::to_string(lineNumber) + " of the condition, '" + QuotedText(line) + "', " +
                    problem);
}

// One line of a memo, already checked for its shape; groups holds exactly readGroups entries.
struct MemoLine {
    std::size_t number = 0;  // from 1
    // The whole line, kept only for error messages raised after the split.
    std::string text;
    // Untrimmed text before the first "["; each parser reads it as a part kind name, a number list
    // or a lock number.
    std::string head;
    std::vector<std::string> groups;  // trimmed texts of the groups that are read
};

// The parsed memo: its lines in order, then the tail's mode digit and the rule text after it.
struct ConditionLineMemo {
    std::vector<MemoLine> lines;
    int mode = 0;
    std::string rule;
};

// A line must hold all of its groups and end at the last one: a group taken from the next
// line would shift every later part onto the wrong line.
MemoLine SplitLine(std::size_t number, std::string_view line, int readGroups, bool skipsLastGroup) {
    // The number of groups the line must hold, including one that is checked but not read; the
    // must-contain memo reads 1 group and requires 2.
    const int shape = readGroups + (skipsLastGroup ? 1 : 0);
    auto lacksGroup = [&](int group) {
        ThrowLineError(
            number, line,
            "lacks group " + std::to_string(group) + " of its " + std::to_string(shape) + " \"[...]\".");
    };
    const auto headEnd = line.find('[');
    // A line with no "[" is reported as lacking its first group.
    if (headEnd == std::string_view::npos) lacksGroup(1);
    MemoLine result{number, std::string(line), std::string(line.substr(0, headEnd)), {}};
    // The search starts at the first "[", so the first group is the one that ends the head.
    std::size_t pos = headEnd;
    for (int g = 1; g <= shape; ++g) {
        const auto open = line.find('[', pos);
        if (open == std::string_view::npos) lacksGroup(g);
        const auto close = line.find(']', open + 1);
        if (close == std::string_view::npos) lacksGroup(g);
        // A skipped last group is still located and closed, but its text is dropped.
        if (g <= readGroups) result.groups.push_back(Trim(line.substr(open + 1, close - open - 1)));
        pos = close + 1;
    }
    // Anything after the last "]" is refused, even a single space.
    if (pos != line.size()) ThrowLineError(number, line, "holds text after its last group.");
    return result;
}

// Lines up to the tail "|$", then the tail's mode digit and rule text.
ConditionLineMemo SplitConditionLineMemo(std::string_view memo, int readGroups, bool skipsLastGroup) {
    ConditionLineMemo result;
    std::string_view rest = memo;
    // Each pass takes one line. For "Odd[..][0-1]|High[..][2]|$1AND" it takes "Odd[..][0-1]", then
    // drops the "|" and takes "High[..][2]", then stops at "|$".
    while (rest.find('|') != std::string_view::npos) {
        if (rest.front() == '|') {
            if (rest.size() > 1 && rest[1] == '$') break;
            // An empty line, as in "||$1", leaves an empty text here, and SplitLine rejects it for
            // lacking group 1.
            rest.remove_prefix(1);
        }
        const auto line = rest.substr(0, rest.find('|'));
        result.lines.push_back(SplitLine(result.lines.size() + 1, line, readGroups, skipsLastGroup));
        rest.remove_prefix(line.size());
    }
    // Text without any "|" never enters the loop and ends up here.
    if (!rest.starts_with("|$"))
        throw Exception("The condition lacks its tail \"|$\" with the mode and the logical condition.");
    rest.remove_prefix(2);
    if (rest.empty()) throw Exception("The condition's tail \"|$\" lacks its mode digit.");
    result.mode = StrToInt(CharacterAt(rest, 0));
    // The rule is everything after the single mode digit, untrimmed, so "$1 AND" gives the rule "
    // AND", which is no sentinel name.
    result.rule = std::string(rest.substr(1));
    return result;
}

// The sentinel that a logical-condition text names, or 0 for a text that must be a number list.
int SentinelOf(const std::string& rule) {
    // Only these exact texts are names; any other text, a lower-case "and" included, falls back to
    // number-list parsing.
    if (rule.empty() || rule == "AND") return MatchAll;
    if (rule == "OR") return MatchAny;
    return 0;
}

void ApplyTail(const ConditionLineMemo& memo, std::vector<int>& MatchList) {
    // Any mode but 1 ignores the rule text and means every part must pass. A sentinel is appended
    // to MatchList, while a number list replaces it.
    const int sentinel = memo.mode == 1 ? SentinelOf(memo.rule) : MatchAll;
    if (sentinel != 0)
        MatchList.push_back(sentinel);
    else
        MatchList = ParseNumberList(memo.rule);
}

}  // namespace

std::vector<int> MatchListFromLogicalCondition(const std::string& rule) {
    // The same naming as the memo tail, but the result is a fresh list and not a change to an
    // existing one.
    if (const int sentinel = SentinelOf(rule)) return {sentinel};
    return ParseNumberList(rule);
}

void ParseGroupMemo(int tag, const std::string& memo, std::vector<int>& PartKeys,
                    std::vector<std::vector<int>>& PartPositions, std::vector<std::vector<int>>& PartValues,
                    std::vector<int>& MatchList) {
    // An empty memo leaves every output list untouched, MatchList included.
    if (memo.empty()) return;
    const auto split = SplitConditionLineMemo(memo, 2, false);
    for (const auto& line : split.lines) {
        // The head must name one of the tag's part kinds; the code returned becomes the part's
        // key.
        const int code = PartKindCode(tag, line.head);
        // A key-less line would pair later keys with the wrong positions and values.
        if (code == 0) ThrowLineError(line.number, line.text, "names no part of this condition.");
        PartKeys.push_back(code);
        // groups[0] and groups[1] exist because SplitLine throws unless it read both.
        PartPositions.push_back(ParseNumberList(line.groups[0]));
        PartValues.push_back(ParseNumberList(line.groups[1]));
    }
    ApplyTail(split, MatchList);
}

void ParseNumberGroupMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                          std::vector<std::vector<int>>& PartPositions,
                          std::vector<std::vector<int>>& PartValues, std::vector<int>& MatchList) {
    if (memo.empty()) return;
    const auto split = SplitConditionLineMemo(memo, 2, false);
    for (const auto& line : split.lines) {
        // The head is the part's group of numbers, e.g. "1 2 3" in "1 2 3[1 2][0-1]".
        PartNumbers.push_back(ParseNumberList(line.head));
        PartPositions.push_back(ParseNumberList(line.groups[0]));
        PartValues.push_back(ParseNumberList(line.groups[1]));
    }
    ApplyTail(split, MatchList);
}

void ParseMustContainMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                          std::vector<std::vector<int>>& PartPositions, std::vector<int>& MatchList) {
    if (memo.empty()) return;
    // One group holds the positions; a second group must be present but is not read.
    const auto split = SplitConditionLineMemo(memo, 1, true);
    for (const auto& line : split.lines) {
        PartNumbers.push_back(ParseNumberList(line.head));
        PartPositions.push_back(ParseNumberList(line.groups[0]));
    }
    ApplyTail(split, MatchList);
}

void ParseLockedMemo(const std::string& memo, std::vector<int>& PartKeys,
                     std::vector<std::vector<int>>& PartNumbers, std::vector<std::vector<int>>& PartPositions,
                     std::vector<std::vector<int>>& PartValues, std::vector<int>& MatchList) {
    if (memo.empty()) return;
    const auto split = SplitConditionLineMemo(memo, 3, false);
    for (const auto& line : split.lines) {
        // The head is one number, the lock, and not a list.
        PartKeys.push_back(StrToInt(line.head));
        PartNumbers.push_back(ParseNumberList(line.groups[0]));
        PartPositions.push_back(ParseNumberList(line.groups[1]));
        PartValues.push_back(ParseNumberList(line.groups[2]));
    }
    ApplyTail(split, MatchList);
}

void ParseHistoryMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                      std::vector<int>& Positions) {
    std::string_view rest = memo;
    // Every "|" ends one drawing, and the text after the last "|" is the position list: "1 2 3|4 5
    // 6|1 3" gives two drawings and positions {1, 3}.
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        PartNumbers.push_back(ParseNumberList(Trim(rest.substr(0, bar))));
        rest.remove_prefix(bar + 1);
    }
    Positions = ParseNumberList(Trim(rest));
}
