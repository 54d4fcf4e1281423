/*
 * Checks the helpers behind the condition editors: which editor a filter row opens for its type,
 * tag and game size, the item lists and captions the pickers show, how ticked items become number
 * or position lists, and how CheckEditedRow judges a row an editor is about to store. A stored row
 * is refused when the run could not read one of its lines, or when a condition names values yet
 * allows none; the error text then names the offending line or condition. The rest covers the
 * number panel texts, random draws from the free numbers and where the place assistant opens.
 */
#include "core/filter_editing/condition_editors.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/common/exception.h"
#include "core/filter_editing/condition_text.h"
#include "core/filtering/filter_records.h"

namespace {

// The caption also serves as the name, and the error messages below quote Condition_Caption.
FilterRow Row(const std::string& type, const std::string& tag, const std::string& caption = "Odd") {
    FilterRow row;
    row.ID = "1";
    row.Condition_Type = type;
    row.Condition_Tag = tag;
    row.Condition_Caption = caption;
    row.Condition_Name = caption;
    return row;
}

// A row of an advanced editor as OK stores it.
FilterRow AdvancedRow(const std::string& type, const std::string& tag, const std::string& caption,
                      const std::string& memo) {
    FilterRow row = Row(type, tag, caption);
    // Advanced rows keep the fixed text "......" in Condition and hold their actual lines in
    // Condition_Memo.
    row.Condition = "......";
    row.Condition_Memo = memo;
    row.IncludePos = "1 2 3";
    return row;
}

TEST(ConditionEditorsTest, RowOpensTheEditorOfItsKind) {
    struct Case {
        const char* name;
        FilterRow row;
        int match;
        EditorChoice expected;
    };
    // Match is the game's digit count: tag 41 opens the base editor in a four-digit game but
    // nothing in a three-digit one. Tags are matched as exact text, so " 28" opens nothing.
    const std::vector<Case> cases{
        {"Base", Row("1", "6", "Number Sum"), 4, {ConditionEditor::Base, "Base Filters: Number Sum"}},
        {"ThousandsIn4Digits",
         Row("1", "41", "Position 1 Number"),
         4,
         {ConditionEditor::Base, "Base Filters: Position 1 Number"}},
        {"ThousandsIn3DigitsOpensNothing", Row("1", "41"), 3, {}},
        {"HundredsIn3Digits", Row("1", "42", "P"), 3, {ConditionEditor::Base, "Base Filters: P"}},
        {"AdvCount", Row("2", "22"), 3, {ConditionEditor::Group, "Adv Number Count"}},
        {"MustContain", Row("3", "27"), 4, {ConditionEditor::Group, "Must Contain the Numbers"}},
        {"Locked", Row("3", "28"), 4, {ConditionEditor::LockDivisor, "Locked Numbers"}},
        {"DividedBy3", Row("3", "29"), 4, {ConditionEditor::LockDivisor, "Divided by 3"}},
        {"DividedBy10", Row("3", "36"), 4, {ConditionEditor::LockDivisor, "Divided by 10"}},
        {"Multiple", Row("3", "37"), 4, {ConditionEditor::LockDivisor, "Multiple Filter"}},
        {"History", Row("3", "38"), 4, {ConditionEditor::Drawings, "Delete History Drawings"}},
        {"HotCold", Row("3", "39"), 4, {ConditionEditor::Drawings, "Hot-Cold Filter"}},
        {"Tag40OpensNothing", Row("2", "40"), 4, {}},
        {"Tag21AdvancedOpensNothing", Row("3", "21"), 4, {}},
        {"PaddedTagOpensNothing", Row("3", " 28"), 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseConditionEditor(c.row, c.match), c.expected);
    }
    // A tag that is not a number throws instead of returning the empty choice.
    EXPECT_THROW(ChooseConditionEditor(Row("1", "x"), 4), Exception);
}

TEST(ConditionEditorsTest, ListsOfferTheKindsItems) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(OfferedPartKindNames(22, 3), (Items{"Odd", "Even", "High", "Low", "Prime"}));
    EXPECT_EQ(OfferedPartKindNames(23, 4).back(), "Prime Sum");
    // Tag 24 offers six kinds in a three-digit game, and in a four-digit game its list ends with
    // "Successive 4", so the kinds offered depend on the match.
    EXPECT_EQ(OfferedPartKindNames(24, 3).size(), 6u);
    EXPECT_EQ(OfferedPartKindNames(24, 4).back(), "Successive 4");
    EXPECT_EQ(RangeBoundItems(9), (Items{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(ResidueItems(29), (Items{"0", "1", "2"}));
    EXPECT_EQ(ResidueCaption(29), "Select Divided by 3: ");
    EXPECT_EQ(ResidueItems(36).size(), 10u);
    EXPECT_EQ(ResidueCaption(36), "Select Divided by 10: ");
    // Tag 37 offers divisors from largest to smallest, and tag 28 has no residue picker at all.
    EXPECT_EQ(ResidueItems(37), (Items{"7", "5", "3", "2", "1"}));
    EXPECT_EQ(ResidueCaption(37), "Select multiple: ");
    EXPECT_TRUE(ResidueItems(28).empty());
    // Ranges are grouped by upper bound, largest first, and each group lists every smaller lower
    // bound: for 3 that is 0-3 1-3 2-3, then 0-2 1-2, then 0-1.
    EXPECT_EQ(ConditionRangeGroups(3), (std::vector<Items>{{"0-3", "1-3", "2-3"}, {"0-2", "1-2"}, {"0-1"}}));
    EXPECT_EQ(ConditionRangeGroups(4).front(), (Items{"0-4", "1-4", "2-4", "3-4"}));
}

TEST(ConditionEditorsTest, ResiduePickerPicksTheNumbersOfItsItems) {
    using Items = std::vector<std::string>;
    struct Case {
        const char* name;
        int tag;
        Items ticked;
        const char* numbers;
    };
    // Numbers run from 0 to the largest (9), ascending. For tag 37 each number belongs to the
    // first divisor in 7 5 3 2 1 that divides it: 0 goes to 7 and 6 goes to 3, so 2 picks only 2 4
    // 8, and 1 picks only what no other divisor took.
    const std::vector<Case> cases{
        {"By3Zero", 29, {"0"}, "0 3 6 9"},
        {"By3ZeroAndTwo", 29, {"0", "2"}, "0 2 3 5 6 8 9"},
        {"By3None", 29, {}, ""},
        {"By4One", 30, {"1"}, "1 5 9"},
        {"By10Nine", 36, {"9"}, "9"},
        {"By10ZeroAndFive", 36, {"5", "0"}, "0 5"},
        {"MultipleOfSevenHoldsZero", 37, {"7"}, "0 7"},
        {"MultipleOfTwoAfterTheOthers", 37, {"2"}, "2 4 8"},
        {"MultipleOfThree", 37, {"3"}, "3 6 9"},
        {"MultipleRest", 37, {"1"}, "1"},
        {"MultipleAll", 37, {"7", "5", "3", "2", "1"}, "0 1 2 3 4 5 6 7 8 9"},
        {"NoPicker", 28, {"1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResidueNumbersText(c.tag, c.ticked, 9), c.numbers);
    }
}

TEST(ConditionEditorsTest, IncludePosTicksItsItems) {
    using Ticks = std::vector<bool>;
    // A blank text ticks the first match items. Listed positions of 0 or past the items are
    // ignored, ranges such as 2-3 expand, and a doubled blank throws. TickedPositions turns ticks
    // back into 1-based positions.
    EXPECT_EQ(TickedPositionItems(" ", 5, 4), (Ticks{true, true, true, true, false}));
    EXPECT_EQ(TickedPositionItems("1 9", 5, 4), (Ticks{true, false, false, false, false}));
    EXPECT_EQ(TickedPositionItems("0 2-3 7", 3, 3), (Ticks{false, true, true}));
    EXPECT_THROW(TickedPositionItems("1  2", 4, 4), Exception);
    EXPECT_EQ(TickedPositions({true, false, true}), (std::vector<int>{1, 3}));
}

// Whatever an editor stores, the filtering run must read.
TEST(ConditionEditorsTest, StoredRowIsOneTheRunAccepts) {
    struct Case {
        const char* name;
        FilterRow row;
        bool accepted;
    };
    // Base rows carry their values in Condition and their positions in IncludePos, with no memo.
    auto base = [](const std::string& condition, const std::string& positions) {
        FilterRow row = Row("1", "1");
        row.Condition = condition;
        row.IncludePos = positions;
        return row;
    };
    const auto advanced = AdvancedRow;
    const std::vector<int> k123{1, 2, 3};
    // For tag 26 a ticked logical condition is read as a value list, so "&&" is refused there,
    // while tag 22 accepts a ticked "OR". An empty base condition is accepted.
    const std::vector<Case> cases{
        {"BaseList", base("1-2 5", "1 2 3"), true},
        {"BaseEmptyClears", base("", ""), true},
        {"BaseText", base("a", "1 2 3"), false},
        {"GroupEmptyList", advanced("2", "22", "Adv Number Count", BuildConditionMemo({{}, false, "AND"})),
         true},
        {"GroupLine",
         advanced("2", "22", "Adv Number Count",
                  BuildConditionMemo({{PartKindLine("Odd", k123, "0-1")}, true, "OR"})),
         true},
        {"GroupTypedBadLine", advanced("2", "22", "Adv Number Count", "Odd[1 2 3 ][x]|$0AND"), false},
        {"LogicalConditionNoList",
         advanced("3", "26", "Number Groups Filter",
                  BuildConditionMemo({{NumberListLine("1 3", k123, "1")}, true, "&&"})),
         false},
        {"Locked",
         advanced("3", "28", "Locked Numbers",
                  BuildConditionMemo({{LockedLine("01", "3 5", k123, "1-2")}, false, "AND"})),
         true},
        {"History", advanced("3", "38", "Delete History Drawings", BuildHistoryMemo({"1 2 3"}, k123)), true},
        {"HotCold",
         advanced("3", "39", "Hot-Cold Filter", BuildHotColdMemo({"06 01", "0-1", "04 07", "1"}, k123)),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted)
            EXPECT_NO_THROW(CheckEditedRow(c.row));
        else
            EXPECT_THROW(CheckEditedRow(c.row), Exception);
    }
}

// A format error names the first line the run cannot read; a fault outside the lines names none.
TEST(ConditionEditorsTest, FormatErrorNamesTheLineTheRunCannotRead) {
    // Each message quotes the first unreadable line as stored: the second line's [x,y;], the
    // unknown head "Big" and the eleven-digit range bound. A fault in the logical condition tail
    // quotes no line.
    const auto row = AdvancedRow;
    const struct {
        const char* name;
        FilterRow row;
        std::string message;
    } cases[] = {
        {"GroupSecondLine", row("2", "22", "Adv Number Count", "Odd[1 ][0]|Even[1 2 ][x,y;]|Odd[2 ][-2]|$0AND"),
         "Filter Name: [Adv Number Count] condition formate error! Line: 'Even[1 2 ][x,y;]'"},
        {"GroupUnknownHead", row("2", "22", "Adv Number Count", "Odd[1 ][0]|Big[1 ][1]|$0AND"),
         "Filter Name: [Adv Number Count] condition formate error! Line: 'Big[1 ][1]'"},
        {"NumberGroupsHugeRange", row("3", "26", "Number Groups Filter", "1 3[1 ][1-99999999999]|$0AND"),
         "Filter Name: [Number Groups Filter] condition formate error! Line: '1 3[1 ][1-99999999999]'"},
        {"LogicalConditionNamesNoLine",
         row("3", "26", "Number Groups Filter", "1 3[1 ][1]|$1&&"),
         "Filter Name: [Number Groups Filter] condition formate error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CheckEditedRow(c.row);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    const FilterRow group = row("2", "22", "Adv Number Count", "");
    // LineFormatError checks one line on its own and returns no message when the run can read it.
    // A negative count such as -2 is unreadable.
    EXPECT_EQ(LineFormatError(group, "Odd[1 2 ][0-1]"), std::nullopt);
    EXPECT_EQ(LineFormatError(group, "Odd[1 2 ][-2]"),
              "Filter Name: [Adv Number Count] condition formate error! Line: 'Odd[1 2 ][-2]'");
    // A line typed in the text editor or loaded from a file is quoted short and escaped.
    const std::string longLine = "Odd[1 2 ][\x01" + std::string(1000, '1') + "]";
    // The line is 10 + 1 + 1000 + 1 = 1012 bytes. The quote keeps the head, the control byte
    // written as \x01 and 49 ones, then gives the total length.
    EXPECT_EQ(LineFormatError(group, longLine),
              "Filter Name: [Adv Number Count] condition formate error! Line: 'Odd[1 2 ][\\x01" +
                  std::string(49, '1') + "... (1012 bytes)'");
}

// A condition that names values but allows none would make a run remove every ticket: the editors
// refuse it and name it, while the run still reads a stored row that holds one.
TEST(ConditionEditorsTest, ConditionThatAllowsNoValueIsNamed) {
    // Rows here carry both a Condition and a memo: base rows are judged on Condition and advanced
    // rows on their memo lines.
    auto row = [](const std::string& type, const std::string& tag, const std::string& caption,
                  const std::string& condition, const std::string& memo) {
        FilterRow r = Row(type, tag, caption);
        r.Condition = condition;
        r.Condition_Memo = memo;
        r.IncludePos = "1 2 3";
        return r;
    };
    const std::vector<int> k12{1, 2};
    // A reversed range or "null" allows no value. A reversed range beside a valid value, the
    // single-value range 1-1 and an empty condition do not. Must-contain and history conditions
    // have no value lists, so they never name one, and a logical condition only counts when
    // ticked.
    const struct {
        const char* name;
        FilterRow row;
        std::optional<std::string> named;
    } cases[] = {
        {"BaseReversedRange", row("1", "6", "Number Sum", "3-1", ""), "3-1"},
        {"BaseNull", row("1", "6", "Number Sum", "null", ""), "null"},
        {"BaseRangeBesideAValue", row("1", "6", "Number Sum", "3-1 5", ""), std::nullopt},
        {"BaseOneValue", row("1", "6", "Number Sum", "1-1", ""), std::nullopt},
        {"BaseCleared", row("1", "6", "Number Sum", "", ""), std::nullopt},
        {"GroupLineValues",
         row("2", "22", "Adv Number Count", "......",
             BuildConditionMemo(
                 {{PartKindLine("Odd", k12, "0-1"), PartKindLine("High", k12, "2-0")}, false, "AND"})),
         "2-0"},
        {"LockedCounts",
         row("3", "28", "Locked Numbers", "......",
             BuildConditionMemo({{LockedLine("01", "3 5", k12, "2-1")}, false, "AND"})),
         "2-1"},
        {"LogicalConditionTicked",
         row("3", "26", "Number Groups Filter", "......",
             BuildConditionMemo({{NumberListLine("1 3", k12, "1")}, true, "3-2"})),
         "3-2"},
        {"LogicalConditionNotTicked",
         row("3", "26", "Number Groups Filter", "......",
             BuildConditionMemo({{NumberListLine("1 3", k12, "1")}, false, "3-2"})),
         std::nullopt},
        {"HotColdCold",
         row("3", "39", "Hot-Cold Filter", "......", BuildHotColdMemo({"06 01", "0-1", "04 07", "2-1"}, k12)),
         "2-1"},
        {"MustContainHasNoValues",
         row("3", "27", "Must Contain the Numbers", "......", "2 5[1 2 ][3-1]|$0AND"), std::nullopt},
        {"HistoryHasNoValues",
         row("3", "38", "Delete History Drawings", "......", BuildHistoryMemo({"3-1"}, k12)), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Named rows must be refused with the condition's exact text quoted, yet they still load
        // through BuildCheckedFilters.
        EXPECT_EQ(ConditionAllowingNoValue(c.row), c.named);
        if (c.named) {
            try {
                CheckEditedRow(c.row);
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(std::string(e.what()), "Filter Name: [" + c.row.Condition_Caption +
                                                     "] condition '" + *c.named + "' allows no value!");
            }
            EXPECT_NO_THROW(BuildCheckedFilters({c.row})) << "a stored row still loads";
        }
    }
    // The overload over lines and a tag returns the condition as written, blanks included.
    EXPECT_EQ(ConditionAllowingNoValue({"Odd[1 ][0]", "Even[1 ][ 2-1 ]"}, 22), " 2-1 ");
    EXPECT_EQ(ConditionAllowingNoValue({"1 2 3", ""}, 38), std::nullopt);
    // With an empty caption the message drops the filter-name prefix.
    EXPECT_EQ(AllowsNoValueMessage("", "3-1"), "The condition '3-1' allows no value!");
}

TEST(ConditionEditorsTest, NumberPanelTexts) {
    // SelectionText ends every number with a blank. InputSelectionText pads each number to two
    // digits, keeps order and repeats, joins with single blanks, and drops numbers above the
    // largest, here 12 above 9.
    EXPECT_EQ(SelectionText({0, 3, 5}), "0 3 5 ");
    EXPECT_EQ(SelectionText({}), "");
    EXPECT_EQ(InputSelectionText({9, 1, 2, 3}, 9), "09 01 02 03");
    EXPECT_EQ(InputSelectionText({2, 2, 12}, 9), "02 02");
}

TEST(ConditionEditorsTest, RandomDrawEndsWithWhatIsFree) {
    // A fixed seed makes the draws repeatable. Draws hold distinct numbers and are capped at the
    // pool size (5 asked from {4, 6} gives 2). They are empty for zero or negative counts.
    std::mt19937 rng(7);
    const std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto three = DrawFreeNumbers(3, digits, rng);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    const auto all = DrawFreeNumbers(10, digits, rng);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 10u);
    EXPECT_EQ(DrawFreeNumbers(5, {4, 6}, rng).size(), 2u);
    EXPECT_TRUE(DrawFreeNumbers(0, digits, rng).empty());
    EXPECT_TRUE(DrawFreeNumbers(-2, digits, rng).empty());
}

}  // namespace

namespace {
TEST(ConditionEditorsTest, PlaceConditionsOpenTheAssistantAtTheirPositionOfTheGame) {
    // Tags 41 to 44 open kinds 100 to 103 in a four-digit game. In a three-digit game each tag
    // moves one place down, so 43 and 44 both land on 103 Units.
    const struct {
        int tag;
        int match;
        AssistantPlace place;
    } cases[] = {
        {41, 4, {100, " - Thousand"}}, {42, 4, {101, " - Hundred"}}, {43, 4, {102, " - Ten"}},
        {44, 4, {103, " - Units"}},    {41, 3, {101, " - Hundred"}}, {42, 3, {102, " - Ten"}},
        {43, 3, {103, " - Units"}},    {44, 3, {103, " - Units"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceAssistantKind(c.tag, c.match), c.place) << c.tag << " in a game of " << c.match;
}
}  // namespace
