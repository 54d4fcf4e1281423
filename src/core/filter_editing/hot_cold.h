#pragma once
// Hot and cold numbers: the numbers of the game ranked by how often they were drawn.
#include <span>
#include <string>
#include <vector>

// Every number of the game, 0 to `from`, most frequent first at the given 1-based positions of
// the drawings; equal counts keep ascending number order. A position listed twice counts twice; a
// position past a drawing's end and a number outside 0 to `from` count nothing. The ranking holds
// `from` + 1 numbers (none for a negative `from`).
std::vector<int> RankHotCold(std::span<const std::vector<int>> drawings, const std::vector<int>& positions,
                             int from);
// The same over every number of each drawing.
std::vector<int> RankHotCold(std::span<const std::vector<int>> drawings, int from);
// The same from counts made already: counts[n] is how often n, 0 to counts.size() - 1, was drawn.
// Into a buffer that a loop reuses.
void RankHotColdCountsInto(std::span<const int> counts, std::vector<int>& ranking);

// The texts of the Hot-Cold editor: `from` / 3 numbers each, numbers below 10 with two digits
// ("06 01 03"). Hot is the head of the ranking, cold its tail read from the end.
struct HotColdNumbers {
    std::string hot;
    std::string cold;
    bool operator==(const HotColdNumbers&) const = default;
};
// `drawings` are the editor's list lines ("5 0 1 7"), each trimmed and read as a number list; a
// line that is no number list throws the conversion error.
HotColdNumbers ComputeHotColdNumbers(const std::vector<std::string>& drawings,
                                     const std::vector<int>& positions, int from);
