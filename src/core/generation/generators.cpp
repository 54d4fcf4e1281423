/*
 * Writes ticket files three ways: the odometer product of per-position value lists, every
 * combination of a value pool, and the sum source lines whose sum was picked. Each generator first
 * converts its input and estimates the file from the planned ticket count and the longest possible
 * ticket. It then calls RequireDiskSpace, and only after that lets WriteTicketFile run the writing
 * lambda, whose ProgressCounter steps once per ticket considered.
 */
#include "core/generation/generators.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "core/common/disk_space.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/generation/combinations.h"
#include "core/generation/sum_page.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

// StrToInt throws on a non-integer entry; callers convert before any disk check or write.
std::vector<int> ToNumbers(const ValueList& values) {
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (const auto& value : values) numbers.push_back(StrToInt(value));
    return numbers;
}

bool IsDigitCount(int digitCount) { return digitCount == 3 || digitCount == 4; }

std::uint64_t LongestNumberBytes(const std::vector<int>& numbers) {
    std::uint64_t longest = 0;
    for (const int number : numbers) longest = std::max(longest, NumberBytes(number));
    return longest;
}

// The bytes of the `count` longest numbers of the pool: no ticket of the pool is longer.
std::uint64_t LongestTicketBytes(const std::vector<int>& pool, std::size_t count) {
    std::vector<std::uint64_t> bytes;
    for (const int number : pool) bytes.push_back(NumberBytes(number));
    // The largest `count` sizes give the longest possible ticket; e.g. sizes 1, 3, 2 with count 2
    // give 5.
    std::sort(bytes.begin(), bytes.end(), std::greater<>());
    bytes.resize(std::min(count, bytes.size()));
    return std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0});
}

}  // namespace

int StructureClassOf(const std::vector<int>& ticket) {
    // For 3 and 4 values the class is how often the most repeated value occurs.
    std::ptrdiff_t mostRepeated = 0;
    // {1, 2, 1} gives 2, {1, 1, 1} gives 3, {1, 2, 3} gives 1; an empty ticket gives 0.
    for (const int value : ticket)
        mostRepeated = std::max(mostRepeated, std::count(ticket.begin(), ticket.end(), value));
    return static_cast<int>(mostRepeated);
}

SaturatingCount CountPositionProduct(int digitCount, const ValueList& list1, const ValueList& list2,
                                     const ValueList& list3, const ValueList& list4) {
    if (!IsDigitCount(digitCount)) return 0;
    // E.g. lists of 3, 4 and 5 entries give 60; a 2-entry list4 makes it 120, but only for 4
    // digits.
    SaturatingCount count = SaturatingCount(list1.size()) * list2.size() * list3.size();
    if (digitCount == 4) count = count * list4.size();
    return count;
}

SaturatingCount CountPoolCombinations(int digitCount, std::size_t poolSize) {
    if (!IsDigitCount(digitCount)) return 0;
    return CountCombinations(poolSize, static_cast<std::uint64_t>(digitCount));
}

std::int64_t BuildTicketsByPosition(int digitCount, const ValueList& list1, const ValueList& list2,
                                    const ValueList& list3, const ValueList& list4,
                                    const fs::path& ticketFile, int structureClass,
                                    const WorkProgress& progress) {
    if (structureClass < kStructureAll || structureClass > kStructureQuadruple)
        structureClass = kStructureAll;
    // list4 is converted only for 4 digits, so in a 3-digit game its entries cannot throw, and
    // lists[3] stays empty and is never indexed.
    const std::array<std::vector<int>, 4> lists{ToNumbers(list1), ToNumbers(list2), ToNumbers(list3),
                                                digitCount == 4 ? ToNumbers(list4) : std::vector<int>{}};
    const SaturatingCount planned = CountPositionProduct(digitCount, list1, list2, list3, list4);
    std::uint64_t numberBytes = 0;
    for (const auto& list : lists) numberBytes += LongestNumberBytes(list);
    RequireDiskSpace(ticketFile, TicketFileBytes(planned, numberBytes));
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        // An empty list (or a digit count other than 3 or 4) makes planned 0; returning keeps the
        // odometer from reading element 0 of an empty list.
        if (planned == 0) return;
        const auto positions = static_cast<std::size_t>(digitCount);
        ProgressCounter counter(progress, planned.value());
        // An odometer over the lists: the last position turns fastest.
        std::array<std::size_t, 4> at{};
        std::vector<int> ticket(positions);
        while (true) {
            for (std::size_t p = 0; p < positions; ++p) ticket[p] = lists[p][at[p]];
            // The counter steps for every product line, kept or not, so progress reaches `planned`
            // despite the class filter.
            if (structureClass == kStructureAll || StructureClassOf(ticket) == structureClass)
                writer.Write(ticket, true);
            counter.Step();
            // Carry step: the last index rises, and each index that reaches its list's size resets
            // to 0 and carries left; with sizes 2, 2, 2, {0, 1, 1} becomes {1, 0, 0}. p reaches 0
            // only when position 1 wraps, after the last line.
            std::size_t p = positions;
            while (p > 0 && ++at[p - 1] == lists[p - 1].size()) at[--p] = 0;
            if (p == 0) return;
        }
    });
}

std::int64_t BuildTicketsFromPool(int digitCount, const ValueList& pool, const fs::path& ticketFile,
                                  const WorkProgress& progress) {
    // A wrong digit count or a pool too small returns here, before conversion, the disk check or
    // any write.
    const SaturatingCount planned = CountPoolCombinations(digitCount, pool.size());
    if (planned == 0) return 0;
    const std::vector<int> values = ToNumbers(pool);
    const auto positions = static_cast<std::size_t>(digitCount);
    RequireDiskSpace(ticketFile, TicketFileBytes(planned, LongestTicketBytes(values, positions)));
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        ProgressCounter counter(progress, planned.value());
        std::vector<int> ticket(positions);
        ForEachCombination(values.size(), ticket.size(), [&](std::span<const std::size_t> at) {
            for (std::size_t i = 0; i < at.size(); ++i) ticket[i] = values[at[i]];
            writer.Write(ticket, true);
            counter.Step();
        });
    });
}

std::int64_t BuildTicketsFromSums(const fs::path& sumSourceFile, const std::vector<int>& sums,
                                  const fs::path& ticketFile, const WorkProgress& progress) {
    // The source is parsed in full here, so a bad file throws before the disk check and the write.
    const SumSource source(sumSourceFile);
    auto chosen = [&](int sum) { return std::find(sums.begin(), sums.end(), sum) != sums.end(); };
    std::uint64_t lines = 0;
    std::uint64_t numberBytes = 0;
    // First pass: the number of picked lines and the longest picked line's bytes, for the disk
    // estimate.
    source.ForEachLine([&](std::span<const int> numbers, int sum) {
        if (!chosen(sum)) return;
        ++lines;
        std::uint64_t bytes = 0;
        for (const int number : numbers) bytes += NumberBytes(number);
        numberBytes = std::max(numberBytes, bytes);
    });
    RequireDiskSpace(ticketFile, TicketFileBytes(lines, numberBytes));
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        // Progress runs over every source line, since this pass steps for each one, picked or not.
        ProgressCounter counter(progress, source.sums().size());
        source.ForEachLine([&](std::span<const int> numbers, int sum) {
            if (chosen(sum)) writer.Write(numbers, true);
            counter.Step();
        });
    });
}
