#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Whole-file reads and crash-safe replacement of files.

// The file's bytes; throws Exception(errorMessage) when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path,
                          const std::string& errorMessage = "Read File Error!");

// Lines of a text file; a CR, an LF or CR LF ends a line. A final line end adds no empty line.
std::vector<std::string> LoadLines(const std::filesystem::path& path);
std::vector<std::string> SplitLines(const std::string& text);
// Writes every line followed by CR LF, replacing the file atomically.
void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// A unique, not yet existing file name in `folder` (for temporary files).
std::filesystem::path UniqueTempPath(const std::filesystem::path& folder, const std::string& stem = "tmp");

// Writes a new file beside `target` through `write`, then renames it over `target`.
// Nothing of `target` changes unless the whole new file was written; on failure the
// temporary file is removed and Exception(errorMessage) is thrown.
void ReplaceFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                 const std::string& errorMessage = "File error!");
void ReplaceFileWithText(const std::filesystem::path& target, const std::string& content,
                         const std::string& errorMessage = "File error!");

// Byte copy through a temporary file and rename; throws Exception(errorMessage) on failure.
void CopyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::string& errorMessage = "File error!");
