/*
 * Reads and edits an ini file as a list of text lines, and reads the file again on every call, so
 * nothing is kept between calls. Load strips a byte-order mark and splits the lines; the helpers
 * find a section header by name without letter case, the section's end at the next header, and a
 * key line inside it. Every write loads the lines, applies each value through SetValue, puts the
 * byte-order mark back on the first line and saves the whole file through SaveLines. A file that
 * cannot be read loads as no lines.
 */
#include "core/common/ini_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, so std::equal never runs past b. Casting to unsigned char
    // keeps bytes above 127 from reaching std::tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "[name]" gives "name"; any other line gives nothing.
std::optional<std::string> SectionName(const std::string& line) {
    const std::string t = Trim(line);
    // Example: "  [Main] " trims to "[Main]" and gives "Main"; "[ x ]" gives "x"; "[]" gives an
    // empty name; a one-character line gives nothing.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
    return Trim(std::string_view(t).substr(1, t.size() - 2));
}

struct KeyValue {
    std::string key;
    std::string value;
};

std::optional<KeyValue> SplitKeyValue(const std::string& line) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    // Only the key is trimmed. The value is everything after the first '=', blanks included: "Key
    // = a=b " gives key "Key" and value " a=b ".
    return KeyValue{Trim(std::string_view(line).substr(0, eq)), line.substr(eq + 1)};
}

// Index of the section's header line, or -1.
long FindSection(const std::vector<std::string>& lines, const std::string& section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        // The first matching header wins, so a later section of the same name is never seen.
        if (name && EqualsNoCase(*name, section)) return static_cast<long>(i);
    }
    return -1;
}

// One past the last line that belongs to the section starting at `header`.
std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t header) {
    // Blank lines and lines without '=' up to the next header belong to the section.
    std::size_t i = header + 1;
    while (i < lines.size() && !SectionName(lines[i])) ++i;
    return i;
}

long FindKey(const std::vector<std::string>& lines, long header, const std::string& key) {
    // Taking FindSection's -1 here lets callers pass its result straight through.
    if (header < 0) return -1;
    const std::size_t end = SectionEnd(lines, static_cast<std::size_t>(header));
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
        const auto kv = SplitKeyValue(lines[i]);
        // The first matching key of the section wins.
        if (kv && EqualsNoCase(kv->key, key)) return static_cast<long>(i);
    }
    return -1;
}

// Puts `value` under the key, adding the section or the key where missing.
void SetValue(std::vector<std::string>& lines, const IniValue& value) {
    const long header = FindSection(lines, value.section);
    const std::string entry = value.key + "=" + value.value;
    if (header < 0) {
        // A new section goes at the end, after one blank line unless the file is empty or already
        // ends in a blank line.
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + value.section + "]");
        lines.push_back(entry);
    } else if (const long at = FindKey(lines, header, value.key); at >= 0) {
        // The whole line is replaced, so the key now has the spelling of value.key.
        lines[static_cast<std::size_t>(at)] = entry;
    } else {
        // After the section's last non-blank line, so a blank separator stays last.
        std::size_t insertAt = SectionEnd(lines, static_cast<std::size_t>(header));
        while (insertAt > static_cast<std::size_t>(header) + 1 && Trim(lines[insertAt - 1]).empty())
            --insertAt;
        lines.insert(lines.begin() + static_cast<long>(insertAt), entry);
    }
}

}  // namespace

IniFile::Text IniFile::Load() const {
    Text text;
    std::string bytes;
    try {
        bytes = ReadWholeFile(path_);
    } catch (...) {
        // Any read failure, a missing file included, gives no lines and no byte-order mark.
        return text;
    }
    const std::string_view body = StripByteOrderMark(bytes);
    // The mark is detected by the length that stripping removed.
    text.byteOrderMark = body.size() != bytes.size();
    text.lines = SplitLines(body);
    return text;
}

std::vector<std::string> IniFile::Lines() const { return Load().lines; }

std::vector<std::string> IniFile::WrittenLines(Text text) {
    // With no lines, the mark is dropped.
    if (text.byteOrderMark && !text.lines.empty()) text.lines.front().insert(0, kByteOrderMark);
    return std::move(text.lines);
}

void IniFile::Save(Text text, const std::string& errorMessage) {
    SaveLines(path_, WrittenLines(std::move(text)), errorMessage);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    const auto lines = Lines();
    const long at = FindKey(lines, FindSection(lines, section), key);
    if (at < 0) return fallback;
    // The dereference holds because FindKey only returns lines that SplitKeyValue accepted.
    return SplitKeyValue(lines[static_cast<std::size_t>(at)])->value;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    // Without this check, ReadString's "" would be passed to the conversion. A present value is
    // trimmed and converted by StrToIntDef, with fallback passed to it.
    if (!ValueExists(section, key)) return fallback;
    return StrToIntDef(Trim(ReadString(section, key, "")), fallback);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    // Any nonzero integer is true; the fallback goes through as 1 or 0.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const std::string& section) const { return FindSection(Lines(), section) >= 0; }

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    const auto lines = Lines();
    return FindKey(lines, FindSection(lines, section), key) >= 0;
}

std::vector<std::pair<std::string, std::string>> IniFile::Keys() const {
    std::vector<std::pair<std::string, std::string>> keys;
    std::optional<std::string> section;
    for (const std::string& line : Lines()) {
        if (auto name = SectionName(line)) {
            section = std::move(name);
        } else if (const auto kv = SplitKeyValue(line); kv && section) {
            keys.emplace_back(*section, kv->key);
        }
    }
    return keys;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    WriteStrings({{section, key, value}});
}

std::vector<std::string> IniFile::LinesWith(const std::vector<IniValue>& values) const {
    Text text = Load();
    // Values are applied in order: a later value for the same key overwrites an earlier one, and a
    // section added by one value is found by the next.
    for (const IniValue& value : values) SetValue(text.lines, value);
    return WrittenLines(std::move(text));
}

void IniFile::WriteStrings(const std::vector<IniValue>& values, const std::string& errorMessage) {
    SaveLines(path_, LinesWith(values), errorMessage);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, IntToStr(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(const std::string& section) {
    Text text = Load();
    auto& lines = text.lines;
    const long header = FindSection(lines, section);
    // A missing section writes nothing.
    if (header < 0) return;
    const std::size_t end = SectionEnd(lines, static_cast<std::size_t>(header));
    // The header through the line before the next header is removed, trailing blank lines
    // included.
    lines.erase(lines.begin() + header, lines.begin() + static_cast<long>(end));
    Save(std::move(text));
}
