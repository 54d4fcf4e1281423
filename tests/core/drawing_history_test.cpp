/*
 * Checks how drawing-history files are read, checked, edited and written. Each line is a
 * month/day/year date followed by blank-separated numbers that must fit a DrawingShape of digit
 * count and bonus count. The tests cover edits by list index, list texts and export names, the
 * line grammar, reading records with marks and blank lines, refusing a bad history, import,
 * splitting by weekday, building download addresses and checking downloaded bodies, and checking
 * lottery names. Errors come as Exception, and their messages are compared through MessageOf.
 */
#include "core/drawings/drawing_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/drawings/drawings_download.h"
#include "core/drawings/lottery_name.h"
#include "test_folder.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Returns the message of an Exception thrown by the call, or "no error". Other exception types are
// not caught.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no error";
}

class DrawingHistoryTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        // Binary mode writes "\r\n", lone "\r" and mark bytes exactly as given.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // testFolder_ must be declared before dir_, because members start in order and dir_ reads the
    // folder's path.
    TestFolder testFolder_{"drawing_history"};
    fs::path dir_ = testFolder_.path();
};

const Lines kHistory = {"1/2/2006 1 0 7", "1/3/2006 2 2 2", "1/4/2006 3 4 5"};

// ModifyDrawing trims blanks on both sides. AddDrawing appends without sorting by date.
// InsertDrawing puts the new line before the index.
TEST(DrawingEdits, ChangeTheListAtTheIndex) {
    const struct {
        const char* name;
        std::function<void(Lines&)> edit;
        Lines expected;
    } cases[] = {
        {"ModifyTrims",
         [](Lines& l) { ModifyDrawing(l, 1, "  1/3/2006 9 9 9 "); },
         {"1/2/2006 1 0 7", "1/3/2006 9 9 9", "1/4/2006 3 4 5"}},
        {"DeleteLast", [](Lines& l) { DeleteDrawing(l, 2); }, {"1/2/2006 1 0 7", "1/3/2006 2 2 2"}},
        {"AddAppendsEvenAnOlderDate",
         [](Lines& l) { AddDrawing(l, "1/1/2006 5 5 5"); },
         {"1/2/2006 1 0 7", "1/3/2006 2 2 2", "1/4/2006 3 4 5", "1/1/2006 5 5 5"}},
        {"InsertBeforeTheSelected",
         [](Lines& l) { InsertDrawing(l, 1, "1/9/2006 0 0 0"); },
         {"1/2/2006 1 0 7", "1/9/2006 0 0 0", "1/3/2006 2 2 2", "1/4/2006 3 4 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = kHistory;
        c.edit(lines);
        EXPECT_EQ(lines, c.expected);
    }
}

// Index -1 and index 3, one past the last line, are both refused with the same message and leave
// the list unchanged. Insert also needs a valid index, so it throws on an empty list.
TEST(DrawingEdits, WithoutSelectionNothingChanges) {
    Lines lines = kHistory;
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(MessageOf([&] { ModifyDrawing(lines, index, "x"); }), "No drawing is selected.");
        EXPECT_EQ(MessageOf([&] { DeleteDrawing(lines, index); }), "No drawing is selected.");
        EXPECT_EQ(MessageOf([&] { InsertDrawing(lines, index, "x"); }), "No drawing is selected.");
    }
    Lines empty;
    EXPECT_THROW(InsertDrawing(empty, 0, "1/3/2006 1 0 7"), Exception);
    EXPECT_EQ(lines, kHistory);
    EXPECT_TRUE(empty.empty());
}

TEST(DrawingTexts, ListItemsNewLinesAndExportNames) {
    const struct {
        const char* line;
        const char* weekday;
        const char* item;
    } items[] = {
        {"1/2/2006 1 0 7", "Monday", "Monday 1/2/2006 - 1 0 7"},
        {"12/31/2005 9 9 0", "Saturday", "Saturday 12/31/2005 - 9 9 0"},
        // A line that breaks the rule is listed as it stands, so it can be reached and mended.
        {"garbage 1 2 3", "", "garbage 1 2 3"},
        {"2/30/2005 1 0 7", "", "2/30/2005 1 0 7"},
        {"1/2/2006 1 0 1-89220", "", "1/2/2006 1 0 1-89220"},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.line);
        // A valid line becomes weekday, date, " - " and numbers. A line that fails the grammar,
        // such as one with the impossible date 2/30, keeps its text and has an empty weekday.
        const DrawingListItem item = ListItemOf(i.line, {3, 0});
        EXPECT_EQ(item.weekday, i.weekday);
        EXPECT_EQ(item.text, i.item);
    }
    // The date is written without zero padding and the numbers are trimmed. Numbers that are all
    // blanks leave only the date and one blank.
    EXPECT_EQ(NewDrawingLine(2006, 1, 3, " 1 0 7 "), "1/3/2006 1 0 7");
    EXPECT_EQ(NewDrawingLine(2006, 1, 3, "   "), "1/3/2006 ");
    const struct {
        const char* chosen;
        const char* written;
    } exports[] = {{"draws", "draws.Txt"},         {"draws.TXT", "draws.Txt"},
                   {"draws.txt", "draws.Txt"},     {"draws.tXt", "draws.tXt.Txt"},
                   {"draws.dat", "draws.dat.Txt"}, {"/p/Drawings/D.dat", "/p/Drawings/D.dat.Txt"}};
    // ".txt" and ".TXT" become ".Txt". A mixed-case "tXt" or any other extension keeps its name
    // and gets ".Txt" added.
    for (const auto& e : exports) {
        SCOPED_TRACE(e.chosen);
        EXPECT_EQ(DrawingsExportTarget(e.chosen), e.written);
    }
}

TEST(DrawingLineGrammar, AcceptsDrawingsOfTheShapeOnly) {
    // The shape gives the digit count first and the most bonus numbers second.
    const DrawingShape pick3{3, 0};
    const DrawingShape pick4Bonus{4, 1};
    const struct {
        const char* name;
        const char* line;
        DrawingShape shape;
        std::string problem;  // empty for a drawing
    } cases[] = {
        {"Pick3", "1/2/2006 1 0 7", pick3, ""},
        {"DashedDate", "1-2-2006 1 0 7", pick3, ""},
        {"LeadingZeros", "01/02/0001 1 0 7", pick3, ""},
        {"Pick4WithBonus", "1/2/2006 1 0 7 3 12", pick4Bonus, ""},
        {"Pick4WithoutBonus", "1/2/2006 1 0 7 3", pick4Bonus, ""},
        {"TooFewDigits", "1/2/2006 1 0", pick3, "expected 3 digits after the date"},
        {"TooManyDigits", "1/2/2006 1 0 7 3", pick3, "expected 3 digits after the date"},
        {"TooManyBonus", "1/2/2006 1 0 7 3 1 2", pick4Bonus,
         "expected 4 digits and at most 1 bonus numbers after the date"},
        {"CountBeforeItems", "1/2/2006 x 0", pick3, "expected 3 digits after the date"},
        {"TwoDigitNumber", "1/2/2006 10 0 7", pick3, "'10' is not a digit"},
        {"Range", "1/2/2006 0-9 0 7", pick3, "'0-9' is not a digit"},
        {"LongRange", "1/2/2006 1-89220 0 7", pick3, "'1-89220' is not a digit"},
        {"Letter", "1/2/2006 1 x 7", pick3, "'x' is not a digit"},
        {"ThreeDigitBonus", "1/2/2006 1 0 7 3 123", pick4Bonus, "'123' is not a bonus number"},
        {"DoubleBlank", "1/2/2006 1  0 7", pick3, "expected 3 digits after the date"},
        {"TrailingBlank", "1/2/2006 1 0 ", pick3, "'' is not a digit"},
        {"NoNumbers", "1/2/2006", pick3, "no blank between the date and the numbers"},
        {"Empty", "", pick3, "the line is empty"},
        {"NotADate", "Monday 1 0 7", pick3, "'Monday' is not a date"},
        {"ImpossibleDate", "13/2/2006 1 0 7", pick3, "'13/2/2006' is not a date"},
        {"DayPastTheMonth", "4-31-2025 1 0 7", pick3, "'4-31-2025' is not a date"},
        {"YearZero", "1/2/0 1 0 7", pick3, "'1/2/0' is not a date"},
        {"HugeYear", "1/2/99999999999 1 0 7", pick3, "'1/2/99999999999' is not a date"},
        {"EmptyDay", "1//2006 1 0 7", pick3, "'1//2006' is not a date"},
        {"MixedSeparators", "1-2/2006 1 0 7", pick3, "'1-2/2006' is not a date"},
        {"FourParts", "1/2/3/2006 1 0 7", pick3, "'1/2/3/2006' is not a date"},
        {"DateWithSign", "+1/2/2006 1 0 7", pick3, "'+1/2/2006' is not a date"},
        {"HtmlPage", "<html><body>Not found</body></html>", pick3, "'<html><body>Not' is not a date"},
    };
    // An empty string means the line is accepted. The cases show these rules: month comes first,
    // "/" or "-" may separate the date but not both, the year must be at least 1, and the number
    // count is checked before any single number. Items are split on each blank, so a double blank
    // adds an empty item and a trailing blank leaves one. Bonus numbers may have up to two digits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawingLineProblem(c.line, c.shape), c.problem);
    }
}

TEST_F(DrawingHistoryTest, RecordsHoldEveryDrawingOfTheFileReadOnce) {
    // The text starts with a byte-order mark, then holds a blank line, leading blanks and a tab, a
    // trailing tab and a lone "\r" between lines. None of these may add a record or stay in a key.
    const fs::path file = Write("d.Txt",
                                "\xEF\xBB\xBF"
                                "1/2/2006 1 0 7\r\n\r\n \t1/3/2006 2 2 2 31\t\r1/4/2006 3 4 5\n\n");
    // Shape {3, 1} allows the bonus 31 on the second line.
    const auto records = ReadDrawingRecords(file, {3, 1});
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 3u);
    const struct {
        std::string_view key, numbersText;
        std::vector<int> numbers;
    } expected[] = {{"1/2/2006", "1 0 7", {1, 0, 7}},
                    {"1/3/2006", "2 2 2 31", {2, 2, 2, 31}},
                    {"1/4/2006", "3 4 5", {3, 4, 5}}};
    for (std::size_t i = 0; i < records->size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records->Key(i), expected[i].key);
        EXPECT_EQ(records->NumbersText(i), expected[i].numbersText);
        EXPECT_EQ(records->NumberList(i), expected[i].numbers);
    }
    // The same lines as the text reader takes.
    const auto lines = LoadDrawingLines(file);
    // Both readers must give the same lines, so key, blank and numbers text must rebuild each
    // text-reader line.
    ASSERT_EQ(lines->size(), records->size());
    for (std::size_t i = 0; i < lines->size(); ++i)
        EXPECT_EQ(std::string(records->Key(i)) + " " + std::string(records->NumbersText(i)),
                  (*lines)[i].text);

    // A missing file gives no value, while an empty file gives an empty set of records.
    EXPECT_FALSE(ReadDrawingRecords(dir_ / "none.Txt", {3, 0}).has_value());
    EXPECT_TRUE(ReadDrawingRecords(Write("empty.Txt", ""), {3, 0})->empty());
}

// A hand-edited range would otherwise be read as 89,220 numbers by every statistic.
TEST_F(DrawingHistoryTest, HistoryReadersRefuseALineThatBreaksTheDrawingLineRule) {
    const fs::path file = Write("d.Txt", "1/2/2006 1 0 7\r\n\r\n1/3/2006 1-89220 2 2\r\n1/4/2006 3 4 5\r\n");
    const std::string message = "Line 3 of " + file.string() + ": '1-89220' is not a digit.";
    EXPECT_EQ(MessageOf([&] { ReadDrawingRecords(file, {3, 0}); }), message);
    // With four digits required, the first line already fails, and only that first problem is
    // reported.
    EXPECT_EQ(MessageOf([&] {
                  ReadDrawingRecords(file, {4, 0});
              }),
              "Line 1 of " + file.string() + ": expected 4 digits after the date.");
    // Told apart from a file that cannot be read: the windows add where the line is mended.
    EXPECT_THROW(ReadDrawingRecords(file, {3, 0}), RefusedHistory);

    // The editor shows the refused line where the text reader lists it: blank lines, a lone
    // carriage return and a byte-order mark are no drawings.
    const struct {
        const char* name;
        std::string text;
    } histories[] = {
        {"BlankLine", "1/2/2006 1 0 7\r\n\r\n1/3/2006 1-89220 2 2\r\n1/4/2006 x 4 5\r\n"},
        {"MarkAndLoneReturns", "\xEF\xBB\xBF \r1/2/2006 1 0 7\r \t\r\n1/3/2006 1-89220 2 2\n1/4/2006 x 4 5"},
    };
    for (const auto& h : histories) {
        SCOPED_TRACE(h.name);
        const fs::path history = Write("h.Txt", h.text);
        // The problem names its line and gives an index into ReadDrawingHistory's list. Both texts
        // point at the "1-89220" line, not the later "x" line.
        const HistoryProblem problem = DrawingHistoryProblem(history, {3, 0});
        EXPECT_EQ(problem.text.substr(0, 5), "Line ");
        ASSERT_TRUE(problem.drawing.has_value());
        EXPECT_EQ(ReadDrawingHistory(history).at(*problem.drawing), "1/3/2006 1-89220 2 2");
    }
    // A file with no problem gives empty text.
    EXPECT_EQ(DrawingHistoryProblem(Write("good.Txt", "1/2/2006 1 0 7\r\n"), {3, 0}).text, "");
}

TEST_F(DrawingHistoryTest, WritesWholeLinesAndReadsThemBack) {
    const fs::path file = dir_ / "d.dat";
    EXPECT_TRUE(ReadDrawingHistory(file).empty());
    WriteDrawingHistory(file, kHistory);
    // Every line, the last one included, ends with "\r\n".
    EXPECT_EQ(ReadWholeFile(file), "1/2/2006 1 0 7\r\n1/3/2006 2 2 2\r\n1/4/2006 3 4 5\r\n");
    EXPECT_EQ(ReadDrawingHistory(file), kHistory);
    const fs::path nowhere = dir_ / "missing" / "d.dat";
    // A folder that does not exist makes the write throw, and the message says the drawings were
    // not changed.
    EXPECT_EQ(MessageOf([&] { WriteDrawingHistory(nowhere, kHistory); }),
              "Cannot write file:  " + nowhere.string() + "\nThe drawings were not changed.");
}

TEST_F(DrawingHistoryTest, ImportChecksEveryLineAndNamesTheFirstBadOne) {
    const DrawingShape pick3{3, 0};
    // Blank lines are dropped, and both "\r\n" and "\n" line ends are taken.
    EXPECT_EQ(ReadImportDrawings(Write("good.Txt", "1/2/2006 1 0 7\r\n\r\n1/3/2006 2 2 2\n"), pick3),
              (Lines{"1/2/2006 1 0 7", "1/3/2006 2 2 2"}));
    const fs::path bad = Write("bad.Txt", "1/2/2006 1 0 7\n\n1/3/2006 2 2\n1/4/2006 x\n");
    EXPECT_EQ(MessageOf([&] { ReadImportDrawings(bad, pick3); }),
              "Line 3 of " + bad.string() + ": expected 3 digits after the date.");
    const fs::path empty = Write("empty.Txt", "\r\n");
    // A file with only a line end is refused as holding no drawing.
    EXPECT_EQ(MessageOf([&] { ReadImportDrawings(empty, pick3); }), empty.string() + " holds no drawing.");
    EXPECT_EQ(MessageOf([&] { ReadImportDrawings(dir_ / "none.Txt", pick3); }),
              CannotReadMessage(dir_ / "none.Txt"));
}

TEST(SplitByWeekday, KeepsOneWeekdayAndRefusesAnEmptyResult) {
    const Lines history = {"1/2/2006 1 0 7", "1/4/2006 2 2 2", "1/9/2006 3 4 5", "1/6/2006 6 6 6"};
    // The matching lines keep their order. Splitting the result again on the same weekday changes
    // nothing.
    EXPECT_EQ(SplitByWeekday(history, "Monday"), (Lines{"1/2/2006 1 0 7", "1/9/2006 3 4 5"}));
    EXPECT_EQ(SplitByWeekday(SplitByWeekday(history, "Friday"), "Friday"), (Lines{"1/6/2006 6 6 6"}));
    EXPECT_EQ(MessageOf([&] { SplitByWeekday(history, "Sunday"); }),
              "No drawing falls on a Sunday: the drawings were not changed.");
    // A line that cannot be read makes the whole split throw, even though other lines match.
    EXPECT_THROW(SplitByWeekday({"1/2/2006 1 0 7", "bad 1 2 3"}, "Monday"), Exception);
}

TEST(DrawingsDownload, AddressesEncodeTheName) {
    const struct {
        const char* name;
        const char* base;
        const char* lottery;
        const char* address;
    } cases[] = {
        {"BlanksBecomeUnderscores", "https://d.example", "Delaware Midday Pick-4",
         "https://d.example/download2/drawingsdownload/Delaware_Midday_Pick-4.Txt"},
        {"TrailingSlashDropped", "http://127.0.0.1:8080/", "A",
         "http://127.0.0.1:8080/download2/drawingsdownload/A.Txt"},
        {"PartAfterLastBackslashOrColon", "https://d.example", "x\\y:Ohio Daily",
         "https://d.example/download2/drawingsdownload/Ohio_Daily.Txt"},
        {"ReservedCharactersEncoded", "https://d.example", "Q?#&%é",
         "https://d.example/download2/drawingsdownload/Q%3F%23%26%25%C3%A9.Txt"},
    };
    // The address is the base, then "/download2/drawingsdownload/", then the name and ".Txt". The
    // name keeps only what follows the last backslash or colon, blanks become underscores, and
    // reserved characters and UTF-8 bytes are percent-encoded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawingsDownloadAddress(c.base, c.lottery), c.address);
    }
    // Only http and https bases with a host and no blank are accepted.
    for (const char* base : {"ftp://d.example", "file:///etc", "d.example", "https://", "https://a b"}) {
        SCOPED_TRACE(base);
        EXPECT_THROW(DrawingsDownloadAddress(base, "A"), Exception);
    }
}

TEST_F(DrawingHistoryTest, DownloadedBodyIsCheckedBeforeItReplacesAnything) {
    const DrawingShape pick3{3, 0};
    const std::string three = "1/2/2006 1 0 7\r\n1/3/2006 2 2 2\r\n1/4/2006 3 4 5\r\n";
    // A body with at least as many drawings as the current history is returned as lines.
    EXPECT_EQ(CheckDownloadedDrawings(Write("b", three), pick3, 2), kHistory);
    EXPECT_EQ(CheckDownloadedDrawings(Write("b", three), pick3, 3), kHistory);
    const struct {
        const char* name;
        std::string body;
        std::size_t previous;
        std::string message;
    } refused[] = {
        {"Empty", "", 0, "The server sent no drawings. The drawings were not changed."},
        {"BadLine", "1/2/2006 1 0 7\n<html>", 0,
         "Line 2 of the downloaded file: no blank between the date and the numbers. The drawings were not "
         "changed."},
        {"Fewer", three, 4,
         "The server sent 3 drawings, fewer than the 4 of the history. The drawings were not changed."},
    };
    // Each refusal leaves the current history alone, and its message says so. A bad line is named
    // by its line in the downloaded file.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const fs::path body = Write("b", r.body);
        EXPECT_EQ(MessageOf([&] { CheckDownloadedDrawings(body, pick3, r.previous); }), r.message);
    }
}

TEST(LotteryName, MustBeOnePlainFolderName) {
    const struct {
        const char* name;
        const char* typed;
        bool usable;
    } cases[] = {
        {"Plain", "River Daily", true},
        {"SurroundingBlanksKept", " River Daily ", true},
        {"Empty", "", false},
        {"Blanks", "   ", false},
        {"Slash", "a/b", false},
        {"Backslash", "a\\b", false},
        {"Colon", "a:b", false},
        {"Parent", "..", false},
        {"ControlCharacter", "a\tb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty problem text means the name can be used. Blanks around the name are allowed,
        // but a name that is all blanks counts as empty.
        EXPECT_EQ(LotteryNameProblem(c.typed).empty(), c.usable);
    }
    EXPECT_EQ(LotteryNameProblem("  "), "Lottery Name is empty!");
}

}  // namespace
