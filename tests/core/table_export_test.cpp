/*
 * Checks the three table writers, WriteTableAsText, WriteTableAsHtml and WriteTableAsXls, each
 * given a path and an ExportTable of titles and rows. Text and HTML output is compared as file
 * contents. XLS output is read back by a small reader kept here. ReadFat and ReadChain follow the
 * compound file's sector chains, and WorkbookStream finds the workbook stream. SubstreamRecords
 * splits that stream into BIFF8 records, SstReader and ExpectExtSstMatches decode and check the
 * shared strings, and ReadXlsCells lays the string cells out as rows for ExpectedCells to match.
 */
#include "core/common/table_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

class TableExportTest : public ::testing::Test {
protected:
    // testFolder_ is declared before folder_, so it is built first and folder_ can take its path.
    TestFolder testFolder_{"table_export"};
    fs::path folder_ = testFolder_.path();
};

const ExportTable kMixedTable{{"ID", "Tickets", "Tag"},
                              {{"1", "1k2k3k", ""}, {"2", "Ünïcödé ✓ 中文 😀", "x"}, {"", "", "last only"}}};

// Joins a high surrogate with the unit after it into one code point, then encodes UTF-8 by range.
// For example, U+4E2D takes the three-byte branch and becomes E4 B8 AD.
std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size())
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Values are little-endian, so bytes 0x34 0x12 give 0x1234. at() throws if the read runs past the
// end.
std::uint32_t U16At(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
}
std::uint32_t U32At(const std::string& bytes, std::size_t at) {
    return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

// ---- a small reader of the compound file and the BIFF8 records the writer uses ----

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;

// Sectors count from after the 512-byte header, so sector n starts at byte (n + 1) * 512.
std::string SectorAt(const std::string& file, std::uint32_t sector) {
    return file.substr((sector + 1) * 512, 512);
}

// Each FAT entry names the next sector of a chain, and reading stops at the end-of-chain mark.
std::string ReadChain(const std::string& file, const std::vector<std::uint32_t>& fat, std::uint32_t start) {
    std::string out;
    for (std::uint32_t s = start; s != kEndOfChain; s = fat.at(s)) out += SectorAt(file, s);
    return out;
}

// The FAT, gathered from the header's list and the DIFAT sector chain; the sectors holding
// the FAT and the DIFAT must be marked as such in it.
std::vector<std::uint32_t> ReadFat(const std::string& file) {
    // The header gives the FAT sector count at offset 44 and the first 109 FAT sector numbers from
    // offset 76. It also gives the first DIFAT sector at offset 68 and the DIFAT sector count at
    // 72.
    const std::uint32_t fatSectors = U32At(file, 44);
    std::vector<std::uint32_t> fatSectorList, difatSectorList;
    for (std::uint32_t i = 0; i < 109 && i < fatSectors; ++i)
        fatSectorList.push_back(U32At(file, 76 + 4 * i));
    // A DIFAT sector holds 127 FAT sector numbers and, in its last four bytes, the number of the
    // next DIFAT sector.
    for (std::uint32_t d = U32At(file, 68); d != kEndOfChain; d = U32At(SectorAt(file, d), 508)) {
        difatSectorList.push_back(d);
        for (int i = 0; i < 127 && fatSectorList.size() < fatSectors; ++i)
            fatSectorList.push_back(U32At(SectorAt(file, d), 4 * i));
    }
    EXPECT_EQ(U32At(file, 72), difatSectorList.size());
    std::vector<std::uint32_t> fat;
    for (std::uint32_t sector : fatSectorList) {
        const std::string bytes = SectorAt(file, sector);
        for (int i = 0; i < 128; ++i) fat.push_back(U32At(bytes, 4 * i));
    }
    for (std::uint32_t sector : fatSectorList) EXPECT_EQ(fat.at(sector), 0xFFFFFFFDu);
    for (std::uint32_t sector : difatSectorList) EXPECT_EQ(fat.at(sector), 0xFFFFFFFCu);
    return fat;
}

std::string WorkbookStream(const std::string& file) {
    EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_EQ(file.size() % 512, 0u);
    const std::vector<std::uint32_t> fat = ReadFat(file);
    // The directory chain starts at the sector named at header offset 48. Its entries are 128
    // bytes each, with the stream size at entry offset 120 and the first sector at 116.
    const std::string directory = ReadChain(file, fat, U32At(file, 48));
    const std::string workbookName("W\0o\0r\0k\0b\0o\0o\0k\0\0\0", 18);
    for (std::size_t entry = 0; entry < directory.size(); entry += 128) {
        if (directory.compare(entry, workbookName.size(), workbookName) != 0) continue;
        const std::uint32_t size = U32At(directory, entry + 120);
        EXPECT_GE(size, 4096u) << "a smaller stream would belong in the mini stream";
        // The chain is read in whole sectors, so it is cut back to the stream's size.
        return ReadChain(file, fat, U32At(directory, entry + 116)).substr(0, size);
    }
    ADD_FAILURE() << "no Workbook stream";
    return {};
}

struct Record {
    std::uint32_t id;
    std::size_t at;  // stream offset of the record header
    std::string data;
};

// The records from `at` up to and including the next EOF.
std::vector<Record> SubstreamRecords(const std::string& stream, std::size_t at) {
    std::vector<Record> records;
    do {
        // A record is a two-byte id and a two-byte data size, followed by the data. The size is
        // checked against 8224.
        const std::uint32_t size = U16At(stream, at + 2);
        EXPECT_LE(size, 8224u);
        records.push_back({U16At(stream, at), at, stream.substr(at + 4, size)});
        at += 4 + size;
    } while (records.back().id != 0x000A);
    return records;
}

// Reads the SST and its CONTINUE records, checking the EXTSST index against where the strings start.
class SstReader {
public:
    explicit SstReader(std::vector<const Record*> records) : records_(std::move(records)) {}

    // The first SST record holds the total reference count at offset 0 and the unique string count
    // at 4, so strings start at 8. Each string is a two-byte character count, then a flags byte
    // whose low bit marks two-byte characters, then the characters.
    std::vector<std::u16string> ReadAll(std::vector<std::uint32_t>& stringStarts) {
        pos_ = 8;
        const std::uint32_t unique = U32At(Data(), 4);
        std::vector<std::u16string> strings;
        for (std::uint32_t i = 0; i < unique; ++i) {
            if (pos_ == Data().size()) NextRecord();
            // A string's count and flags must lie in one record, so at least three bytes must
            // remain where the string starts.
            EXPECT_GE(Data().size() - pos_, 3u) << "a string header split across records";
            // The start is stored as a stream offset, the form EXTSST keeps: the record's offset,
            // plus its four-byte header, plus the position in its data.
            stringStarts.push_back(static_cast<std::uint32_t>(records_[record_]->at + 4 + pos_));
            const std::uint32_t length = U16At(Data(), pos_);
            pos_ += 2;
            bool wide = Byte() & 1;
            std::u16string text;
            while (text.size() < length) {
                if (pos_ == Data().size()) {
                    // A string continued in a CONTINUE record gets a fresh flags byte there. Its
                    // width can therefore change mid-string, as it does in the long wide cell.
                    NextRecord();
                    wide = Byte() & 1;
                }
                text += static_cast<char16_t>(wide ? U16At(Data(), (pos_ += 2) - 2) : Byte());
            }
            strings.push_back(text);
        }
        return strings;
    }

private:
    const std::string& Data() const { return records_.at(record_)->data; }
    void NextRecord() {
        ++record_;
        pos_ = 0;
    }
    std::uint32_t Byte() { return static_cast<unsigned char>(Data().at(pos_++)); }

    std::vector<const Record*> records_;
    std::size_t record_ = 0, pos_ = 0;
};

void ExpectExtSstMatches(const Record& extSst, const std::vector<std::uint32_t>& stringStarts) {
    // The data holds the bucket size first, then eight bytes per bucket, starting with the stream
    // offset of the bucket's first string. With 20 strings and buckets of 8, that is 3 buckets and
    // 26 bytes, with bucket 2 pointing at string 16.
    const std::uint32_t bucket = U16At(extSst.data, 0);
    ASSERT_GE(bucket, 8u);
    const std::size_t buckets = (stringStarts.size() + bucket - 1) / bucket;
    ASSERT_EQ(extSst.data.size(), 2 + 8 * buckets);
    for (std::size_t b = 0; b < buckets; ++b)
        ASSERT_EQ(U32At(extSst.data, 2 + 8 * b), stringStarts[b * bucket]) << "bucket " << b;
}

// The sheet's cells as UTF-8 texts, DIMENSIONS rows by DIMENSIONS columns.
Rows ReadXlsCells(const fs::path& path) {
    const std::string stream = WorkbookStream(ReadWholeFile(path));
    const std::vector<Record> globals = SubstreamRecords(stream, 0);
    EXPECT_EQ(globals.front().id, 0x0809u);
    std::vector<const Record*> sst;
    std::size_t sheetAt = 0;
    for (const Record& r : globals) {
        // BOUNDSHEET, 0x0085, gives the sheet's stream offset. The SST, 0x00FC, is collected
        // together with every CONTINUE, 0x003C, that follows it.
        if (r.id == 0x0085) sheetAt = U32At(r.data, 0);
        if (r.id == 0x00FC || (r.id == 0x003C && !sst.empty())) sst.push_back(&r);
    }
    std::vector<std::uint32_t> stringStarts;
    const std::vector<std::u16string> strings = SstReader(sst).ReadAll(stringStarts);
    const auto extSst =
        std::find_if(globals.begin(), globals.end(), [](const Record& r) { return r.id == 0x00FF; });
    EXPECT_NE(extSst, globals.end());
    if (extSst != globals.end()) ExpectExtSstMatches(*extSst, stringStarts);

    const std::vector<Record> sheet = SubstreamRecords(stream, sheetAt);
    EXPECT_EQ(U16At(sheet.front().data, 2), 0x0010u) << "the BOUNDSHEET offset must lead to a worksheet BOF";
    Rows cells;
    std::uint32_t references = 0;
    for (const Record& r : sheet) {
        // DIMENSIONS sizes the grid, with the row count at data offset 4 and the column count at
        // 10. A cell that has no record stays an empty text.
        if (r.id == 0x0200) cells.assign(U32At(r.data, 4), std::vector<std::string>(U16At(r.data, 10)));
        if (r.id == 0x00FD) {
            // A string cell record gives its row at offset 0, its column at 2 and its shared
            // string index at 6. at() throws when any of these falls outside the grid or the
            // string table.
            cells.at(U16At(r.data, 0)).at(U16At(r.data, 2)) = Utf16ToUtf8(strings.at(U32At(r.data, 6)));
            ++references;
        }
    }
    // The SST's total reference count must equal the number of string cells found.
    EXPECT_EQ(U32At(sst.front()->data, 0), references);
    return cells;
}

// What the sheet should hold: the titles, then the rows, all as wide as the widest row.
Rows ExpectedCells(const ExportTable& table) {
    // Shorter rows are padded with empty texts, matching the empty cells that the sheet reader
    // leaves.
    Rows rows{table.titles};
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    for (auto& row : rows) row.resize(width);
    return rows;
}

ExportTable LongCellsTable() {
    // Long texts run over several CONTINUE records, one of them stored two bytes a character.
    return {{"narrow", "wide"},
            {{std::string(20000, 'n'), std::string(5000, 'a') + "中" + std::string(9000, 'b')}, {"n", "中"}}};
}

ExportTable FullSheetTable() {
    // All 65,536 rows with distinct texts: a shared string table of many records and a FAT
    // longer than the header's list of 109 FAT sectors.
    const std::string padding(40, '.');
    ExportTable table{{"A", "B"}, {}};
    for (int row = 1; row < 65536; ++row)
        table.rows.push_back(
            {"row " + std::to_string(row) + padding, "column B " + std::to_string(row) + padding});
    return table;
}

}  // namespace

TEST_F(TableExportTest, TextFileHasTitleRowFirstTabSeparatedCellsAndCrLf) {
    WriteTableAsText(folder_ / "t.txt", kMixedTable);
    EXPECT_EQ(ReadWholeFile(folder_ / "t.txt"),
              "ID\tTickets\tTag\r\n1\t1k2k3k\t\r\n2\tÜnïcödé ✓ 中文 😀\tx\r\n\t\tlast only\r\n");

    WriteTableAsText(folder_ / "t.txt", {{"ID"}, {}});
    EXPECT_EQ(ReadWholeFile(folder_ / "t.txt"), "ID\r\n");
}

TEST_F(TableExportTest, HtmlIsOneUtf8TableWithEveryCellEscaped) {
    WriteTableAsHtml(folder_ / "t.html", {{"a&b", "<th>"}, {{"\"q\" 's'", "中文"}, {"", "x"}}});
    const std::string html = ReadWholeFile(folder_ / "t.html");
    // rfind from position 0 matches only at the start, so the file must begin with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"UTF-8\">"), std::string::npos);
    EXPECT_NE(html.find("<table border=\"1\">\r\n"
                        "<tr><th>a&amp;b</th><th>&lt;th&gt;</th></tr>\r\n"
                        "<tr><td>&quot;q&quot; &#39;s&#39;</td><td>中文</td></tr>\r\n"
                        "<tr><td></td><td>x</td></tr>\r\n"
                        "</table>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("</html>"), std::string::npos);
}

TEST_F(TableExportTest, XlsHoldsEveryCellAsText) {
    const std::vector<std::pair<const char*, ExportTable>> cases{
        {"mixed", kMixedTable},
        {"titles only", {{"ID", "Tickets"}, {}}},
        {"repeated texts", {{"x", "x"}, {{"x", "y"}, {"y", "x"}}}},
        {"long cells", LongCellsTable()},
        {"full sheet", FullSheetTable()},
    };
    for (const auto& [name, table] : cases) {
        SCOPED_TRACE(name);
        WriteTableAsXls(folder_ / "t.xls", table);
        EXPECT_EQ(ReadXlsCells(folder_ / "t.xls"), ExpectedCells(table));
    }
}

TEST_F(TableExportTest, XlsRefusesWhatTheFormatCannotHoldAndKeepsTheOldFile) {
    // A title row plus 65536 rows is 65537 rows, one more than the full-sheet case. 257 columns
    // and a 32768-character cell are also refused, while a 32767-character cell passes below.
    ExportTable tooManyRows{{"A"}, Rows(65536, {"1"})};
    ExportTable tooManyColumns{std::vector<std::string>(257, "c"), {}};
    ExportTable tooLongCell{{"A"}, {{std::string(32768, 'x')}}};
    // The old file is plain text, so unchanged contents show that each refused write left it
    // alone.
    WriteTableAsText(folder_ / "t.xls", {{"old"}, {}});
    for (const ExportTable* table : {&tooManyRows, &tooManyColumns, &tooLongCell}) {
        EXPECT_THROW(WriteTableAsXls(folder_ / "t.xls", *table), Exception);
        EXPECT_EQ(ReadWholeFile(folder_ / "t.xls"), "old\r\n");
    }
    const ExportTable longestCell{{"A"}, {{std::string(32767, 'x')}}};
    WriteTableAsXls(folder_ / "t.xls", longestCell);
    EXPECT_EQ(ReadXlsCells(folder_ / "t.xls"), ExpectedCells(longestCell));
}

TEST_F(TableExportTest, UnwritableFileThrowsFileError) {
    using Writer = std::function<void(const fs::path&, const ExportTable&)>;
    for (const Writer& write :
         {Writer(WriteTableAsText), Writer(WriteTableAsHtml), Writer(WriteTableAsXls)}) {
        try {
            // The folder "missing" is never created, so every writer must fail to open its file.
            write(folder_ / "missing" / "t", kMixedTable);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "File error!");
        }
    }
}
