#pragma once
#include <filesystem>
#include <random>
#include <vector>

#include "core/common/saturating_count.h"
#include "core/common/work_progress.h"

// Bonus numbers appended to every ticket of the ticket file: k distinct numbers drawn from a
// list (random mode), or one copy of the ticket per choice of k list entries (combination mode).

enum class BonusMode { Random, Combination };

constexpr int kMaxBonusCount = 14;

// Throws, with a message for the user, when the count lies outside 1 .. min(list length,
// kMaxBonusCount) or when the random mode asks for more numbers than the list has different values.
void CheckBonusRequest(const std::vector<int>& numbers, int count, BonusMode mode);

// Tickets after a run on a file of `tickets` tickets.
SaturatingCount CountBonusTickets(SaturatingCount tickets, std::size_t listLength, int count, BonusMode mode);

// Rewrites the ticket file with the bonus numbers appended; every ticket is kept, its numbers
// written as two characters below 10 ("07"), page marks counted afresh. Throws, leaving the
// file as it was, when the count lies outside 1 .. min(list length, kMaxBonusCount), when the
// random mode asks for more numbers than the list has different values, when the ticket file
// is missing or empty ("Read File Error: " + its path), when the new file would not fit on the
// disk (before anything is written), when it cannot be written, or when `progress` cancels.
// A first pass over the file plans the run (progress without a total), the second writes it
// (progress in tickets written of those planned). Returns the tickets written.
long long AddBonusNumbers(const std::filesystem::path& ticketFile, const std::vector<int>& numbers, int count,
                          BonusMode mode, std::mt19937& rng, const WorkProgress& progress = {});
