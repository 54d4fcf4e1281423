/*
 * Refuses a write when the folder of the target file has fewer free bytes than the new file needs.
 * Free space comes from the test hook when one is set, otherwise from the file system after
 * replaced files are let go of; a failed query yields no answer and refuses nothing. The refusal
 * names both sizes as exact bytes with a scaled unit.
 */
#include "core/common/disk_space.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "core/common/exception.h"
#include "core/common/file_util.h"

namespace fs = std::filesystem;

namespace {

std::function<std::uintmax_t(const fs::path&)>& AvailableSpaceHook() {
    // One hook for the whole program, empty until set.
    static std::function<std::uintmax_t(const fs::path&)> hook;
    return hook;
}

std::optional<std::uintmax_t> AvailableSpace(const fs::path& folder) {
    if (AvailableSpaceHook()) return AvailableSpaceHook()(folder);
    // The blocks of a replaced file still being let go of count as free once they are.
    WaitForReplacedFilesReleased();
    std::error_code ec;
    const fs::space_info space = fs::space(folder, ec);
    if (ec) return std::nullopt;
    return space.available;
}

// "2,147,483,648 bytes (2.0 GB)": exact, and readable at a glance.
std::string SizeText(SaturatingCount bytes) {
    std::string digits = CountText(bytes);
    if (bytes.beyond64Bits()) return digits + " bytes";
    // Commas go in from the right: "2147483648" takes them at 7, 4, then 1.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    auto size = static_cast<double>(bytes.value());
    int unit = -1;
    // Stops at EB so unit stays an index into kUnits; below 1024 bytes no unit is added.
    while (size >= 1024 && unit + 1 < 6) {
        size /= 1024;
        ++unit;
    }
    if (unit < 0) return digits + " bytes";
    char scaled[32];
    std::snprintf(scaled, sizeof scaled, "%.1f %s", size, kUnits[unit]);
    return digits + " bytes (" + scaled + ")";
}

}  // namespace

void RequireDiskSpace(const fs::path& file, SaturatingCount bytes) {
    // A bare name is checked in the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const auto available = AvailableSpace(folder);
    if (!available || bytes <= SaturatingCount(*available)) return;
    throw Exception("Not enough disk space to write " + file.string() + ": it needs up to " +
                    SizeText(bytes) + ", but only " + SizeText(*available) + " are free in " +
                    folder.string() + ". Nothing has been written.");
}

void SetAvailableSpaceHook(std::function<std::uintmax_t(const fs::path& folder)> hook) {
    AvailableSpaceHook() = std::move(hook);
}
