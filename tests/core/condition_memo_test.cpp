/*
 * Checks the readers that turn a stored condition memo into part keys, number lists, position
 * lists, value lists and a match list. Parse routes a Reader value to one reader function and
 * hands it only the ParsedMemo fields that reader fills, so comparing whole structs also proves
 * that the other fields stay empty. Well-formed memos are checked against a table of expected
 * results, malformed ones must throw Exception, and a further table pins the exact refusal text,
 * including how a very long line is quoted. The last tests pin that a reader replaces its output
 * vectors rather than appending to them, and how the logical-condition text becomes a match list.
 */
#include "core/conditions/condition_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/conditions/condition_primitives.h"

namespace {

using Lists = std::vector<std::vector<int>>;

// Picks the reader Parse calls; Group22, Group23 and Group24 all call ParseGroupMemo and differ
// only in the tag passed, which selects the set of part kind names a line's head may use.
enum class Reader { Group22, Group23, Group24, NumberGroup, MustContain, Locked, History };

// Everything a memo reader can fill, so that one table covers all five readers.
struct ParsedMemo {
    std::vector<int> PartKeys{};
    Lists PartNumbers{};
    Lists PartPositions{};
    Lists PartValues{};
    std::vector<int> MatchList{};
    // Filled only by the history reader, from the memo's last line; the other readers put their
    // positions in PartPositions.
    std::vector<int> Positions{};
    // The defaulted comparison covers all six fields, so a reader that writes into a field a case
    // leaves empty fails that case.
    bool operator==(const ParsedMemo&) const = default;
};

// Found by gtest through argument-dependent lookup, so a failing EXPECT_EQ prints each list by
// name instead of raw bytes.
void PrintTo(const ParsedMemo& m, std::ostream* os) {
    *os << "keys " << testing::PrintToString(m.PartKeys) << " numbers "
        << testing::PrintToString(m.PartNumbers) << " positions " << testing::PrintToString(m.PartPositions)
        << " values " << testing::PrintToString(m.PartValues) << " match "
        << testing::PrintToString(m.MatchList) << " Positions " << testing::PrintToString(m.Positions);
}

// Starts from an empty ParsedMemo and lets a reader's Exception propagate, so the refusal tests
// call it exactly as the reading test does.
ParsedMemo Parse(Reader reader, const std::string& memo) {
    ParsedMemo m;
    switch (reader) {
        case Reader::Group22:
            // The same head reads differently under another tag: "Odd" is key 1 under 22 but
            // refused under 23, while "The Unit Number Sum" is key 7 under 23.
            ParseGroupMemo(22, memo, m.PartKeys, m.PartPositions, m.PartValues, m.MatchList);
            break;
        case Reader::Group23:
            ParseGroupMemo(23, memo, m.PartKeys, m.PartPositions, m.PartValues, m.MatchList);
            break;
        case Reader::Group24:
            ParseGroupMemo(24, memo, m.PartKeys, m.PartPositions, m.PartValues, m.MatchList);
            break;
        case Reader::NumberGroup:
            ParseNumberGroupMemo(memo, m.PartNumbers, m.PartPositions, m.PartValues, m.MatchList);
            break;
        case Reader::MustContain:
            ParseMustContainMemo(memo, m.PartNumbers, m.PartPositions, m.MatchList);
            break;
        case Reader::Locked:
            ParseLockedMemo(memo, m.PartKeys, m.PartNumbers, m.PartPositions, m.PartValues, m.MatchList);
            break;
        case Reader::History:
            // The history reader takes no match list: every line but the last becomes a
            // PartNumbers entry, and the last one fills Positions.
            ParseHistoryMemo(memo, m.PartNumbers, m.Positions);
            break;
    }
    return m;
}

struct MemoCase {
    Reader reader;
    std::string memo;
    ParsedMemo expected;
};

TEST(MemoParsers, ReadWellFormedMemos) {
    // Each memo ends in the tail "|$", one mode digit and the logical condition. Mode 0 gives
    // MatchAll whatever follows, even "&&", which mode 1 refuses; with any other digit, AND or no
    // text gives MatchAll, OR gives MatchAny, and other text is a number list, so "|$12 3" gives
    // {2, 3}. A backwards range such as "[3-1]" reads as an empty value list, and an empty memo
    // reads to nothing at all, tail included.
    const std::vector<MemoCase> cases = {
        // Worked examples.
        {Reader::Group22,
         "Odd[1 2 3 ][0-1]|High[1 2 3 4 ][2]|$1AND",
         {.PartKeys = {1, 3},
          .PartPositions = {{1, 2, 3}, {1, 2, 3, 4}},
          .PartValues = {{0, 1}, {2}},
          .MatchList = {MatchAll}}},
        {Reader::NumberGroup,
         "1 3 5[1 2 ][1-2]|0-4[3 4 ][0]|$11 3",
         {.PartNumbers = {{1, 3, 5}, {0, 1, 2, 3, 4}},
          .PartPositions = {{1, 2}, {3, 4}},
          .PartValues = {{1, 2}, {0}},
          .MatchList = {1, 3}}},
        {Reader::Locked,
         "5[1 2][1 2 3 4 ][1-2]|$0OR",
         {.PartKeys = {5},
          .PartNumbers = {{1, 2}},
          .PartPositions = {{1, 2, 3, 4}},
          .PartValues = {{1, 2}},
          .MatchList = {MatchAll}}},
        {Reader::MustContain,
         "1 3[1 2 3 4 ][]|$1OR",
         {.PartNumbers = {{1, 3}}, .PartPositions = {{1, 2, 3, 4}}, .MatchList = {MatchAny}}},
        {Reader::NumberGroup,
         "0-4[1 2 3 ][2]|$1",
         {.PartNumbers = {{0, 1, 2, 3, 4}},
          .PartPositions = {{1, 2, 3}},
          .PartValues = {{2}},
          .MatchList = {MatchAll}}},
        {Reader::History,
         "1 2 3 4|5 6 7 8|1 2 3 4",
         {.PartNumbers = {{1, 2, 3, 4}, {5, 6, 7, 8}}, .Positions = {1, 2, 3, 4}}},
        // What the editors store.
        {Reader::Group22,
         "Odd[1 2 3 ][0-1]|High[1 2 3 4 ][2-3]|$1OR",
         {.PartKeys = {1, 3},
          .PartPositions = {{1, 2, 3}, {1, 2, 3, 4}},
          .PartValues = {{0, 1}, {2, 3}},
          .MatchList = {MatchAny}}},
        {Reader::Group22,
         "Odd[1 2 3 ][0-1]|High[1 2 3 4 ][2-3]|$0OR",
         {.PartKeys = {1, 3},
          .PartPositions = {{1, 2, 3}, {1, 2, 3, 4}},
          .PartValues = {{0, 1}, {2, 3}},
          .MatchList = {MatchAll}}},
        {Reader::Group23,
         "The Unit Number Sum[1 2 ][3]|Prime Sum[3 ][2]|$12-3",
         {.PartKeys = {7, 6}, .PartPositions = {{1, 2}, {3}}, .PartValues = {{3}, {2}}, .MatchList = {2, 3}}},
        {Reader::NumberGroup,
         "0-4[1 2 3 4 ][1-2]|$0AND",
         {.PartNumbers = {{0, 1, 2, 3, 4}},
          .PartPositions = {{1, 2, 3, 4}},
          .PartValues = {{1, 2}},
          .MatchList = {MatchAll}}},
        {Reader::MustContain,
         "1 3[1 2 3 4 ][]|2[1 2 ][]|$1AND",
         {.PartNumbers = {{1, 3}, {2}}, .PartPositions = {{1, 2, 3, 4}, {1, 2}}, .MatchList = {MatchAll}}},
        {Reader::Locked,
         "01[3 5][1 2 3 4 ][1-2]|$1AND",
         {.PartKeys = {1},
          .PartNumbers = {{3, 5}},
          .PartPositions = {{1, 2, 3, 4}},
          .PartValues = {{1, 2}},
          .MatchList = {MatchAll}}},
        // Names compared whole; groups trimmed; list texts read as number lists; text between groups ignored.
        {Reader::Group24,
         "Successive 2[1 2 3 ][1]|Successive[1 2][0]|$1AND",
         {.PartKeys = {5, 1},
          .PartPositions = {{1, 2, 3}, {1, 2}},
          .PartValues = {{1}, {0}},
          .MatchList = {MatchAll}}},
        {Reader::Group22,
         "Odd[ 1 2 3 ][3-1]|$1AND",
         {.PartKeys = {1}, .PartPositions = {{1, 2, 3}}, .PartValues = {{}}, .MatchList = {MatchAll}}},
        {Reader::NumberGroup,
         "2[2 2]note[1]|$1AND",
         {.PartNumbers = {{2}}, .PartPositions = {{2, 2}}, .PartValues = {{1}}, .MatchList = {MatchAll}}},
        // Memos without condition lines: only the tail.
        {Reader::NumberGroup, "", {}},
        {Reader::NumberGroup, "|$1AND", {.MatchList = {MatchAll}}},
        {Reader::NumberGroup, "|$1", {.MatchList = {MatchAll}}},
        {Reader::NumberGroup, "|$1OR", {.MatchList = {MatchAny}}},
        {Reader::NumberGroup, "|$0OR", {.MatchList = {MatchAll}}},
        {Reader::NumberGroup, "|$7", {.MatchList = {MatchAll}}},
        {Reader::NumberGroup, "|$0&&", {.MatchList = {MatchAll}}},
        {Reader::NumberGroup, "|$12 3", {.MatchList = {2, 3}}},
        {Reader::Group22, "|$1OR", {.MatchList = {MatchAny}}},
        {Reader::Locked, "|$1AND", {.MatchList = {MatchAll}}},
        // History memos.
        {Reader::History, "", {}},
        {Reader::History, "1 2 3 4", {.Positions = {1, 2, 3, 4}}},
        {Reader::History, "1 2 3 4|", {.PartNumbers = {{1, 2, 3, 4}}}},
        {Reader::History, "1 2 3 4||1 2", {.PartNumbers = {{1, 2, 3, 4}, {}}, .Positions = {1, 2}}},
        {Reader::History, " 5 6 7 | 1 2 ", {.PartNumbers = {{5, 6, 7}}, .Positions = {1, 2}}},
    };
    // SCOPED_TRACE adds the memo to any failure message, since every case runs inside this one
    // test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo);
        EXPECT_EQ(Parse(c.reader, c.memo), c.expected);
    }
}

// The tail must be exactly "|$", a digit and AND, OR or a number list with nothing after it, so
// lower-case "and", a space before AND or a trailing space all throw. Number lists refuse double
// spaces, letters, an open range such as "1-" and a range past the size limit, and heads must
// match a part kind name of the tag exactly.
TEST(MemoParsers, RefuseMalformedMemos) {
    const std::vector<std::pair<Reader, std::string>> cases = {
        // Missing or broken tail.
        {Reader::Group22, "Odd[1 2 3 ][0-1]"},
        {Reader::Group22, "Odd[1 2 3 ][0-1]|"},
        {Reader::NumberGroup, "1[1 2][1]|2[3][0]"},
        {Reader::NumberGroup, "$0AND"},  // what OK stores for an empty list
        {Reader::NumberGroup, "xx1AND"},
        {Reader::NumberGroup, "|$"},
        {Reader::NumberGroup, "|$xAND"},
        {Reader::NumberGroup, "|$1and"},
        {Reader::NumberGroup, "|$1 AND"},
        {Reader::NumberGroup, "|$1AND "},
        {Reader::NumberGroup, "|$1&&"},
        // Bad number lists.
        {Reader::Group22, "Odd[1  2][0]|$1AND"},
        {Reader::Group22, "Odd[a][0]|$1AND"},
        {Reader::Group22, "Odd[1-][0]|$1AND"},
        {Reader::NumberGroup, "1 3 [1 2][1]|$1AND"},  // heads are not trimmed
        {Reader::NumberGroup, "1[1][0-200000]|$1AND"},
        {Reader::MustContain, "x[1 2][]|$1AND"},
        {Reader::Locked, "1-3[1][1 2][1]|$1AND"},
        {Reader::Locked, "[1][1 2][1]|$1AND"},
        {Reader::History, "1 2|3 x|1"},
        {Reader::History, "1 2|1  2"},
        // Heads that name no part kind of the tag.
        {Reader::Group22, "odd[1 2][0]|$1AND"},
        {Reader::Group23, "Odd[1 2][0]|$1AND"},
        {Reader::Group22, "Odd[1 2][0]|Sum[1][1]|High[1][1]|$1AND"},
        // Lines that lack a group, or carry text after their last group: refused instead of
        // taking groups from the next line or looping without end.
        {Reader::NumberGroup, "1 3[1 2]|5[3][1]|$1AND"},
        {Reader::MustContain, "1 3[1 2 3 4 ]|2[1 2 ][]|$1AND"},
        {Reader::Locked, "5[1 2][1 2 3 4 ]|$1AND"},
        {Reader::NumberGroup, "1 3[1 2][1] |$1AND"},
        {Reader::Group22, "Odd[1 2][1] |$1AND"},
        {Reader::MustContain, "1 3[1 2][] |$1AND"},
        {Reader::NumberGroup, "1 3[1 2][1]|5|$1AND"},
        {Reader::NumberGroup, "1[1][1]||$1AND"},
        {Reader::NumberGroup, "1[1 2|3[4][5]|$1AND"},
    };
    // EXPECT_THROW names Exception, so a reader that throws another type fails here just as one
    // that throws nothing does.
    for (const auto& [reader, memo] : cases) {
        SCOPED_TRACE(memo);
        EXPECT_THROW(Parse(reader, memo), Exception);
    }
}

// Lines count from 1 over the condition lines before the tail, and the group count is how many
// bracket groups the reader wants per line: 2 for number-group and must-contain lines, 3 for
// locked lines. In "1[1 2|3[4][5]" the line ends at the first bar, so its unclosed group is
// reported as missing group 1.
TEST(MemoParsers, RefusalsSayWhichLineAndWhatIsWrong) {
    struct Case {
        Reader reader;
        std::string memo;
        std::string message;
    };
    const Case cases[] = {
        {Reader::NumberGroup, "1[1][1]|1 3[1 2]|$1AND",
         "Line 2 of the condition, '1 3[1 2]', lacks group 2 of its 2 \"[...]\"."},
        {Reader::MustContain, "1 3[1 2 3 4 ]|$1AND",
         "Line 1 of the condition, '1 3[1 2 3 4 ]', lacks group 2 of its 2 \"[...]\"."},
        {Reader::Locked, "5|$1AND", "Line 1 of the condition, '5', lacks group 1 of its 3 \"[...]\"."},
        {Reader::NumberGroup, "1[1 2|3[4][5]|$1AND",
         "Line 1 of the condition, '1[1 2', lacks group 1 of its 2 \"[...]\"."},
        {Reader::Group22, "Odd[1 2][1] |$1AND",
         "Line 1 of the condition, 'Odd[1 2][1] ', holds text after its last group."},
        {Reader::Group22, "Odd[1][0]|Sum[1][1]|$1AND",
         "Line 2 of the condition, 'Sum[1][1]', names no part of this condition."},
        {Reader::Group22, "Odd[1 2 3 ][0-1]",
         "The condition lacks its tail \"|$\" with the mode and the logical condition."},
        {Reader::NumberGroup, "|$", "The condition's tail \"|$\" lacks its mode digit."},
        // Bad numbers keep the conversion text.
        {Reader::Group22, "Odd[a][0]|$1AND", "'a' is not a valid integer value"},
        {Reader::NumberGroup, "|$xAND", "'x' is not a valid integer value"},
        {Reader::NumberGroup, "1[1][0-200000]|$1AND",
         "The number list would hold more than 100000 values at '0-200000'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo);
        try {
            Parse(c.reader, c.memo);
            // Reached only if Parse returns; a throw of a type other than Exception is not caught
            // here and fails the test through gtest's own handler.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A memo can be typed in the text editor or loaded from a file: the refusal quotes a short,
// escaped start of the bad line, whatever the line holds.
TEST(MemoParsers, RefusalQuotesALongLineShortAndEscaped) {
    // Ten mebibytes of one character, far past any quote length, so quoting the line whole would
    // show in the size check below.
    const std::string junk(10 * 1024 * 1024, 'x');
    // The byte 0x01 sits right after the last group; it must come out as the four characters \x01
    // in the message, not as the raw control byte.
    const std::string line = "1[1][1]\x01" + junk;
    std::string message;
    try {
        Parse(Reader::NumberGroup, line + "|$1AND");
    } catch (const Exception& e) {
        message = e.what();
    }
    // ASSERT stops the test before the exact comparison, so a failure here does not print a
    // ten-mebibyte message twice.
    ASSERT_LT(message.size(), 200u) << "the line is quoted whole";
    // The quote keeps the first 60 bytes of the line, 7 of "1[1][1]", the escaped 0x01 and 52 of
    // the x's, then "..." and the line's full size in bytes, counted without the "|$1AND" tail.
    EXPECT_EQ(message, "Line 1 of the condition, '1[1][1]\\x01" + junk.substr(0, 52) + "... (" +
                           std::to_string(line.size()) + " bytes)', holds text after its last group.");
}

// Both outputs start non-empty: the number-list rule must leave {2, 3} rather than {9, 2, 3}, and
// an empty history memo must clear the earlier {7}.
TEST(MemoParsers, NumberListRuleReplacesTheMatchList) {
    std::vector<std::vector<int>> numbers, positions, values;
    std::vector<int> matchList = {9};
    ParseNumberGroupMemo("|$12 3", numbers, positions, values, matchList);
    EXPECT_EQ(matchList, (std::vector<int>{2, 3}));

    std::vector<int> historyPositions = {7};
    ParseHistoryMemo("", numbers, historyPositions);
    EXPECT_TRUE(historyPositions.empty());
}

// Gives the same results as the memo tails above after a non-zero mode digit; "1-2 4" expands the
// range into 1 and 2, and a trailing space is refused.
TEST(MemoParsers, LogicalConditionText) {
    EXPECT_EQ(MatchListFromLogicalCondition("AND"), std::vector<int>{MatchAll});
    EXPECT_EQ(MatchListFromLogicalCondition(""), std::vector<int>{MatchAll});
    EXPECT_EQ(MatchListFromLogicalCondition("OR"), std::vector<int>{MatchAny});
    EXPECT_EQ(MatchListFromLogicalCondition("1-2 4"), (std::vector<int>{1, 2, 4}));
    EXPECT_THROW(MatchListFromLogicalCondition("AND "), Exception);
}

}  // namespace
