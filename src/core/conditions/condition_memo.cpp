#include "core/conditions/condition_memo.h"

#include <string_view>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"

namespace {

// Every malformed memo is refused with the same kind of message as a bad number, which is
// what the filter-record builder turns into its format error.
[[noreturn]] void ThrowFormatError(std::string_view text) {
    throw Exception("'" + std::string(text) + "' is not a valid integer value");
}

struct MemoLine {
    std::string head;
    std::vector<std::string> groups;  // trimmed texts of the groups that are read
};

struct ConditionLineMemo {
    std::vector<MemoLine> lines;
    int mode = 0;
    std::string rule;
};

// A line must hold all of its groups and end at the last one: a group taken from the next
// line would shift every later part onto the wrong line.
MemoLine SplitLine(std::string_view line, int readGroups, bool skipsLastGroup) {
    const auto headEnd = line.find('[');
    if (headEnd == std::string_view::npos) ThrowFormatError(line);
    MemoLine result{std::string(line.substr(0, headEnd)), {}};
    std::size_t pos = headEnd;
    for (int g = 0; g < readGroups; ++g) {
        const auto open = line.find('[', pos);
        if (open == std::string_view::npos) ThrowFormatError(line);
        const auto close = line.find(']', open + 1);
        if (close == std::string_view::npos) ThrowFormatError(line);
        result.groups.push_back(Trim(line.substr(open + 1, close - open - 1)));
        pos = close + 1;
    }
    if (skipsLastGroup) {
        const auto close = line.find(']', pos);
        if (close == std::string_view::npos) ThrowFormatError(line);
        pos = close + 1;
    }
    if (pos != line.size()) ThrowFormatError(line);
    return result;
}

// Lines up to the tail "|$", then the tail's mode digit and rule text.
ConditionLineMemo SplitConditionLineMemo(std::string_view memo, int readGroups, bool skipsLastGroup) {
    ConditionLineMemo result;
    std::string_view rest = memo;
    while (rest.find('|') != std::string_view::npos) {
        if (rest.front() == '|') {
            if (rest.size() > 1 && rest[1] == '$') break;
            rest.remove_prefix(1);
        }
        const auto line = rest.substr(0, rest.find('|'));
        result.lines.push_back(SplitLine(line, readGroups, skipsLastGroup));
        rest.remove_prefix(line.size());
    }
    if (!rest.starts_with("|$")) ThrowFormatError(rest);
    rest.remove_prefix(2);
    result.mode = StrToInt(rest.substr(0, 1));
    result.rule = std::string(rest.substr(1));
    return result;
}

// The sentinel that a logical-condition text names, or 0 for a text that must be a number list.
int SentinelOf(const std::string& rule) {
    if (rule.empty() || rule == "AND") return MatchAll;
    if (rule == "OR") return MatchAny;
    return 0;
}

void ApplyTail(const ConditionLineMemo& memo, std::vector<int>& MatchList) {
    const int sentinel = memo.mode == 1 ? SentinelOf(memo.rule) : MatchAll;
    if (sentinel != 0)
        MatchList.push_back(sentinel);
    else
        MatchList = ParseNumberList(memo.rule);
}

}  // namespace

std::vector<int> MatchListFromLogicalCondition(const std::string& rule) {
    if (const int sentinel = SentinelOf(rule)) return {sentinel};
    return ParseNumberList(rule);
}

void ParseGroupMemo(int tag, const std::string& memo, std::vector<int>& PartKeys,
                    std::vector<std::vector<int>>& PartPositions, std::vector<std::vector<int>>& PartValues,
                    std::vector<int>& MatchList) {
    if (memo.empty()) return;
    const auto split = SplitConditionLineMemo(memo, 2, false);
    for (const auto& line : split.lines) {
        const int code = PartKindCode(tag, line.head);
        // A key-less line would pair later keys with the wrong positions and values.
        if (code == 0) ThrowFormatError(line.head);
        PartKeys.push_back(code);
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
        PartNumbers.push_back(ParseNumberList(line.head));
        PartPositions.push_back(ParseNumberList(line.groups[0]));
        PartValues.push_back(ParseNumberList(line.groups[1]));
    }
    ApplyTail(split, MatchList);
}

void ParseMustContainMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                          std::vector<std::vector<int>>& PartPositions, std::vector<int>& MatchList) {
    if (memo.empty()) return;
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
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        PartNumbers.push_back(ParseNumberList(Trim(rest.substr(0, bar))));
        rest.remove_prefix(bar + 1);
    }
    Positions = ParseNumberList(Trim(rest));
}
