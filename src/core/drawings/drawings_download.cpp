/*
 * Builds the download address of a lottery's drawings and checks a downloaded body before it may
 * replace a history. DrawingsDownloadAddress validates the server base and appends the
 * percent-encoded name from DrawingsDownloadName. CheckDownloadedDrawings reads the saved body
 * through LoadDrawingLines and CheckedDrawings. Every refusal of the body ends with kKeptHistory.
 */
#include "core/drawings/drawings_download.h"

#include <algorithm>
#include <cctype>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"

namespace {

// Begins with a blank so it can be appended straight after a sentence.
const char* const kKeptHistory = " The drawings were not changed.";

// Keeps letters, digits and - . _ ~; every other byte becomes '%' and two upper-case hex digits,
// so "#" becomes "%23" and a multi-byte character is encoded byte by byte.
std::string PercentEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // The size test comes first so std::equal never reads past the end of `text`.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string DrawingsDownloadName(const std::string& lotteryName) {
    // Either separator counts, the last one found wins: "C:\Games\Pick 3" gives "Pick_3".
    const auto cut = lotteryName.find_last_of("\\:");
    std::string name = cut == std::string::npos ? lotteryName : lotteryName.substr(cut + 1);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::string DrawingsDownloadAddress(const std::string& serverBase, const std::string& lotteryName) {
    std::string base = Trim(serverBase);
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::size_t hostStart = 0;
    for (const char* scheme : {"http://", "https://"})
        if (StartsWithNoCase(base, scheme)) hostStart = std::string(scheme).size();
    // hostStart stays 0 when neither scheme matches; a base that is only the scheme has no host; a
    // blank, '?' or '#' after the scheme is refused. The error quotes the address as it was given.
    if (hostStart == 0 || base.size() == hostStart ||
        base.find_first_of(" ?#", hostStart) != std::string::npos)
        throw Exception("The drawings server address must be an http:// or https:// address: '" +
                        QuotedText(serverBase) + "'.");
    return base + "/download2/drawingsdownload/" + PercentEncoded(DrawingsDownloadName(lotteryName)) + ".Txt";
}

std::vector<std::string> CheckDownloadedDrawings(const std::filesystem::path& bodyFile,
                                                 const DrawingShape& shape, std::size_t previousCount) {
    const auto lines = LoadDrawingLines(bodyFile);
    // An unreadable body and an empty one are refused alike.
    if (!lines || lines->empty()) throw Exception(std::string("The server sent no drawings.") + kKeptHistory);
    std::vector<std::string> drawings;
    try {
        drawings = CheckedDrawings(*lines, shape, "the downloaded file");
    } catch (const Exception& e) {
        // Only Exception is rewrapped, keeping the reader's own text and adding kKeptHistory.
        throw Exception(e.what() + std::string(kKeptHistory));
    }
    // A body shorter than the history is refused, so a download keeps or grows it; previousCount 0
    // accepts any non-empty body.
    if (drawings.size() < previousCount)
        throw Exception("The server sent " + IntToStr(static_cast<long long>(drawings.size())) +
                        " drawings, fewer than the " + IntToStr(static_cast<long long>(previousCount)) +
                        " of the history." + kKeptHistory);
    return drawings;
}
