#pragma once
// Readers of the condition text of compound filters (the `Condition_Memo` field).
//
// A condition-line memo is zero or more lines, each followed by "|", then the tail
// "$" + mode digit + logical condition, e.g. "Odd[1 2 3 ][0-1]|High[1 2 3 4 ][2]|$1AND".
// A line is a head (the text before its first "[") and bracket groups; text between two
// groups is ignored. A history memo is drawings, each followed by "|", then a position list.
//
// Every parser throws Exception on malformed text: a bad number list, a bad mode character,
// a missing tail, a line that lacks one of its groups or carries text after its last group,
// and (for ParseGroupMemo) a head that is not a part-kind name of the tag. A bad number gives
// the number-list parser's text; a fault of the shape names the line (from 1) and what is wrong. Lists are
// appended to, except that a number-list rule replaces `MatchList` and ParseHistoryMemo replaces `Positions`.
#include <string>
#include <vector>

void ParseGroupMemo(int tag, const std::string& memo, std::vector<int>& PartKeys,
                    std::vector<std::vector<int>>& PartPositions, std::vector<std::vector<int>>& PartValues,
                    std::vector<int>& MatchList);

void ParseNumberGroupMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                          std::vector<std::vector<int>>& PartPositions,
                          std::vector<std::vector<int>>& PartValues, std::vector<int>& MatchList);

void ParseMustContainMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                          std::vector<std::vector<int>>& PartPositions, std::vector<int>& MatchList);

void ParseLockedMemo(const std::string& memo, std::vector<int>& PartKeys,
                     std::vector<std::vector<int>>& PartNumbers, std::vector<std::vector<int>>& PartPositions,
                     std::vector<std::vector<int>>& PartValues, std::vector<int>& MatchList);

void ParseHistoryMemo(const std::string& memo, std::vector<std::vector<int>>& PartNumbers,
                      std::vector<int>& Positions);

// The match list of a logical-condition text (a memo tail with mode 1, or the run's own
// condition): "AND" or the empty text give {MatchAll}, "OR" gives {MatchAny}, any other text
// its number list. Exact and case-sensitive; a text that is no number list throws.
std::vector<int> MatchListFromLogicalCondition(const std::string& rule);
