/*
 * Checks the catalogue of filter conditions, where each kind is picked by an integer tag and
 * judged on a ticket line under a game context. MakeRecord builds a TFilters_Structure and picks a
 * memo parser by tag range. kCases and AllCases give rows where a condition holds and rows where
 * it fails. The main test runs every row through EvaluateFilter and IsHit with HoldRemove both
 * ways, then checks that each catalogued tag has both outcomes. Other tests check hit counts
 * summed by FilterDecider over tickets, the tag, type and series layout of the table, and a few
 * display names.
 */
#include "core/conditions/conditions.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"
#include "core/conditions/condition_memo.h"
#include "core/conditions/condition_primitives.h"
#include "core/filtering/filter_decider.h"

namespace {

// A record as the filter-record builder makes it: single conditions from their value and
// position texts, compound ones from their memo.
TFilters_Structure MakeRecord(int tag, const std::string& condition, const std::string& includePos) {
    // The tag ranges here match the type ranges that the table test expects: 22-24 give type 2,
    // 25-39 give type 3, and any other tag, including ones with no catalogue entry, gives type 1.
    TFilters_Structure r;
    r.ConditionTag = tag;
    // Part-kind memos such as "Odd[1 2 3 4 ][3]|High[1 2 3 4 ][0]|$1OR" fill the part keys,
    // positions and values, plus the match list taken from the text after "$".
    if (tag >= 22 && tag <= 24) {
        r.ConditionType = 2;
        ParseGroupMemo(tag, condition, r.PartKeys, r.PartPositions, r.PartValues, r.MatchList);
    } else if (tag >= 25 && tag <= 39) {
        // Within the compound range, tags 27, 28 and 38 each have their own memo grammar. Tag 38
        // fills Positions rather than PartPositions. Every other tag in 25-39 uses the
        // number-group parser.
        r.ConditionType = 3;
        if (tag == 27)
            ParseMustContainMemo(condition, r.PartNumbers, r.PartPositions, r.MatchList);
        else if (tag == 28)
            ParseLockedMemo(condition, r.PartKeys, r.PartNumbers, r.PartPositions, r.PartValues, r.MatchList);
        else if (tag == 38)
            ParseHistoryMemo(condition, r.PartNumbers, r.Positions);
        else
            ParseNumberGroupMemo(condition, r.PartNumbers, r.PartPositions, r.PartValues, r.MatchList);
    } else {
        // A single condition keeps the allowed values and the ticket positions it looks at as two
        // separate number lists.
        r.ConditionType = 1;
        r.Values = ParseNumberList(condition);
        r.Positions = ParseNumberList(includePos);
    }
    return r;
}

// Each context changes one thing from kGame4. kGame3 is for three-number tickets. kFrom7 lowers
// From, which moves the high bound for tag 3. kOtherDrawing changes only the previous drawing, so
// tag 21 flips. kMatch5 pairs a four-number ticket with a match of 5 for tag 44.
const ConditionContext kGame4{.from = 9, .match = 4, .lastDrawnNumbers = {1, 1, 2}};
const ConditionContext kGame3{.from = 9, .match = 3, .lastDrawnNumbers = {1, 1, 2}};
const ConditionContext kFrom7{.from = 7, .match = 4, .lastDrawnNumbers = {}};
const ConditionContext kOtherDrawing{.from = 9, .match = 4, .lastDrawnNumbers = {4, 5, 6}};
const ConditionContext kMatch5{.from = 9, .match = 5, .lastDrawnNumbers = {}};

// One row of the table. expected is true when the condition holds on the line, false when it
// fails, and nullopt for a tag with no catalogue entry.
struct CatalogueCase {
    int tag;
    std::string condition;  // allowed values, or the memo of a compound condition
    std::string includePos;
    std::vector<int> line;
    ConditionContext context;
    std::optional<bool> expected;
};

// Worked example for the first two rows: positions 1-4 of {0, 1, 2, 9} hold the odd numbers 1 and
// 9. So "2" holds for tag 1 and "3" fails. For tag 6 the sum 0+1+2+9 = 12 falls in "10-12". With
// positions "1 2 3" the sum is 3, so "12" fails.
const std::vector<CatalogueCase> kCases = {
    {1, "2", "1 2 3 4", {0, 1, 2, 9}, kGame4, true},
    {1, "3", "1 2 3 4", {0, 1, 2, 9}, kGame4, false},
    {2, "2", "1 2 3 4", {0, 1, 2, 9}, kGame4, true},
    {2, "0", "1 2 3 4", {0, 1, 2, 9}, kGame4, false},
    {3, "1", "1 2 3 4", {0, 1, 2, 9}, kGame4, true},
    {3, "2", "1 2", {4, 5}, kFrom7, true},  // the high bound follows From: 4 is high when From is 7
    {3, "2", "1 2", {4, 5}, kGame4, false},
    {4, "3", "1 2 3 4", {0, 1, 2, 9}, kGame4, true},
    {4, "4", "1 2 3 4", {0, 1, 2, 9}, kGame4, false},
    {5, "1", "1 2 3 4", {0, 1, 2, 9}, kGame4, true},
    {5, "0", "1 2 3 4", {0, 1, 2, 9}, kGame4, false},
    {6, "10-12", "1 2 3 4", {0, 1, 2, 9}, kGame4, true},
    {6, "12", "1 2 3", {0, 1, 2, 9}, kGame4, false},
    {7, "8", "1 2 3 4", {9, 9, 9, 8}, kGame4, true},
    {7, "3", "1 2 3", {1, 2, 4, 9}, kGame4, false},
    {7, "0", "7", {1, 2, 4, 9}, kGame4, true},  // nothing picked: the statistic is 0
    {8, "7", "1 2", {12, 5}, kGame4, true},
    {8, "17", "1 2", {12, 5}, kGame4, false},
    {9, "2", "1 2 3", {12, 2, 5}, kGame4, true},
    {9, "3", "1 2 3", {12, 2, 5}, kGame4, false},
    {10, "3", "3 2 1", {3, 2, 1}, kGame4, true},  // picked in the order of the positions
    {10, "3", "1 2 3", {3, 2, 1}, kGame4, false},
    {11, "2", "1 2 3 4", {1, 2, 2, 3}, kGame4, true},
    {11, "1", "1 2 3 4", {1, 2, 2, 3}, kGame4, false},
    {12, "3", "1 2 3 4", {1, 3, 5, 2}, kGame4, true},
    {12, "0", "1 2 3 4", {1, 3, 5, 2}, kGame4, false},
    {13, "4", "1 2 3 4", {2, 4, 6, 8}, kGame4, true},
    {13, "3", "1 2 3 4", {2, 4, 6, 8}, kGame4, false},
    {14, "1", "1 2 3", {3, 7, 1}, kGame4, true},
    {14, "3", "1 2 3", {3, 7, 1}, kGame4, false},
    {15, "7", "1 2 3", {3, 7, 1}, kGame4, true},
    {15, "1", "1 2 3", {3, 7, 1}, kGame4, false},
    {16, "6", "1 2 3", {3, 7, 1}, kGame4, true},
    {16, "2", "1 2 3", {3, 7, 1}, kGame4, false},  // not the last minus the first
    {17, "8", "1 3 2", {1, 5, 9}, kGame4, true},
    {17, "8", "1 2 3", {1, 5, 9}, kGame4, false},
    {18, "4", "1 2 3", {3, 7, 1}, kGame4, true},
    {18, "6", "1 2 3", {3, 7, 1}, kGame4, false},
    {19, "1", "1 2 3", {1, 9, 1}, kGame4, true},
    {19, "2", "1 2 3", {1, 9, 1}, kGame4, false},
    {20, "6", "1 2 3 4", {1, 3, 6, 10}, kGame4, true},
    {20, "2", "1 2 3 4", {1, 2, 3, 4}, kGame4, false},
    {21, "2", "1 2 3", {1, 3, 4}, kGame4, true},  // drawn 1 1 2: both 1s are on the ticket
    {21, "2", "1 2 3", {1, 3, 4}, kOtherDrawing, false},
    {22, "Odd[1 2 3 4 ][3]|High[1 2 3 4 ][0]|$1OR", "", {1, 2, 3, 5}, kGame4, true},
    {22, "Odd[1 2 3 4 ][3]|High[1 2 3 4 ][0]|$1AND", "", {1, 2, 3, 5}, kGame4, false},
    {23, "Number Sum[1 2 3 ][6]|Prime Sum[1 2 3 4 ][10]|$1AND", "", {1, 2, 3, 5}, kGame4, true},
    {23, "Number Sum[1 2 3 ][7]|Prime Sum[1 2 3 4 ][10]|$1AND", "", {1, 2, 3, 5}, kGame4, false},
    {24, "Successive[1 2 3 4 ][3]|$1AND", "", {1, 2, 3, 5}, kGame4, true},
    {24, "Successive 2[1 2 3 4 ][1]|$1AND", "", {1, 2, 3, 5}, kGame4, false},
    {25, "0-4[1 2 3 4 ][1-2]|$1AND", "", {3, 4, 9, 9}, kGame4, true},
    {25, "0-4[1 2 3 4 ][1-2]|$1AND", "", {1, 2, 3, 4}, kGame4, false},
    {26, "1 3 5[1 2 ][1-2]|0-4[3 4 ][0]|$11 3", "", {1, 6, 2, 8}, kGame4, true},
    {26, "1 3 5[1 2 ][1-2]|0-4[3 4 ][0]|$11 3", "", {1, 3, 7, 8}, kGame4, false},
    {27, "1 3[1 2 3 4 ][]|$1OR", "", {3, 1, 0, 0}, kGame4, true},
    {27, "1 3[1 2 3 4 ][]|$1OR", "", {1, 0, 0, 0}, kGame4, false},
    {28, "4[3 9][1 2 3 ][2]|$1AND", "", {3, 4, 9}, kGame3, true},
    {28, "4[3 9][1 2 3 ][1]|$1AND", "", {3, 4, 9}, kGame3, false},
    {37, "2 4 6 8[1 2 ][2]|$1AND", "", {2, 4, 1, 1}, kGame4, true},
    {37, "2 4 6 8[1 2 ][2]|$1AND", "", {1, 1, 2, 4}, kGame4, false},
    {38, "1 2 3 4|5 6 7 8|1 2 3 4", "", {5, 6, 7, 9}, kGame4, true},
    {38, "1 2 3 4|5 6 7 8|1 2 3 4", "", {5, 6, 7, 8}, kGame4, false},
    {38, "1 2 3|1 2 3 4", "", {1, 2, 3, 4}, kGame4, true},  // position 4 lies outside the drawing
    {39, "01 05[1 2 3 4 ][1-2]|03 07[1 2 3 4 ][0]|$1AND", "", {1, 2, 4, 6}, kGame4, true},
    {39, "01 05[1 2 3 4 ][1-2]|03 07[1 2 3 4 ][0]|$1AND", "", {1, 3, 4, 6}, kGame4, false},
    {41, "1", "2", {1, 2, 3}, kGame3, true},  // positions play no part in a place
    {41, "2", "2", {1, 2, 3, 4}, kGame4, false},
    {42, "2", "1", {1, 2, 3, 4}, kGame4, true},
    {42, "2", "2", {1, 2, 3}, kGame3, false},  // hundreds of a 3-number ticket: its first number
    {43, "3", "", {1, 2, 3, 4}, kGame4, true},
    {43, "3", "", {1, 2, 3}, kGame3, false},
    {44, "3", "", {1, 2, 3}, kGame3, true},
    {44, "4", "", {1, 2, 3, 4}, kMatch5, false},
    {45, "2", "1 2 3", {1, 1, 2, 3}, kGame4, true},  // distinct among the picked numbers only
    {45, "2", "1 2 3 4", {1, 1, 2, 3}, kGame4, false},
    {56, "1", "1 2 3", {9, 9, 1}, kGame4, true},
    {56, "19", "1 2 3", {9, 9, 1}, kGame4, false},
    // Codes without an entry give no result and never hit.
    {40, "1", "1", {1, 2, 3, 4}, kGame4, std::nullopt},
    {0, "1", "1", {1, 2, 3, 4}, kGame4, std::nullopt},
    {57, "1", "1", {1, 2, 3, 4}, kGame4, std::nullopt},
    {100, "1", "1", {1, 2, 3, 4}, kGame4, std::nullopt},
    {-1, "1", "1", {1, 2, 3, 4}, kGame4, std::nullopt},
};

// The kinds that differ only in their divisor or digit get their cases from it.
std::vector<CatalogueCase> AllCases() {
    // Starts from the hand-written rows and adds two generated rows for each of tags 29-36 and
    // 46-55. These tags have no rows in kCases.
    std::vector<CatalogueCase> cases = kCases;
    // The tag is the divisor plus 26, so divisors 3 to 10 give tags 29 to 36.
    for (int divisor = 3; divisor <= 10; ++divisor) {
        std::string multiples;
        // Lists the digits 0-9 that the divisor divides. Divisor 3 gives "0 3 6 9", and divisor 10
        // gives only "0".
        for (int n = 0; n <= 9; n += divisor) multiples += (multiples.empty() ? "" : " ") + std::to_string(n);
        const int tag = divisor + 26;
        const std::string memo = multiples + "[1 2 3 4 ][1]|$1AND";
        // The held line needs exactly one multiple. For divisor 10 the only multiple among the
        // digits is 0, so 0 leads that line. Every other divisor leads with itself.
        const int multiple = divisor == 10 ? 0 : divisor;
        // {m, 1, 1, 1} has one multiple at positions 1-4, so "[1]" holds. {1, 1, 1, 1} has none,
        // because 1 is not a multiple of any divisor from 3 to 10.
        cases.push_back({tag, memo, "", {multiple, 1, 1, 1}, kGame4, true});
        cases.push_back({tag, memo, "", {1, 1, 1, 1}, kGame4, false});
    }
    // Tags 46-55 count one digit each, from digit 0 at tag 46 to digit 9 at tag 55. The table test
    // confirms that tag 50 is digit 4.
    for (int digit = 0; digit <= 9; ++digit) {
        // The wrap to 0 keeps the other digit different from the counted one even for digit 9.
        const int other = (digit + 1) % 10;
        // The digit appears twice across positions 1-4, so "2" holds. Looking only at positions 1
        // 2 it appears once, so the same value fails.
        cases.push_back({46 + digit, "2", "1 2 3 4", {digit, other, digit, other}, kGame4, true});
        cases.push_back({46 + digit, "2", "1 2", {digit, other, digit, other}, kGame4, false});
    }
    return cases;
}

// Every row runs with HoldRemove true and false. The result must not depend on HoldRemove, but the
// hit must.
TEST(Catalogue, EveryTagHitsAndMissesByHoldRemove) {
    const std::vector<CatalogueCase> cases = AllCases();
    for (const auto& c : cases) {
        for (const bool holdRemove : {true, false}) {
            SCOPED_TRACE("tag " + std::to_string(c.tag) + " \"" + c.condition + "\" pos \"" + c.includePos +
                         "\" line " + testing::PrintToString(c.line) + " HoldRemove " +
                         std::to_string(holdRemove));
            auto record = MakeRecord(c.tag, c.condition, c.includePos);
            record.HoldRemove = holdRemove;
            // A tag with no entry gives no result. ASSERT stops this row before IsHit is checked
            // against a wrong value.
            const auto result = EvaluateFilter(record, c.line, c.context);
            ASSERT_EQ(result, c.expected);
            // A hit is a result equal to HoldRemove. So a held row hits only when HoldRemove is
            // true, a failed row only when it is false, and a missing result never hits.
            EXPECT_EQ(IsHit(result, record.HoldRemove), c.expected.has_value() && *c.expected == holdRemove);
        }
    }

    // The table itself must show every code with an entry both holding and failing.
    std::map<int, std::pair<bool, bool>> seen;  // tag -> (held, failed)
    // Records, for each tag, whether some row held and whether some row failed. Rows with no
    // result are ignored.
    for (const auto& c : cases)
        if (c.expected) (*c.expected ? seen[c.tag].first : seen[c.tag].second) = true;
    // Only tags from 1 to 56 that have an entry are checked, so tag 40 and tags outside the range
    // are skipped.
    for (int tag = 1; tag <= 56; ++tag) {
        if (!HasCatalogueEntry(tag)) continue;
        EXPECT_TRUE(seen[tag].first && seen[tag].second) << "tag " << tag;
    }
}

// HoldRemove is false, so a ticket counts as a hit when "exactly one odd" fails.
TEST(Catalogue, HitsAccumulateOverTickets) {
    auto record = MakeRecord(1, "1", "1 2 3 4");  // exactly one odd number
    record.HoldRemove = false;
    FilterDecider run({record}, {MatchAny}, kGame4);
    // Odd counts: {1,2,4,6} has one, so it holds and is not a hit. {1,3,4,6} has two, {2,2,4,6}
    // has none and {1,1,1,1} has four, so those three are hits.
    const std::vector<std::vector<int>> tickets = {{1, 2, 4, 6}, {1, 3, 4, 6}, {2, 2, 4, 6}, {1, 1, 1, 1}};
    for (const auto& line : tickets) run.Decide(line);
    EXPECT_EQ(run.RecordsWithHitCounts().at(0).HitCount, 3);  // every ticket on which the condition fails
}

// Scans past both ends of the tag range so that lookups for -1, 0, 57 and above must also agree
// with HasCatalogueEntry.
TEST(Catalogue, TableHoldsEachCodeWithItsRowKindAndSeries) {
    std::vector<int> tags;
    for (int tag = -1; tag <= 103; ++tag) {
        SCOPED_TRACE(tag);
        const ConditionKind* found = FindConditionKind(tag);
        EXPECT_EQ(found != nullptr, HasCatalogueEntry(tag));
        if (!found) continue;
        const ConditionKind& kind = *found;
        tags.push_back(kind.tag);
        EXPECT_EQ(kind.tag, tag);
        EXPECT_FALSE(kind.name.empty());
        // The same tag ranges that MakeRecord uses to choose its record type.
        const ConditionType expectedType = kind.tag >= 22 && kind.tag <= 24   ? ConditionType::PartKinds
                                           : kind.tag >= 25 && kind.tag <= 39 ? ConditionType::Compound
                                                                              : ConditionType::Single;
        EXPECT_EQ(kind.type, expectedType);
        // Single kinds are decided by their statistic (or place), compound ones by their evaluator.
        if (kind.type == ConditionType::Single)
            EXPECT_TRUE(kind.statistic || kind.reach == Reach::Place);
        else
            EXPECT_NE(kind.evaluate, nullptr);
        // Of all the kinds, only tags 27, 28, 38 and 39 may lack a series form.
        const bool withoutSeries = kind.tag == 27 || kind.tag == 28 || kind.tag == 38 || kind.tag == 39;
        EXPECT_EQ(kind.series == SeriesForm::None, withoutSeries);
    }
    // Tags must come back in rising order, from 1 to 56 with only 40 missing. This also pins the
    // number of entries at 55.
    std::vector<int> expected;
    for (int tag = 1; tag <= 56; ++tag)
        if (tag != 40) expected.push_back(tag);
    EXPECT_EQ(tags, expected);
    EXPECT_EQ(FindConditionKind(50)->digit, 4);
}

TEST(Catalogue, DisplayNames) {
    EXPECT_EQ(FindConditionKind(1)->name, "Odd");
    EXPECT_EQ(FindConditionKind(29)->name, "Divided by 3");
    EXPECT_EQ(FindConditionKind(41)->name, "Position 1 Number");
    EXPECT_EQ(FindConditionKind(56)->name, "Root Sum");
}

}  // namespace
