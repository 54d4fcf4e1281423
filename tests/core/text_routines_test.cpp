/*
 * Tests ParseNumberList, which reads blank-separated numbers and a-b ranges and throws an
 * Exception with a message on bad input. It also tests the blank and trimming helpers,
 * StripByteOrderMark, and QuotedText. The message tests also run the drawing file reader, the
 * ticket list import and the condition memo parsers. Each must escape control bytes, quote a
 * multibyte character whole, and cut a long text to kQuotedTextLimit bytes followed by its full
 * size.
 */
#include "core/common/text_routines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "case_names.h"
#include "core/common/exception.h"
#include "core/conditions/condition_memo.h"
#include "core/drawings/drawing_file.h"
#include "core/filter_editing/condition_text.h"
#include "core/tickets/ticket_commands.h"
#include "test_folder.h"
#include "tickets_test_support.h"

namespace {

namespace fs = std::filesystem;
using tickets_test::MessageOf;

struct ParseCase {
    const char* text;
    std::vector<int> expected;
};

class ParseNumberListOk : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberListOk, GivesValuesInTextOrder) {
    EXPECT_EQ(ParseNumberList(GetParam().text), GetParam().expected);
}

// Empty text and lowercase "null" give an empty list. Leading zeros are read as decimal, a range
// whose start exceeds its end gives nothing, and repeated numbers are kept in text order.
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

// Uppercase "NULL" is refused although "null" is taken. Items need exactly one blank between them
// and none at the ends. Tabs and commas do not separate items. Negatives, open ranges, an
// eleven-digit number and a range past 100000 values are all refused.
INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberListFails,
                         ::testing::Values("NULL", "1 2 ", " 1 2", "1  2", "1-2-3", "-3", "3-", "a", "1,2",
                                           "1\t2", "99999999999", "0-100000"),
                         [](const auto& param) { return CaseName(param.index, param.param); });

TEST(ParseNumberList, ErrorSaysWhyTheListIsRefused) {
    std::string manyItems;
    for (int i = 0; i <= 100000; ++i) manyItems += "1 ";
    manyItems += "2";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"1 x 3", "'x' is not a valid integer value"},
        {"0-100000", "The number list would hold more than 100000 values at '0-100000'"},
        {"5 6 1-99999", "The number list would hold more than 100000 values at '1-99999'"},
        {manyItems, "The number list would hold more than 100000 values at '1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        try {
            ParseNumberList(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(TextRoutines, RemoveSpacesAndTrim) {
    // RemoveSpaces drops every blank, while Trim strips tabs, CR, LF and blanks from the two ends
    // only. StrToIntDef gives the default when the whole text is not an integer.
    EXPECT_EQ(RemoveSpaces("  1 2  3 "), "123");
    EXPECT_EQ(RemoveSpaces(""), "");
    EXPECT_EQ(Trim(" \t1 2\r\n"), "1 2");
    EXPECT_EQ(StrToIntDef("12x", -1), -1);
    EXPECT_EQ(StrToIntDef("-12", 0), -12);
}

TEST(TextRoutines, StripByteOrderMarkTakesOnlyOneWholeLeadingMark) {
    const std::string mark(kByteOrderMark);
    // Only one mark at the very start is removed. A second mark, a mark cut short, or a mark after
    // other text stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"[Section]", "[Section]"},
        {mark, ""},
        {mark + "1 2 3", "1 2 3"},
        {mark + mark + "1", mark + "1"},
        {"\xEF\xBB"
         "1",
         "\xEF\xBB"
         "1"},
        {"1 " + mark, "1 " + mark},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StripByteOrderMark(text), expected) << text;
}

// A control byte in a quoted line (a NUL cuts a C string) is shown escaped, and every reader's
// message reads whole.
TEST(TextRoutines, MessagesQuotingALineShowItsControlBytesEscaped) {
    const TestFolder folder("escaped");
    const fs::path history = folder / "history.dat";
    const fs::path list = folder / "list.txt";
    const struct {
        const char* name;
        std::string byte;
        std::string escaped;
    } cases[] = {{"NUL", std::string(1, '\0'), "\\0"},
                 {"TAB", "\t", "\\t"},
                 {"ESC", "\x1b", "\\x1b"},
                 {"DEL", "\x7f", "\\x7f"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // NUL shows as \0 and TAB as \t; other control bytes show as \x with two lowercase hex
        // digits.
        EXPECT_EQ(MessageOf([&] { ParseNumberList("1 2" + c.byte + "3"); }),
                  "'2" + c.escaped + "3' is not a valid integer value");
        // The file is written in binary so the byte reaches the reader unchanged. The first line
        // is valid, so the error must name the second.
        std::ofstream(history, std::ios::binary) << "1/1/2020 1 2 3\r\n1/2/2020 4 5" + c.byte + "6 7\r\n";
        EXPECT_EQ(MessageOf([&] {
                      ReadDrawingRecords(history, {3, 0});
                  }),
                  "Line 2 of " + history.string() + ": '5" + c.escaped + "6' is not a digit.");
        std::ofstream(history, std::ios::binary) << "1/1/2020 1 2 3\r\n1/2" + c.byte + "/2020 4 5 6\r\n";
        EXPECT_EQ(MessageOf([&] { ReadDrawingRecords(history, {3, 0}); }),
                  "Line 2 of " + history.string() + ": '1/2" + c.escaped + "/2020' is not a date.");
        std::ofstream(list, std::ios::binary) << "123\r\n4" + c.byte + "5\r\n";
        EXPECT_EQ(MessageOf([&] { ImportTextTickets(list, folder / "Tickets.Txt"); }),
                  "Line 2 of " + list.string() + " holds \"" + c.escaped +
                      "\": a ticket list holds only digits and blanks.");
    }
    // Backslashes and printable bytes stay as they are, CR and LF become \r and \n, and the bytes
    // of a UTF-8 character are left untouched.
    EXPECT_EQ(QuotedText("a\\b \r\n\x01\xC3\xA9"), "a\\b \\r\\n\\x01\xC3\xA9") << "only control bytes change";
}

// A message that names one character of outside text quotes the whole character, never one
// byte of it; a byte that makes no UTF-8 character is shown escaped.
TEST(TextRoutines, MessagesNamingOneCharacterQuoteItWhole) {
    const TestFolder folder("whole_character");
    const fs::path list = folder / "list.txt";
    const struct {
        const char* name;
        std::string character;
        std::string quoted;
    } cases[] = {
        {"TwoBytes", "\xC3\xA9", "\xC3\xA9"},                   // é
        {"ThreeBytes", "\xE2\x82\xAC", "\xE2\x82\xAC"},         // €
        {"FourBytes", "\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"},  // a die
        {"LeadByteAlone", "\xC3", "\\xc3"},
        {"Latin1Byte", "\xE9", "\\xe9"},
        {"CutFourByteCharacter", "\xF0\x9F\x8E", "\\xf0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(list, std::ios::binary) << "1 2 3\r\n1 2 " + c.character + " 4\r\n";
        EXPECT_EQ(MessageOf([&] { ImportTextTickets(list, folder / "Tickets.Txt"); }),
                  "Line 2 of " + list.string() + " holds \"" + c.quoted +
                      "\": a ticket list holds only digits and blanks.");
        // The mode character after "|$", as the filtering run and the editors read it.
        const std::string notAMode = "'" + c.quoted + "' is not a valid integer value";
        std::vector<std::vector<int>> numbers, positions, values;
        std::vector<int> matchList;
        EXPECT_EQ(MessageOf([&] {
                      // Both memo parsers read the mode after "|$" as an integer, so the character
                      // gives the same message that ParseNumberList does.
                      ParseNumberGroupMemo("1[1][1]|$" + c.character + "AND", numbers, positions, values,
                                           matchList);
                  }),
                  notAMode);
        EXPECT_EQ(MessageOf([&] { SplitConditionMemo("Odd[1 2 3 ][0-1]|$" + c.character + "AND"); }),
                  notAMode);
    }
}

// A message quotes a short start of a long outside text, never the whole of it.
TEST(TextRoutines, MessagesQuoteOnlyTheStartOfALongText) {
    const TestFolder folder("long_item");
    const fs::path history = folder / "history.dat";
    // The 10485760-byte item is quoted as its first kQuotedTextLimit bytes, then "..." and the
    // whole size.
    const std::string item(10 * 1024 * 1024, '7');
    const std::string start(kQuotedTextLimit, '7');
    std::ofstream(history, std::ios::binary) << "1/1/2020 1 2 3\r\n1/2/2020 4 5 " + item + "\r\n";
    EXPECT_EQ(MessageOf([&] {
                  ReadDrawingRecords(history, {3, 0});
              }),
              "Line 2 of " + history.string() + ": '" + start + "... (10485760 bytes)' is not a digit.");
    EXPECT_EQ(MessageOf([&] { ParseNumberList("1 x" + item); }),
              "'x" + start.substr(1) + "... (10485761 bytes)' is not a valid integer value");
    // The two control bytes count as two raw bytes against the limit, even though they print
    // longer once escaped.
    EXPECT_EQ(MessageOf([&] { ParseNumberList("1 " + std::string("\x1b\0", 2) + item); }),
              "'\\x1b\\0" + start.substr(2) + "... (10485762 bytes)' is not a valid integer value")
        << "a cut text is escaped as a short one is";

    // The text is 'a' followed by two-byte é characters to past the limit. The limit falls inside
    // an é, so the quote stops at limit - 1 to keep that character whole.
    std::string cutInACharacter = "a";
    while (cutInACharacter.size() <= kQuotedTextLimit) cutInACharacter += "\xC3\xA9";  // é
    const std::string quoted = QuotedText(cutInACharacter);
    EXPECT_EQ(quoted.substr(0, quoted.find("...")), cutInACharacter.substr(0, kQuotedTextLimit - 1))
        << "a character is never cut in two";
    // A text exactly kQuotedTextLimit bytes long is quoted whole, with no "..." and no size.
    EXPECT_EQ(QuotedText(std::string(kQuotedTextLimit, 'x')), std::string(kQuotedTextLimit, 'x'));
}

}  // namespace
