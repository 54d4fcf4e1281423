#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// An ini file with the semantics the program's settings files were written with:
// sections and keys compare without letter case, values are kept verbatim (trailing
// blanks survive), a missing or unreadable value gives the default, a UTF-8 byte-order
// mark is read past and kept, and every write is saved to disk at once (through a temporary
// file, so a crash never truncates it).
struct IniValue {
    std::string section;
    std::string key;
    std::string value;
};

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

    void SetPath(std::filesystem::path path) { path_ = std::move(path); }
    const std::filesystem::path& Path() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Every section and key of the file, in file order, as written there.
    std::vector<std::pair<std::string, std::string>> Keys() const;

    // Throws Exception("File error!") when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    // All the values in one replacement of the file; throws Exception(errorMessage) when it
    // cannot be written.
    void WriteStrings(const std::vector<IniValue>& values, const std::string& errorMessage = "File error!");
    // The file's lines as WriteStrings would write them.
    std::vector<std::string> LinesWith(const std::vector<IniValue>& values) const;
    void EraseSection(const std::string& section);

private:
    struct Text {
        std::vector<std::string> lines;
        bool byteOrderMark = false;
    };
    Text Load() const;
    // The lines as the file holds them, its byte-order mark in front.
    static std::vector<std::string> WrittenLines(Text text);
    void Save(Text text, const std::string& errorMessage = "File error!");
    std::vector<std::string> Lines() const;
    std::filesystem::path path_;
};
