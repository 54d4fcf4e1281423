/*
 * Writes an ExportTable as tab-separated text, as an HTML table, or as an XLS workbook. The text
 * and HTML forms are written straight to the stream that ReplaceFile hands over. The XLS form is
 * first built in memory. CollectCells turns each non-empty cell into UTF-16 and assigns each
 * distinct text one index. WriteGlobals then writes the workbook records and the shared string
 * table, and WriteSheet writes one LABELSST record per cell that points into that table. After the
 * globals are written, the sheet's start offset is patched into BOUNDSHEET. WriteCompoundFile then
 * wraps the stream in a compound file, placing the directory, FAT and any DIFAT sectors after it.
 */
#include "core/common/table_export.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <unordered_map>

#include "core/common/exception.h"
#include "core/common/file_util.h"

namespace fs = std::filesystem;

namespace {

// ---- text and HTML ----

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Each input character is handled once, so the '&' of an entity already written out is never
    // escaped again. Quotes are escaped as well, so the result can also stand inside an attribute
    // value.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Tabs go only between cells, so a row with no cells writes just the CR LF.
void WriteTextLine(std::ostream& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out << '\t';
        out << cells[i];
    }
    out << "\r\n";
}

// WriteTableAsHtml passes "th" for the title row and "td" for the data rows.
void WriteHtmlRow(std::ostream& out, const std::vector<std::string>& cells, const char* tag) {
    out << "<tr>";
    for (const auto& cell : cells) out << '<' << tag << '>' << HtmlEscaped(cell) << "</" << tag << '>';
    out << "</tr>\r\n";
}

// ---- UTF-8 to UTF-16 ----

// Length of the UTF-8 sequence led by `lead`, or 0 when it cannot lead one.
int Utf8SequenceLength(unsigned char lead) {
    // Any byte from 0x80 to 0xC1 falls through to 0: 0x80 to 0xBF are continuation bytes, and 0xC0
    // and 0xC1 could only start overlong two-byte forms. Bytes above 0xF4 would lead to values
    // past U+10FFFF.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the code point at `pos` and advances it; a malformed sequence gives U+FFFD and one byte.
char32_t NextCodePoint(const std::string& text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int length = Utf8SequenceLength(lead);
    // An ASCII byte is its own code point, so there is no continuation to check.
    if (length == 1) return text[pos++] & 0x7F;
    // The mask keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F keeps 5 bits for a two-byte
    // lead, 0x0F keeps 4 for three bytes, and 0x07 keeps 3 for four.
    char32_t cp = length == 0 ? 0 : lead & (0x7F >> length);
    // The length check comes before any continuation byte is read, so a sequence cut off by the
    // end of the text is never read past its end.
    bool valid = length > 0 && pos + length <= text.size();
    for (int i = 1; valid && i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        valid = (next & 0xC0) == 0x80;
        cp = (cp << 6) | (next & 0x3F);
    }
    // A value below the smallest value its length can encode is an overlong form; for example, E0
    // 80 80 decodes to 0, which is below 0x800.
    const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (!valid || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // Stepping only one byte lets the next byte be tried as a lead, so a broken sequence costs
        // one replacement character and does not swallow a valid character after it.
        ++pos;
        return 0xFFFD;
    }
    pos += length;
    return cp;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit (four bytes give two), so this reservation is
    // enough.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = NextCodePoint(text, pos);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // This builds a surrogate pair. For U+1F600, cp - 0x10000 = 0xF600; the high unit is
            // 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// ---- little-endian bytes ----

void PutU8(std::string& out, unsigned value) { out += static_cast<char>(value & 0xFF); }
// Values are written least significant byte first, and PutU32 is built from two PutU16 calls in
// the same order.
void PutU16(std::string& out, unsigned value) {
    PutU8(out, value);
    PutU8(out, value >> 8);
}
void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}
// This overwrites four bytes that must already be in `out`; WorkbookStream uses it to patch a
// field after the rest of the stream exists.
void SetU32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool NeedsHighBytes(const std::u16string& text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
}

// Characters stored one byte each when none needs more, else as UTF-16LE.
void PutChars(std::string& out, const std::u16string& text, std::size_t from, std::size_t count, bool wide) {
    // When `wide` is false, NeedsHighBytes has shown that every unit is at most 0xFF, so PutU8's
    // mask loses nothing.
    for (std::size_t i = from; i < from + count; ++i) wide ? PutU16(out, text[i]) : PutU8(out, text[i]);
}

// ---- BIFF8 workbook stream ----

constexpr std::size_t kMaxRecordData = 8224;
// These limits are checked by CollectCells through RequireFitsXls. The row limit counts the title
// row.
constexpr std::size_t kMaxRows = 65536;
constexpr std::size_t kMaxColumns = 256;
constexpr std::size_t kMaxCellChars = 32767;
constexpr unsigned kCellXf = 15;  // the first XF after the 15 style XFs

namespace sid {
constexpr unsigned kEof = 0x000A, kCodepage = 0x0042, kWindow1 = 0x003D, kFont = 0x0031, kXf = 0x00E0,
                   kStyle = 0x0293, kBoundsheet = 0x0085, kSst = 0x00FC, kContinue = 0x003C, kExtsst = 0x00FF,
                   kBof = 0x0809, kDimensions = 0x0200, kLabelSst = 0x00FD, kWindow2 = 0x023E;
}

// Every record is its id and its data length, each as 16 bits, followed by the data itself.
void PutRecord(std::string& stream, unsigned id, const std::string& data) {
    PutU16(stream, id);
    PutU16(stream, static_cast<unsigned>(data.size()));
    stream += data;
}

// WriteGlobals passes 0x0005 and WriteSheet passes 0x0010.
std::string BofData(unsigned substreamType) {
    std::string d;
    PutU16(d, 0x0600);  // BIFF8
    PutU16(d, substreamType);
    PutU16(d, 0x0DBB);  // build
    PutU16(d, 0x07CC);  // year
    PutU32(d, 0);
    PutU32(d, 0x06);  // lowest version that may read the file
    return d;
}

std::string Window1Data() {
    std::string d;
    for (unsigned v : {0u, 0u, 0x4000u, 0x2000u, 0x0038u, 0u, 0u, 1u, 0x0258u}) PutU16(d, v);
    return d;
}

std::string FontData() {
    std::string d;
    PutU16(d, 200);     // 10 points in twips
    PutU16(d, 0);       // no attributes
    PutU16(d, 0x7FFF);  // automatic colour
    PutU16(d, 400);     // normal weight
    PutU16(d, 0);       // no super/subscript
    PutU32(d, 0);       // underline, family, charset, reserved
    const std::string name = "Arial";
    // The length byte is followed by an option byte of 0, the same flag that SstBuilder writes for
    // one-byte characters. BoundsheetData writes its name the same way.
    PutU8(d, static_cast<unsigned>(name.size()));
    PutU8(d, 0);
    d += name;
    return d;
}

std::string XfData(bool styleXf) {
    std::string d;
    PutU16(d, 0);                          // font
    PutU16(d, 0);                          // General format
    PutU16(d, styleXf ? 0xFFF5 : 0x0001);  // locked; a style XF has no parent
    PutU16(d, 0x0020);                     // bottom aligned
    PutU16(d, styleXf ? 0xF400 : 0x0000);
    PutU32(d, 0);       // no borders
    PutU32(d, 0);       // no border colours, no pattern
    PutU16(d, 0x20C0);  // default pattern colours
    return d;
}

// WriteGlobals records where this record's data starts, and WorkbookStream later overwrites the
// leading zero with the sheet's BOF offset.
std::string BoundsheetData(const std::string& name) {
    std::string d;
    PutU32(d, 0);  // sheet BOF position, set once known
    PutU8(d, 0);   // visible
    PutU8(d, 0);   // worksheet
    PutU8(d, static_cast<unsigned>(name.size()));
    PutU8(d, 0);
    d += name;
    return d;
}

// The shared string table split into an SST record and CONTINUE records. A string's characters
// may run on into the next record, which then starts with the string's option byte again.
class SstBuilder {
public:
    // The first record's data starts with the total number of cell references and the number of
    // unique strings, so the first string starts at data offset 8.
    SstBuilder(std::uint32_t references, std::uint32_t unique) {
        records_.emplace_back();
        PutU32(records_.back(), references);
        PutU32(records_.back(), unique);
        // Each bucket of EXTSST index entries covers at least 8 strings and grows so that there
        // are about 128 buckets at most; 2000 unique strings gives 2000 / 128 + 1 = 16 per bucket.
        bucketSize_ = std::max<std::uint32_t>(8, unique / 128 + 1);
    }

    void Add(const std::u16string& text) {
        const bool wide = NeedsHighBytes(text);
        const std::size_t charSize = wide ? 2 : 1;
        // The 3-byte header (length plus option byte) and at least one character must fit
        // together, so a string header is never left alone at the end of a record.
        if (Space() < 3 + charSize) records_.emplace_back();
        // The position is taken after any new record has been started, so it points at this
        // string's length field.
        if (count_++ % bucketSize_ == 0)
            bucketStarts_.push_back({records_.size() - 1, records_.back().size()});
        PutU16(records_.back(), static_cast<unsigned>(text.size()));
        PutU8(records_.back(), wide ? 1 : 0);
        for (std::size_t done = 0; done < text.size();) {
            // A character's bytes are never split between records. With 5 bytes left and wide
            // text, 2 characters fit, and the leftover byte triggers a new CONTINUE record on the
            // next pass.
            if (Space() < charSize) {
                records_.emplace_back();
                PutU8(records_.back(), wide ? 1 : 0);
            }
            // Because the header check guarantees room for at least one character, the first pass
            // always writes some characters.
            const std::size_t count = std::min(text.size() - done, Space() / charSize);
            PutChars(records_.back(), text, done, count, wide);
            done += count;
        }
    }

    // Appends the SST, its CONTINUE records and the EXTSST index to `stream`.
    void WriteTo(std::string& stream) const {
        std::vector<std::size_t> recordStarts;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            // This holds the stream offset of each record's 4-byte header, which the EXTSST
            // entries need as absolute positions.
            recordStarts.push_back(stream.size());
            PutRecord(stream, i == 0 ? sid::kSst : sid::kContinue, records_[i]);
        }
        std::string index;
        PutU16(index, bucketSize_);
        for (const auto& [record, offset] : bucketStarts_) {
            // For example, the first string sits at data offset 8. If its SST record starts at
            // stream byte 1000, the entry gives 1012 as the stream position and 12 as the position
            // within the record.
            const std::size_t inRecord = 4 + offset;  // counted from the record header
            PutU32(index, static_cast<std::uint32_t>(recordStarts[record] + inRecord));
            PutU16(index, static_cast<unsigned>(inRecord));
            PutU16(index, 0);
        }
        PutRecord(stream, sid::kExtsst, index);
    }

private:
    // This is the number of data bytes still free in the last record before it reaches
    // kMaxRecordData.
    std::size_t Space() const { return kMaxRecordData - records_.back().size(); }

    std::vector<std::string> records_;
    std::vector<std::pair<std::size_t, std::size_t>> bucketStarts_;  // (record, offset in its data)
    std::uint32_t bucketSize_ = 8;
    std::uint32_t count_ = 0;
};

struct SheetCell {
    unsigned row, column;
    std::uint32_t stringIndex;
};

// Every non-empty cell, title row first, with its text's index among the unique texts.
struct SheetContent {
    std::vector<SheetCell> cells;
    std::vector<std::u16string> strings;
    std::size_t rowCount = 0, columnCount = 0;
};

void RequireFitsXls(bool fits) {
    if (!fits) throw Exception("The table does not fit into an XLS file!");
}

SheetContent CollectCells(const ExportTable& table) {
    SheetContent sheet;
    // This maps each text to its position in `strings`, in order of first appearance.
    std::unordered_map<std::u16string, std::uint32_t> indexOf;
    // The extra row is the title row, which is row 0. Data row i becomes row i + 1.
    sheet.rowCount = table.rows.size() + 1;
    auto addRow = [&](unsigned row, const std::vector<std::string>& cells) {
        RequireFitsXls(cells.size() <= kMaxColumns);
        sheet.columnCount = std::max(sheet.columnCount, cells.size());
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Empty cells get no record at all, so they neither take a string index nor count as a
            // reference.
            if (cells[column].empty()) continue;
            std::u16string text = Utf8ToUtf16(cells[column]);
            // The length is counted in UTF-16 units, so a character written as a surrogate pair
            // counts as two.
            RequireFitsXls(text.size() <= kMaxCellChars);
            // A repeated text keeps its first index: the cells "a", "b", "a" get indices 0, 1, 0,
            // and `strings` holds only "a" and "b". The map stores its own copy of the key, so
            // `text` can still be moved afterwards.
            const auto [it, added] =
                indexOf.try_emplace(text, static_cast<std::uint32_t>(sheet.strings.size()));
            if (added) sheet.strings.push_back(std::move(text));
            sheet.cells.push_back({row, static_cast<unsigned>(column), it->second});
        }
    };
    // The row count is checked before any cell is converted, so a table with too many rows fails
    // without doing that work.
    RequireFitsXls(sheet.rowCount <= kMaxRows);
    addRow(0, table.titles);
    for (std::size_t i = 0; i < table.rows.size(); ++i) addRow(static_cast<unsigned>(i + 1), table.rows[i]);
    return sheet;
}

void WriteGlobals(std::string& stream, const SheetContent& sheet, std::size_t& boundsheetAt) {
    PutRecord(stream, sid::kBof, BofData(0x0005));
    std::string codepage;
    PutU16(codepage, 1200);  // UTF-16
    PutRecord(stream, sid::kCodepage, codepage);
    PutRecord(stream, sid::kWindow1, Window1Data());
    for (int i = 0; i < 5; ++i) PutRecord(stream, sid::kFont, FontData());
    for (int i = 0; i < 15; ++i) PutRecord(stream, sid::kXf, XfData(true));
    // This is XF 15, the kCellXf that every LABELSST record refers to.
    PutRecord(stream, sid::kXf, XfData(false));
    PutRecord(stream, sid::kStyle, std::string("\x00\x80\x00\xFF", 4));  // built-in "Normal" on XF 0
    // The added 4 skips the record header, so this points at the first data field of BOUNDSHEET,
    // the sheet position that BoundsheetData leaves as 0.
    boundsheetAt = stream.size() + 4;
    PutRecord(stream, sid::kBoundsheet, BoundsheetData("Sheet1"));
    // References count every non-empty cell, while the unique count is the number of distinct
    // texts, so the two differ whenever texts repeat.
    SstBuilder sst(static_cast<std::uint32_t>(sheet.cells.size()),
                   static_cast<std::uint32_t>(sheet.strings.size()));
    for (const auto& text : sheet.strings) sst.Add(text);
    sst.WriteTo(stream);
    PutRecord(stream, sid::kEof, {});
}

void WriteSheet(std::string& stream, const SheetContent& sheet) {
    PutRecord(stream, sid::kBof, BofData(0x0010));
    std::string dimensions;
    // The rows go from 0 to one past the last used row; with 3 data rows this writes 0 and 4. The
    // columns are written the same way.
    PutU32(dimensions, 0);
    PutU32(dimensions, static_cast<std::uint32_t>(sheet.rowCount));
    PutU16(dimensions, 0);
    PutU16(dimensions, static_cast<unsigned>(sheet.columnCount));
    PutU16(dimensions, 0);
    PutRecord(stream, sid::kDimensions, dimensions);
    for (const auto& cell : sheet.cells) {
        std::string label;
        // Row numbers fit into 16 bits because rowCount is at most 65536, which makes the highest
        // row 65535.
        PutU16(label, cell.row);
        PutU16(label, cell.column);
        PutU16(label, kCellXf);
        PutU32(label, cell.stringIndex);
        PutRecord(stream, sid::kLabelSst, label);
    }
    std::string window2;
    for (unsigned v : {0x06B6u, 0u, 0u, 0x40u, 0u, 0u, 0u, 0u, 0u}) PutU16(window2, v);
    PutRecord(stream, sid::kWindow2, window2);
    PutRecord(stream, sid::kEof, {});
}

std::string WorkbookStream(const ExportTable& table) {
    const SheetContent sheet = CollectCells(table);
    std::string stream;
    std::size_t boundsheetAt = 0;
    WriteGlobals(stream, sheet, boundsheetAt);
    // The globals must be complete, including the whole SST, before this runs, because the size of
    // the stream at this point is the offset at which the sheet's BOF is written next.
    SetU32(stream, boundsheetAt, static_cast<std::uint32_t>(stream.size()));
    WriteSheet(stream, sheet);
    return stream;
}

// ---- compound file (version 3, 512-byte sectors) ----

constexpr std::size_t kSector = 512;
// Each FAT sector holds 128 four-byte sector numbers.
constexpr std::size_t kEntriesPerSector = kSector / 4;
// The header itself lists the first 109 FAT sectors; more FAT sectors need DIFAT sectors.
constexpr std::size_t kHeaderDifat = 109;
constexpr std::uint32_t kFreeSect = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD,
                        kDifSect = 0xFFFFFFFC, kNoStream = 0xFFFFFFFF;
// Streams below this size would have to live in the mini stream.
constexpr std::size_t kMiniStreamCutoff = 4096;

std::size_t SectorsFor(std::size_t bytes) { return (bytes + kSector - 1) / kSector; }

// Sector layout: the stream, one directory sector, the FAT sectors, the DIFAT sectors.
struct CompoundLayout {
    std::size_t streamSectors, fatSectors = 1, difatSectors = 0;
    std::size_t DirectorySector() const { return streamSectors; }
    std::size_t FirstFatSector() const { return streamSectors + 1; }
    std::size_t FirstDifatSector() const { return FirstFatSector() + fatSectors; }
    std::size_t Total() const { return FirstDifatSector() + difatSectors; }
};

CompoundLayout LayoutFor(std::size_t streamBytes) {
    CompoundLayout layout{SectorsFor(streamBytes)};
    for (;;) {
        // The FAT must also cover its own sectors and the DIFAT sectors, so adding sectors can
        // require more FAT. The loop repeats until the counts stop changing. With 127 stream
        // sectors the total of 129 needs 2 FAT sectors; the new total of 130 still needs 2, so the
        // loop ends.
        const std::size_t fat = (layout.Total() + kEntriesPerSector - 1) / kEntriesPerSector;
        const std::size_t extra = fat > kHeaderDifat ? fat - kHeaderDifat : 0;
        // This rounds up, since each DIFAT sector lists 127 FAT sectors and keeps its last slot
        // for the next DIFAT sector.
        const std::size_t difat = (extra + kEntriesPerSector - 2) / (kEntriesPerSector - 1);
        if (fat == layout.fatSectors && difat == layout.difatSectors) return layout;
        layout.fatSectors = fat;
        layout.difatSectors = difat;
    }
}

// The header is exactly 512 bytes (76 bytes of fields plus 109 four-byte entries), so the stream's
// sector 0 follows directly after it.
std::string CompoundHeader(const CompoundLayout& layout) {
    std::string h("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.append(16, '\0');  // class id
    // The value 9 is the sector shift: 2 to the 9th is 512, which matches kSector.
    for (unsigned v : {0x003Eu, 0x0003u, 0xFFFEu, 9u, 6u, 0u, 0u, 0u}) PutU16(h, v);
    PutU32(h, 0);  // directory sectors (always 0 in version 3)
    PutU32(h, static_cast<std::uint32_t>(layout.fatSectors));
    PutU32(h, static_cast<std::uint32_t>(layout.DirectorySector()));
    PutU32(h, 0);  // transaction signature
    PutU32(h, kMiniStreamCutoff);
    PutU32(h, kEndOfChain);  // no mini FAT
    PutU32(h, 0);
    // Without any DIFAT sectors, the chain start is kEndOfChain.
    PutU32(h, layout.difatSectors ? static_cast<std::uint32_t>(layout.FirstDifatSector()) : kEndOfChain);
    PutU32(h, static_cast<std::uint32_t>(layout.difatSectors));
    // Unused header slots are filled with kFreeSect.
    for (std::size_t i = 0; i < kHeaderDifat; ++i)
        PutU32(h,
               i < layout.fatSectors ? static_cast<std::uint32_t>(layout.FirstFatSector() + i) : kFreeSect);
    return h;
}

// Each entry is 128 bytes: a 64-byte name area, the name length, the type, the colour, two sibling
// links, the child, 36 zero bytes, the start sector, the size, and a final 32-bit zero.
std::string DirectoryEntry(const std::u16string& name, unsigned type, std::uint32_t child,
                           std::uint32_t start, std::uint32_t size) {
    std::string e;
    for (char16_t c : name) PutU16(e, c);
    e.resize(64, '\0');
    // The length is in bytes and includes a terminating zero: "Workbook" has 8 characters, giving
    // 18.
    PutU16(e, name.empty() ? 0 : static_cast<unsigned>((name.size() + 1) * 2));
    PutU8(e, type);
    PutU8(e, type == 0 ? 0 : 1);  // black, unless the entry is unused
    PutU32(e, kNoStream);
    PutU32(e, kNoStream);
    PutU32(e, child);
    e.append(16 + 4 + 8 + 8, '\0');  // class id, state bits, times
    PutU32(e, start);
    PutU32(e, size);
    PutU32(e, 0);
    return e;
}

// Four 128-byte entries fill exactly one sector. The two unused entries pad the sector.
std::string DirectorySector(std::size_t streamBytes) {
    // The root's child is entry 1, the Workbook. The root has no stream of its own, because no
    // mini stream is written.
    std::string d = DirectoryEntry(u"Root Entry", 5, 1, kEndOfChain, 0);
    d += DirectoryEntry(u"Workbook", 2, kNoStream, 0, static_cast<std::uint32_t>(streamBytes));
    d += DirectoryEntry(u"", 0, kNoStream, 0, 0);
    d += DirectoryEntry(u"", 0, kNoStream, 0, 0);
    return d;
}

std::string FatAndDifatSectors(const CompoundLayout& layout) {
    std::vector<std::uint32_t> fat(layout.fatSectors * kEntriesPerSector, kFreeSect);
    // Stream sectors are chained in order, 0 to 1 to 2 and so on. The last one ends the chain,
    // which needs streamSectors to be at least 1; WriteCompoundFile guarantees this by padding.
    for (std::size_t i = 0; i + 1 < layout.streamSectors; ++i) fat[i] = static_cast<std::uint32_t>(i + 1);
    fat[layout.streamSectors - 1] = kEndOfChain;
    // The directory is a single sector, so its chain ends at once.
    fat[layout.DirectorySector()] = kEndOfChain;
    for (std::size_t i = 0; i < layout.fatSectors; ++i) fat[layout.FirstFatSector() + i] = kFatSect;
    for (std::size_t i = 0; i < layout.difatSectors; ++i) fat[layout.FirstDifatSector() + i] = kDifSect;

    std::string out;
    // Entries past Total() stay kFreeSect and fill out the last FAT sector.
    for (std::uint32_t entry : fat) PutU32(out, entry);
    // Each DIFAT sector lists 127 further FAT sectors and then the next DIFAT sector.
    std::size_t nextFat = kHeaderDifat;
    // Numbering continues at 109 because the header already lists the FAT sectors before that.
    for (std::size_t d = 0; d < layout.difatSectors; ++d) {
        for (std::size_t i = 0; i + 1 < kEntriesPerSector; ++i, ++nextFat)
            PutU32(out, nextFat < layout.fatSectors
                            ? static_cast<std::uint32_t>(layout.FirstFatSector() + nextFat)
                            : kFreeSect);
        // The last slot chains to the next DIFAT sector, or ends the chain in the last one.
        PutU32(out, d + 1 < layout.difatSectors
                        ? static_cast<std::uint32_t>(layout.FirstDifatSector() + d + 1)
                        : kEndOfChain);
    }
    return out;
}

void WriteCompoundFile(std::ostream& out, std::string stream) {
    // Padding the stream to the cutoff keeps it out of the mini stream, which this writer does not
    // build. The zero bytes follow the final EOF record, and the padded size becomes the Workbook
    // size in the directory.
    if (stream.size() < kMiniStreamCutoff) stream.resize(kMiniStreamCutoff, '\0');
    const CompoundLayout layout = LayoutFor(stream.size());
    const std::size_t streamBytes = stream.size();
    // The zeros added here only fill the last sector; the directory still records streamBytes.
    stream.resize(layout.streamSectors * kSector, '\0');
    // The write order follows CompoundLayout: the stream, then the directory sector, then the FAT
    // sectors, then the DIFAT sectors.
    out << CompoundHeader(layout) << stream << DirectorySector(streamBytes) << FatAndDifatSectors(layout);
}

}  // namespace

// The title row is written first, even when `titles` is empty, in which case it is a bare line
// end.
void WriteTableAsText(const fs::path& path, const ExportTable& table) {
    ReplaceFile(path, [&](std::ostream& out) {
        WriteTextLine(out, table.titles);
        for (const auto& row : table.rows) WriteTextLine(out, row);
    });
}

// The page title is the file name without its extension, escaped like the cells.
void WriteTableAsHtml(const fs::path& path, const ExportTable& table) {
    ReplaceFile(path, [&](std::ostream& out) {
        out << "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"UTF-8\">\r\n<title>"
            << HtmlEscaped(path.stem().string())
            << "</title>\r\n</head>\r\n<body>\r\n<table border=\"1\">\r\n";
        WriteHtmlRow(out, table.titles, "th");
        for (const auto& row : table.rows) WriteHtmlRow(out, row, "td");
        out << "</table>\r\n</body>\r\n</html>\r\n";
    });
}

void WriteTableAsXls(const fs::path& path, const ExportTable& table) {
    // The workbook is built before ReplaceFile is called, so a table that does not fit throws
    // before any file is written.
    std::string stream = WorkbookStream(table);
    ReplaceFile(path, [&](std::ostream& out) { WriteCompoundFile(out, std::move(stream)); });
}
