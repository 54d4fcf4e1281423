#pragma once
// The drawings editor's range of past drawings: the drawings between a From and a To key, the
// range it opens on, and the range and positions it keeps per kind in an ini file.
#include <filesystem>
#include <string>
#include <vector>

// The numbers texts of the drawing lines from the first line whose key is `fromKey` to the next
// line whose key is `toKey`, both included. A To that never follows runs to the end; a From that
// matches no line (or an empty From) gives nothing.
std::vector<std::string> DrawingsBetweenKeys(const std::vector<std::string>& lines,
                                             const std::string& fromKey, const std::string& toKey);

// What the editor remembers of a kind: the item indexes of From and To (-1: none) and the tick of
// every position item.
struct HistoryRangeSettings {
    int fromIndex = -1;
    int toIndex = -1;
    std::vector<bool> ticked;
    bool operator==(const HistoryRangeSettings&) const = default;
};

// The settings stored under `section`, with defaults for what is missing: the last 20 of
// `drawingCount` drawings (from the first drawing when there are fewer) and the first `match` of
// `itemCount` positions ticked.
HistoryRangeSettings LoadHistoryRange(const std::filesystem::path& iniFile, const std::string& section,
                                      int drawingCount, int itemCount, int match);
// Throws Exception("File error!") when the file cannot be written.
void SaveHistoryRange(const std::filesystem::path& iniFile, const std::string& section,
                      const HistoryRangeSettings& settings);
