#pragma once
// Where a filter set lives: an empty marker file "<name>.FLT" beside the folder "<name>/" that
// holds the set's filters database.
#include <string>

// The marker of a set the user chose to save as `chosenPath`: the path itself when its file name
// already ends in ".FLT", ".Flt" or ".flt", otherwise the path with ".FLT" appended. Only the
// file name counts, so a dot in a folder name changes nothing.
std::string FilterSetMarkerPath(const std::string& chosenPath);

// The set folder of a marker, ending with "/": the marker's path without its ".FLT" suffix. A
// path without that suffix names the folder itself.
std::string FilterSetFolder(const std::string& markerPath);

// The set folder + "Filters_Data.mdb".
std::string FilterSetDatabasePath(const std::string& markerPath);
