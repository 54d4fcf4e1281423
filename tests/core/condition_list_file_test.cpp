/*
 * Checks saving and loading condition list files. A file holds a line of positions, then, in the
 * WithLogicalCondition form, a line made of one checked digit glued to the logical condition text,
 * then one line per condition; the LinesOnly form has no digit line. Saving appends the .Ffl
 * extension when needed and ends every line with CR LF. Loading accepts CR LF, LF or CR line ends
 * and checks positions against the match count passed last. Any bad file throws an Exception with
 * a message.
 */
#include "core/filter_editing/condition_list_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "test_folder.h"

namespace {

using Form = ConditionListForm;

// Binary mode keeps the line ends exactly as each case writes them.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

// Lets gtest print a ConditionList field by field when a comparison fails.
void PrintTo(const ConditionList& list, std::ostream* os) {
    *os << "positions " << testing::PrintToString(list.positions) << " checked " << list.logicalChecked
        << " logical \"" << list.logicalCondition << "\" lines " << testing::PrintToString(list.lines);
}

namespace {

TEST(ConditionListFileTest, NameGetsTheExtensionUnlessItEndsExactlyInIt) {
    // The check is case-sensitive and looks only at the last name part: "x.FFL" and "Ffl" still
    // get ".Ffl", ".Ffl" stays as it is, and a directory named dir.Ffl does not count.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"x", "x.Ffl"},     {"x.Ffl", "x.Ffl"}, {"x.FFL", "x.FFL.Ffl"},         {"x.ffl", "x.ffl.Ffl"},
        {"Ffl", "Ffl.Ffl"}, {".Ffl", ".Ffl"},   {"dir.Ffl/x", "dir.Ffl/x.Ffl"},
    };
    for (const auto& [chosen, expected] : cases) {
        SCOPED_TRACE(chosen);
        EXPECT_EQ(ConditionListFileName(chosen), expected);
    }
}

TEST(ConditionListFileTest, SavedListLoadsBackInBothForms) {
    TestFolder folder("ffl");
    const ConditionList list{{1, 3, 4}, true, "1-2 4", {"Odd[1 2 3 ][0-1]", "", "High[1 2 3 4 ][2]"}};
    const auto withLogical =
        SaveConditionListFile((folder / "adv").string(), list, Form::WithLogicalCondition);
    EXPECT_EQ(withLogical, folder / "adv.Ffl");
    // Checked true writes "1" before "1-2 4", and the empty condition line is kept as an empty
    // line.
    EXPECT_EQ(ReadWholeFile(withLogical), "1 3 4\r\n11-2 4\r\nOdd[1 2 3 ][0-1]\r\n\r\nHigh[1 2 3 4 ][2]\r\n");
    // Load uses match 4 because position 4 appears; a position larger than the match is an error.
    EXPECT_EQ(LoadConditionListFile(withLogical, Form::WithLogicalCondition, 4), list);

    const ConditionList drawings{{1, 2}, false, "", {"5 0 1 7", "9 9 2 4"}};
    const auto linesOnly =
        SaveConditionListFile((folder / "history.Ffl").string(), drawings, Form::LinesOnly);
    // LinesOnly writes no digit line and loads back with checked false and an empty logical text.
    EXPECT_EQ(ReadWholeFile(linesOnly), "1 2\r\n5 0 1 7\r\n9 9 2 4\r\n");
    EXPECT_EQ(LoadConditionListFile(linesOnly, Form::LinesOnly, 4), drawings);
}

TEST(ConditionListFileTest, EmptyEditorWritesAnEmptyPositionLineAndTheTail) {
    TestFolder folder("ffl");
    const auto file = SaveConditionListFile((folder / "empty").string(), {{}, false, "AND", {}},
                                            Form::WithLogicalCondition);
    // With no positions the first line is empty, and unchecked writes "0" before "AND".
    EXPECT_EQ(ReadWholeFile(file), "\r\n0AND\r\n");
    EXPECT_EQ(LoadConditionListFile(file, Form::WithLogicalCondition, 3),
              (ConditionList{{}, false, "AND", {}}));
}

TEST(ConditionListFileTest, ReadsEveryLineEndAndTheFileTexts) {
    struct Case {
        const char* name;
        std::string bytes;
        Form form;
        ConditionList expected;
    };
    // The digit line splits into its first character and the rest of the text. Any non-zero digit
    // checks, and a digit alone leaves the text empty. A drawing line "0 1 2 3" read in the
    // logical form becomes unchecked with text " 1 2 3", while LinesOnly keeps such a line as an
    // ordinary condition.
    const std::vector<Case> cases{
        {"CrLf",
         "1 2\r\n1OR\r\na[1 ][2]\r\n",
         Form::WithLogicalCondition,
         {{1, 2}, true, "OR", {"a[1 ][2]"}}},
        {"Lf", "1 2\n1OR\na[1 ][2]\n", Form::WithLogicalCondition, {{1, 2}, true, "OR", {"a[1 ][2]"}}},
        {"Cr", "1 2\r1OR\ra[1 ][2]\r", Form::WithLogicalCondition, {{1, 2}, true, "OR", {"a[1 ][2]"}}},
        {"NoFinalLineEnd",
         "1 2\r\n1OR\na[1 ][2]",
         Form::WithLogicalCondition,
         {{1, 2}, true, "OR", {"a[1 ][2]"}}},
        {"RangeAndBlanksAroundPositions",
         " 1-3 \n0AND\n",
         Form::WithLogicalCondition,
         {{1, 2, 3}, false, "AND", {}}},
        {"AnyNonZeroDigitChecks", "1\n7OR\n", Form::WithLogicalCondition, {{1}, true, "OR", {}}},
        {"DigitAloneEmptiesTheText", "1\n1\n", Form::WithLogicalCondition, {{1}, true, "", {}}},
        {"LinesOnlyOneLine", "1 2 3\n", Form::LinesOnly, {{1, 2, 3}, false, "", {}}},
        {"LinesOnlyReadsTheTailAsALine", "1\n0AND\nx\n", Form::LinesOnly, {{1}, false, "", {"0AND", "x"}}},
        {"DrawingsReadWithLogicalCondition",
         "1 2\n0 1 2 3\n4 5 6 7\n",
         Form::WithLogicalCondition,
         {{1, 2}, false, " 1 2 3", {"4 5 6 7"}}},
    };
    TestFolder folder("ffl");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / (std::string(c.name) + ".Ffl");
        WriteBytes(file, c.bytes);
        EXPECT_EQ(LoadConditionListFile(file, c.form, 3), c.expected);
    }
}

TEST(ConditionListFileTest, BadFileIsAClearError) {
    struct Case {
        const char* name;
        std::string bytes;
        Form form;
        std::string message;
    };
    // Messages are matched as substrings. Blanks must be single, positions run from 1 to the
    // match, and the logical form needs a digit at the start of its second line.
    const std::vector<Case> cases{
        {"Empty", "", Form::LinesOnly, "is empty"},
        {"DoubledBlank", "1  2\n0AND\n", Form::WithLogicalCondition, "is not a valid integer value"},
        {"PositionPastTheLottery", "1 2 3 4\n0AND\n", Form::WithLogicalCondition, "Position 4 "},
        {"PositionZero", "0 1\n", Form::LinesOnly, "Position 0 "},
        {"NegativePosition", "-1\n", Form::LinesOnly, "is not a valid integer value"},
        {"NoLogicalLine", "1 2\n", Form::WithLogicalCondition, "logical condition digit"},
        {"EmptyLogicalLine", "1 2\n\nx\n", Form::WithLogicalCondition, "logical condition digit"},
        {"LogicalLineWithoutDigit", "1 2\nAND\n", Form::WithLogicalCondition, "logical condition digit"},
    };
    TestFolder folder("ffl");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / (std::string(c.name) + ".Ffl");
        WriteBytes(file, c.bytes);
        try {
            LoadConditionListFile(file, c.form, 3);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A missing file throws the same Exception type.
    EXPECT_THROW(LoadConditionListFile(folder / "missing.Ffl", Form::LinesOnly, 3), Exception);
}

}  // namespace
