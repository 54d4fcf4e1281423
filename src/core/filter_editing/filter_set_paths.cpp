/*
 * Turns the path a user chose into a filter set's marker, folder and database paths. The only
 * check is whether the file name alone ends in a marker suffix. FilterSetDatabasePath builds on
 * FilterSetFolder, and both take a marker with or without the suffix.
 */
#include "core/filter_editing/filter_set_paths.h"

#include <array>
#include <string_view>

namespace {

constexpr std::size_t kSuffixLength = 4;

// True when the file name ends in a marker suffix and has a name before it.
bool HasMarkerSuffix(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A bare ".flt" with no name before it is no suffix, so the chosen path "a/.flt" becomes the
    // marker "a/.flt.FLT".
    if (fileName.size() <= kSuffixLength) return false;
    constexpr std::array<std::string_view, 3> kSuffixes = {".FLT", ".Flt", ".flt"};
    const std::string_view suffix = fileName.substr(fileName.size() - kSuffixLength);
    // Only these three spellings count: ".fLt" is no suffix.
    for (const std::string_view known : kSuffixes)
        if (suffix == known) return true;
    return false;
}

}  // namespace

std::string FilterSetMarkerPath(const std::string& chosenPath) {
    return HasMarkerSuffix(chosenPath) ? chosenPath : chosenPath + ".FLT";
}

std::string FilterSetFolder(const std::string& markerPath) {
    if (!HasMarkerSuffix(markerPath)) return markerPath + "/";
    return markerPath.substr(0, markerPath.size() - kSuffixLength) + "/";
}

std::string FilterSetDatabasePath(const std::string& markerPath) {
    return FilterSetFolder(markerPath) + "Filters_Data.mdb";
}
