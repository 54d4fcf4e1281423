#include "core/common/text_routines.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "core/common/exception.h"

namespace {

struct ParseCase {
    const char* text;
    std::vector<int> expected;
};

class ParseNumberListOk : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberListOk, GivesValuesInTextOrder) {
    EXPECT_EQ(ParseNumberList(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberListOk,
                         ::testing::Values(ParseCase{"", {}}, ParseCase{"null", {}}, ParseCase{"7", {7}},
                                           ParseCase{"007", {7}},
                                           ParseCase{"0-9", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           ParseCase{"5-3", {}}, ParseCase{"3-3", {3}},
                                           ParseCase{"1 3-5 3", {1, 3, 4, 5, 3}},
                                           ParseCase{"1-2 5 7", {1, 2, 5, 7}}),
                         [](const auto& param) { return CaseName(param.index, param.param.text); });

class ParseNumberListFails : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseNumberListFails, ThrowsConversionError) { EXPECT_THROW(ParseNumberList(GetParam()), Exception); }

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberListFails,
                         ::testing::Values("NULL", "1 2 ", " 1 2", "1  2", "1-2-3", "-3", "3-", "a", "1,2",
                                           "1\t2", "99999999999", "0-100000"),
                         [](const auto& param) { return CaseName(param.index, param.param); });

TEST(ParseNumberList, ErrorNamesTheBadPiece) {
    try {
        ParseNumberList("1 x 3");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(TextRoutines, RemoveSpacesAndTrim) {
    EXPECT_EQ(RemoveSpaces("  1 2  3 "), "123");
    EXPECT_EQ(RemoveSpaces(""), "");
    EXPECT_EQ(Trim(" \t1 2\r\n"), "1 2");
    EXPECT_EQ(StrToIntDef("12x", -1), -1);
    EXPECT_EQ(StrToIntDef("-12", 0), -12);
}

}  // namespace
