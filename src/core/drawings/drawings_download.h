#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/drawings/drawing_history.h"

// The download of a lottery's drawing history from the drawings server.

// The name the server knows a lottery by: the part after its last "\" or ":", blanks as "_".
std::string DrawingsDownloadName(const std::string& lotteryName);

// serverBase + "/download2/drawingsdownload/" + the download name, percent-encoded, + ".Txt".
// A server address that is not http:// or https:// with a host throws.
std::string DrawingsDownloadAddress(const std::string& serverBase, const std::string& lotteryName);

// The drawings of a downloaded body kept in `bodyFile`: every line must be a drawing of `shape`,
// and the body must hold at least `previousCount` drawings. An empty body, a bad line or fewer
// drawings throw a message that says the history was left as it was.
std::vector<std::string> CheckDownloadedDrawings(const std::filesystem::path& bodyFile,
                                                 const DrawingShape& shape, std::size_t previousCount);
