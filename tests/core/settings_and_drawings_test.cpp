#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "core/drawings/drawing_file.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

class TempFolder : public ::testing::Test {
protected:
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    TestFolder testFolder_{"core_test"};
    fs::path dir_ = testFolder_.path();
};

using IniFileTest = TempFolder;

TEST_F(IniFileTest, KeysIgnoreCaseAndValuesStayVerbatim) {
    Write(dir_ / "a.ini", "[LotteryParam]\r\nSelectedNumbers_1=1 5 7 \r\nDraingsIndex=abc\r\n");
    IniFile ini(dir_ / "a.ini");
    EXPECT_EQ(ini.ReadString("lotteryparam", "SELECTEDNUMBERS_1", "?"), "1 5 7 ");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "DraingsIndex", -1), -1);
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Missing", 42), 42);
    EXPECT_EQ(ini.ReadString("Other", "x", "def"), "def");
}

TEST_F(IniFileTest, WritesAreSavedAtOnceAndKeepOtherSections) {
    Write(dir_ / "b.ini", "[Ramdom]\nCount=3\n\n[LotteryParam]\nRun=0\n");
    IniFile ini(dir_ / "b.ini");
    ini.WriteString("LotteryParam", "SelectedNumbers_2", "");
    ini.WriteInteger("lotteryparam", "RUN", 0);
    ini.WriteString("GenActivePageIndex", "PageIndex", "2");
    ini.WriteString("Ramdom", "Count", "4 ");
    IniFile again(dir_ / "b.ini");
    EXPECT_EQ(again.ReadString("Ramdom", "Count", ""), "4 ");
    EXPECT_EQ(again.ReadString("LotteryParam", "SelectedNumbers_2", "x"), "");
    EXPECT_EQ(again.ReadInteger("GenActivePageIndex", "PageIndex", 0), 2);
    EXPECT_TRUE(again.ValueExists("LotteryParam", "Run"));
}

TEST_F(IniFileTest, ByteOrderMarkIsReadPastAndKept) {
    Write(dir_ / "bom.ini", "\xEF\xBB\xBF[LotteryParam]\r\nDraingsIndex=3\r\n");
    IniFile ini(dir_ / "bom.ini");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "DraingsIndex", -1), 3);
    ini.WriteInteger("LotteryParam", "iz_Count", 7);
    EXPECT_EQ(ReadWholeFile(dir_ / "bom.ini"),
              "\xEF\xBB\xBF[LotteryParam]\r\nDraingsIndex=3\r\niz_Count=7\r\n");
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndUnwritableFolderThrows) {
    IniFile ini(dir_ / "none.ini");
    EXPECT_EQ(ini.ReadInteger("PlayLottery", "Match", 4), 4);
    IniFile bad(dir_ / "no_such_folder" / "x.ini");
    EXPECT_THROW(bad.WriteString("a", "b", "c"), Exception);
}

using DrawingFileTest = TempFolder;

TEST_F(DrawingFileTest, KeysAndNumbersOfLines) {
    // Empty lines are no drawings; a drawing is read trimmed, as "Load Drawings" reads it.
    Write(dir_ / "d.dat", "1/1/2020 1 2 3 4\r\n\r\nnoblank\n  \n1/3/2020 9 8 7 6 \r\n1/4/2020 1 2 x 4\n\n");
    const auto keys = LoadDrawingKeys(dir_ / "d.dat");
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, (std::vector<std::string>{"1/1/2020", "", "1/3/2020", "1/4/2020"}));
    EXPECT_EQ(LoadDrawnNumbers(dir_ / "d.dat", 2), (std::vector<int>{9, 8, 7, 6}));
    EXPECT_FALSE(LoadDrawnNumbers(dir_ / "d.dat", 3));   // bad numbers
    EXPECT_FALSE(LoadDrawnNumbers(dir_ / "d.dat", 4));   // past the end
    EXPECT_FALSE(LoadDrawnNumbers(dir_ / "d.dat", -1));  // no selection
    EXPECT_FALSE(LoadDrawingKeys(dir_ / "missing.dat"));
}

TEST(GetWeekDayName, BothDateFormsAndWholeLines) {
    EXPECT_EQ(GetWeekDayName("1/1/2020", false), "Wednesday");
    EXPECT_EQ(GetWeekDayName("1-1-2020", false), "Wednesday");
    EXPECT_EQ(GetWeekDayName("1/1/2020 1 2 3 4", true), "Wednesday");
    EXPECT_EQ(GetWeekDayName("7/4/2015", false), "Saturday");
    EXPECT_EQ(GetWeekDayName("2/29/2024", false), "Thursday");
    EXPECT_THROW(GetWeekDayName("1/1/2020 1 2 3", false), Exception);
    EXPECT_THROW(GetWeekDayName("Jan/1/2020", false), Exception);
}

TEST(GetWeekDayName, DatesOutsideTheCalendarAreRefused) {
    for (const std::string key : {"12/31/2147483647", "2/29/2147483647", "13/1/2020", "0/1/2020", "1/32/2020",
                                  "1/0/2020", "1/1/0", "1/1/10000"}) {
        SCOPED_TRACE(key);
        try {
            GetWeekDayName(key, false);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "'" + key + "' is not a valid date");
        }
    }
    EXPECT_EQ(GetWeekDayName("12/31/9999", false), "Friday");
    EXPECT_EQ(GetWeekDayName("1/1/1", false), "Monday");
}

TEST_F(TempFolder, ReplaceFileLeavesTargetIntactOnFailure) {
    Write(dir_ / "t.txt", "original");
    EXPECT_THROW(ReplaceFile(dir_ / "t.txt",
                             [](std::ostream& out) {
                                 out << "partial";
                                 throw Exception("boom");
                             }),
                 Exception);
    EXPECT_EQ(ReadWholeFile(dir_ / "t.txt"), "original");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    CopyFileReplacing(dir_ / "t.txt", dir_ / "copy.txt");
    EXPECT_EQ(ReadWholeFile(dir_ / "copy.txt"), "original");
    EXPECT_EQ(SplitLines("a\r\nb\rc\n\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

}  // namespace
