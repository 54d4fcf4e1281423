/*
 * Checks how a chosen filter set name becomes the marker file's path and its database's path, and
 * how a marker path gives the set's folder.
 */
#include "core/filter_editing/filter_set_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterSetPathsTest, MarkerAndFolderFollowTheFileNamesOwnSuffix) {
    struct Case {
        const char* name;
        const char* chosen;
        const char* marker;
        const char* database;
    };
    // Only the endings ".FLT", ".Flt" and ".flt" count as the suffix; any other, ".fLT" included,
    // gets ".FLT" added. The database folder is the marker without its suffix, a dot in a folder
    // name is never taken for it, and ".FLT" alone still gets the suffix.
    const Case cases[] = {
        {"PlainName", "/sets/Weekend", "/sets/Weekend.FLT", "/sets/Weekend/Filters_Data.mdb"},
        {"UpperSuffix", "/sets/Weekend.FLT", "/sets/Weekend.FLT", "/sets/Weekend/Filters_Data.mdb"},
        {"MixedSuffix", "/sets/Weekend.Flt", "/sets/Weekend.Flt", "/sets/Weekend/Filters_Data.mdb"},
        {"LowerSuffix", "/sets/Weekend.flt", "/sets/Weekend.flt", "/sets/Weekend/Filters_Data.mdb"},
        {"OtherCaseIsNoSuffix", "/sets/Weekend.fLT", "/sets/Weekend.fLT.FLT",
         "/sets/Weekend.fLT/Filters_Data.mdb"},
        {"DotInFolder", "/My.Sets/Weekend", "/My.Sets/Weekend.FLT", "/My.Sets/Weekend/Filters_Data.mdb"},
        {"DotInFolderWithSuffix", "/My.Sets/Weekend.FLT", "/My.Sets/Weekend.FLT",
         "/My.Sets/Weekend/Filters_Data.mdb"},
        {"FolderNamedLikeASet", "/a.FLT/Weekend", "/a.FLT/Weekend.FLT", "/a.FLT/Weekend/Filters_Data.mdb"},
        {"OtherExtension", "/sets/Weekend.txt", "/sets/Weekend.txt.FLT",
         "/sets/Weekend.txt/Filters_Data.mdb"},
        {"SuffixAlone", "/sets/.FLT", "/sets/.FLT.FLT", "/sets/.FLT/Filters_Data.mdb"},
        {"NoFolder", "Weekend", "Weekend.FLT", "Weekend/Filters_Data.mdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string marker = FilterSetMarkerPath(c.chosen);
        EXPECT_EQ(marker, c.marker);
        EXPECT_EQ(FilterSetDatabasePath(marker), c.database);
    }
}

TEST(FilterSetPathsTest, AMarkerWithoutSuffixNamesItsFolderWhole) {
    // Opening a file that is no marker never cuts characters off its name.
    EXPECT_EQ(FilterSetFolder("/sets/ab"), "/sets/ab/");
    EXPECT_EQ(FilterSetFolder("/sets/Weekend.FLT"), "/sets/Weekend/");
}

}  // namespace
