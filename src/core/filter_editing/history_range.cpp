/*
 * Picks a run of drawing lines by their keys, and loads and saves the editor's range for one
 * section of an ini file. The range is the From and To indexes and one tick per position item.
 * Load and save use the same keys, "fromdate", "todate" and "pos0", "pos1" and so on, so what
 * SaveHistoryRange writes, LoadHistoryRange reads back.
 */
#include "core/filter_editing/history_range.h"

#include <algorithm>

#include "core/common/ini_file.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"

namespace {
constexpr int kDefaultRangeSize = 20;

std::string PositionKey(std::size_t item) { return "pos" + IntToStr(static_cast<int>(item)); }
}  // namespace

std::vector<std::string> DrawingsBetweenKeys(const std::vector<std::string>& lines,
                                             const std::string& fromKey, const std::string& toKey) {
    std::vector<std::string> drawings;
    // An empty From gives nothing, even when some line's key is empty as well.
    if (fromKey.empty()) return drawings;
    bool started = false;
    for (const auto& line : lines) {
        const std::string key = DrawingKey(line);
        if (!started && key != fromKey) continue;
        started = true;
        drawings.push_back(DrawingNumbersText(line));
        // The To test comes after the line is added, so a From equal to the To gives just that one
        // line.
        if (key == toKey) break;
    }
    return drawings;
}

HistoryRangeSettings LoadHistoryRange(const std::filesystem::path& iniFile, const std::string& section,
                                      int drawingCount, int itemCount, int match) {
    const IniFile ini(iniFile);
    HistoryRangeSettings settings;
    // A short history starts at its first drawing rather than before it.
    settings.fromIndex = ini.ReadInteger(section, "fromdate", std::max(0, drawingCount - kDefaultRangeSize));
    // With no drawings the default To is -1, the index of no item.
    settings.toIndex = ini.ReadInteger(section, "todate", drawingCount - 1);
    for (int k = 0; k < itemCount; ++k)
        settings.ticked.push_back(ini.ReadBool(section, PositionKey(static_cast<std::size_t>(k)), k < match));
    return settings;
}

void SaveHistoryRange(const std::filesystem::path& iniFile, const std::string& section,
                      const HistoryRangeSettings& settings) {
    IniFile ini(iniFile);
    ini.WriteInteger(section, "fromdate", settings.fromIndex);
    ini.WriteInteger(section, "todate", settings.toIndex);
    for (std::size_t k = 0; k < settings.ticked.size(); ++k)
        ini.WriteBool(section, PositionKey(k), settings.ticked[k]);
}
