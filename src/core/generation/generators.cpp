#include "core/generation/generators.h"

#include <algorithm>
#include <array>

#include "core/common/text_routines.h"
#include "core/generation/combinations.h"
#include "core/generation/sum_page.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

std::vector<int> ToNumbers(const ValueList& values) {
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (const auto& value : values) numbers.push_back(StrToInt(value));
    return numbers;
}

bool IsDigitCount(int digitCount) { return digitCount == 3 || digitCount == 4; }

}  // namespace

std::string WriteErrorMessage(const fs::path& file) { return "Cannot write file " + file.string(); }
std::string OpenErrorMessage(const fs::path& file) { return "Cannot open file " + file.string(); }

int StructureClassOf(const std::vector<int>& ticket) {
    // For 3 and 4 values the class is how often the most repeated value occurs.
    std::ptrdiff_t mostRepeated = 0;
    for (const int value : ticket)
        mostRepeated = std::max(mostRepeated, std::count(ticket.begin(), ticket.end(), value));
    return static_cast<int>(mostRepeated);
}

long long CountPositionProduct(int digitCount, const ValueList& list1, const ValueList& list2,
                               const ValueList& list3, const ValueList& list4) {
    if (!IsDigitCount(digitCount)) return 0;
    long long count = static_cast<long long>(list1.size()) * static_cast<long long>(list2.size()) *
                      static_cast<long long>(list3.size());
    if (digitCount == 4) count *= static_cast<long long>(list4.size());
    return count;
}

long long CountPoolCombinations(int digitCount, std::size_t poolSize) {
    if (!IsDigitCount(digitCount)) return 0;
    return CountCombinations(static_cast<long long>(poolSize), digitCount);
}

int BuildTicketsByPosition(int digitCount, const ValueList& list1, const ValueList& list2,
                           const ValueList& list3, const ValueList& list4, const fs::path& ticketFile,
                           int structureClass) {
    if (structureClass < kStructureAll || structureClass > kStructureQuadruple)
        structureClass = kStructureAll;
    const std::array<std::vector<int>, 4> lists{ToNumbers(list1), ToNumbers(list2), ToNumbers(list3),
                                                digitCount == 4 ? ToNumbers(list4) : std::vector<int>{}};
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        if (CountPositionProduct(digitCount, list1, list2, list3, list4) == 0) return;
        const auto positions = static_cast<std::size_t>(digitCount);
        // An odometer over the lists: the last position turns fastest.
        std::array<std::size_t, 4> at{};
        std::vector<int> ticket(positions);
        while (true) {
            for (std::size_t p = 0; p < positions; ++p) ticket[p] = lists[p][at[p]];
            if (structureClass == kStructureAll || StructureClassOf(ticket) == structureClass)
                writer.Write(ticket, true);
            std::size_t p = positions;
            while (p > 0 && ++at[p - 1] == lists[p - 1].size()) at[--p] = 0;
            if (p == 0) return;
        }
    });
}

int BuildTicketsFromPool(int digitCount, const ValueList& pool, const fs::path& ticketFile) {
    if (CountPoolCombinations(digitCount, pool.size()) == 0) return 0;
    const std::vector<int> values = ToNumbers(pool);
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        std::vector<int> ticket(static_cast<std::size_t>(digitCount));
        ForEachCombination(values.size(), ticket.size(), [&](std::span<const std::size_t> at) {
            for (std::size_t i = 0; i < at.size(); ++i) ticket[i] = values[at[i]];
            writer.Write(ticket, true);
        });
    });
}

int BuildTicketsFromSums(const fs::path& sumSourceFile, const std::vector<int>& sums,
                         const fs::path& ticketFile) {
    const SumSource source(sumSourceFile);
    return WriteTicketFile(ticketFile, WriteErrorMessage(ticketFile), [&](TicketWriter& writer) {
        source.ForEachLine([&](std::span<const int> numbers, int sum) {
            if (std::find(sums.begin(), sums.end(), sum) != sums.end()) writer.Write(numbers, true);
        });
    });
}
