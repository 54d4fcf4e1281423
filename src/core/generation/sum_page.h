#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/common/saturating_count.h"
#include "core/drawings/drawing_file.h"

// The sum page: lines of the sum source file chosen by the sum of their digits.

// The game's sum source in the program folder: "Data/1000.Txt" (3 digits) or "Data/10000.Txt".
std::filesystem::path SumSourceFile(const std::filesystem::path& programFolder, int digitCount);

// A sum source file read and parsed once: every line's numbers (the trimmed line as a number
// list) and their sum. An unreadable file or a bad line throws.
class SumSource {
public:
    explicit SumSource(const std::filesystem::path& file);
    // visit(std::span<const int> numbers, int sum) for every line in file order.
    template <class Visit>
    void ForEachLine(Visit&& visit) const {
        std::size_t begin = 0;
        for (std::size_t i = 0; i < sums_.size(); ++i) {
            visit(std::span<const int>(numbers_).subspan(begin, ends_[i] - begin), sums_[i]);
            begin = ends_[i];
        }
    }
    const std::vector<int>& sums() const { return sums_; }

private:
    std::vector<int> numbers_;  // every line's numbers, one after another
    std::vector<std::size_t> ends_;
    std::vector<int> sums_;
};

// Line counts per sum of each game's source, each file read on first use only, so ticking
// boxes never reads a file again.
class SumLineCounts {
public:
    explicit SumLineCounts(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}
    // Lines of the game's source whose sum is one of `sums`.
    SaturatingCount Count(int digitCount, const std::vector<int>& sums);

private:
    std::filesystem::path programFolder_;
    std::array<std::optional<std::vector<std::uint64_t>>, 2> perSum_;  // 3 and 4 digits
};

// The digit sums of the newest `count` drawings (every drawing when the file holds fewer),
// oldest first, over positions 1 to `match`. Nothing when the drawing file is missing or empty;
// a history that the drawing reader refuses throws.
std::optional<std::vector<int>> PreviousDrawingsSums(const std::filesystem::path& drawingsFile, int count,
                                                     const DrawingShape& shape);
