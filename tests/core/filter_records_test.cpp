/*
 * Checks BuildCheckedFilters, which turns ticked filter-table rows into filter records: how each
 * row type fills the record's lists from its condition, memo and position texts, how the first bad
 * row is refused with a message naming its caption, and which conversion errors come out as plain
 * Exceptions.
 */
#include "core/filtering/filter_records.h"

#include <gtest/gtest.h>

#include "core/conditions/condition_primitives.h"

namespace {

// Every row is built ticked, and HoldRemove defaults to "1", so each case spells out only the
// fields it is about.
FilterRow Row(std::string type, std::string tag, std::string caption, std::string condition,
              std::string memo = "", std::string includePos = "", std::string holdRemove = "1") {
    FilterRow row;
    row.Checked = "1";
    row.Condition_Type = std::move(type);
    row.Condition_Tag = std::move(tag);
    row.Condition_Caption = std::move(caption);
    row.Condition = std::move(condition);
    row.Condition_Memo = std::move(memo);
    row.IncludePos = std::move(includePos);
    row.HoldRemove = std::move(holdRemove);
    return row;
}

TEST(BuildCheckedFilters, FillsEachKindFromItsFields) {
    // Seven rows give five records: the last two, typed " 1" and "01", yield none, so a type text
    // with a space or a leading zero is not taken as type 1.
    const auto records = BuildCheckedFilters({
        Row("1", "6", "Sum", "1-3 5", "", "1 2 3", "1"),
        Row("2", "22", "Adv Number Count", "x", "Odd[1 2 3 ][0-1]|$1OR", "", "0"),
        Row("3", "33", "Divided by 7", "x", "0-4[1 2 3 ][2]|$12 3", "", "1 "),
        Row("3", "38", "Delete History Drawings", "x", "1 2 3 4|5 6 7 8|1 2 3 4"),
        Row("3", "25", "range filter", "x", "not parsed at all"),
        Row(" 1", "1", "Odd", "1"),
        Row("01", "1", "Odd", "1"),
    });
    ASSERT_EQ(records.size(), 5u);

    // "1-3 5" expands its range to 1, 2, 3 and 5, and the position text "1 2 3" becomes the
    // positions.
    EXPECT_EQ(records[0].Values, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(records[0].Positions, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(records[0].HoldRemove);
    EXPECT_EQ(records[0].ConditionTag, 6);
    EXPECT_EQ(records[0].ConditionType, 1);
    EXPECT_EQ(records[0].Caption, "Sum");

    // The group memo gives one part key, and its OR tail gives the match list MatchAny; a group
    // row leaves Values empty.
    EXPECT_EQ(records[1].PartKeys, std::vector<int>{1});
    EXPECT_EQ(records[1].MatchList, std::vector<int>{MatchAny});
    EXPECT_FALSE(records[1].HoldRemove);
    EXPECT_TRUE(records[1].Values.empty());

    // The memo's head "0-4" expands to one part of five numbers, and "2 3" after "|$1" becomes the
    // match counts.
    EXPECT_EQ(records[2].PartNumbers, (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}}));
    EXPECT_EQ(records[2].MatchList, (std::vector<int>{2, 3}));
    EXPECT_FALSE(records[2].HoldRemove) << "only the exact text \"1\" holds";

    // The tag 38 memo splits at "|": the first two groups become part numbers and the last becomes
    // the positions.
    EXPECT_EQ(records[3].PartNumbers, (std::vector<std::vector<int>>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(records[3].Positions, (std::vector<int>{1, 2, 3, 4}));

    EXPECT_TRUE(records[4].PartNumbers.empty()) << "a caption no parser knows leaves the lists empty";
    EXPECT_EQ(records[4].ConditionTag, 25);
}

TEST(BuildCheckedFilters, RefusesTheFirstBadRowByName) {
    struct Case {
        const char* name;
        FilterRow row;
        std::string message;
    };
    // Messages differ only in the caption and in which of these two endings follows it, and what()
    // is compared whole.
    const std::string empty = "] condition is empty!";
    const std::string malformed = "] condition formate error!";
    const Case cases[] = {
        {"single without condition", Row("1", "1", "Odd", "", "", "1 2"), "Filter Name: [Odd" + empty},
        {"group with memo but no condition", Row("2", "22", "Adv", "", "Odd[1][1]|$1AND"),
         "Filter Name: [Adv" + empty},
        {"compound without condition", Row("3", "27", "Must", "", "1[1][]|$1OR"),
         "Filter Name: [Must" + empty},
        {"single with bad values", Row("1", "1", "Odd", "1,2", "", "1"), "Filter Name: [Odd" + malformed},
        {"group with a tag that is no number", Row("2", "x", "Adv", "x", "Odd[1][1]|$1AND"),
         "Filter Name: [Adv" + malformed},
        {"group memo without tail", Row("2", "22", "Adv", "x", "Odd[1][1]"), "Filter Name: [Adv" + malformed},
        {"locked memo with a range as lock", Row("3", "28", "Locked Numbers", "x", "1-2[1][1][1]|$1AND"),
         "Filter Name: [Locked Numbers" + malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good row before and a bad one after: only the case's row is named.
        const std::vector<FilterRow> rows{Row("1", "1", "Good", "1", "", "1"), c.row,
                                          Row("1", "1", "Later", "")};
        try {
            BuildCheckedFilters(rows);
            ADD_FAILURE() << "not refused";
        } catch (const FilterRowRefused& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// A tag that is no number, positions written with a comma and a range memo with a bad tag must all
// fail, but not as a FilterRowRefused.
TEST(BuildCheckedFilters, ConversionErrorsOutsideTheChecksAreNoRefusal) {
    for (const FilterRow& row : {Row("1", "abc", "Odd", "1", "", "1"), Row("1", "1", "Odd", "1", "", "1,2"),
                                 Row("3", "abc", "Range Filter", "x", "1[1][1]|$1AND")}) {
        SCOPED_TRACE(row.Condition_Tag + " / " + row.IncludePos);
        try {
            BuildCheckedFilters({row});
            ADD_FAILURE() << "no error";
        } catch (const FilterRowRefused&) {
            ADD_FAILURE() << "reported as the filter's format error";
        } catch (const Exception&) {
        }
    }
}

TEST(BuildCheckedFilters, NoRowsGiveNoRecords) { EXPECT_TRUE(BuildCheckedFilters({}).empty()); }

}  // namespace
