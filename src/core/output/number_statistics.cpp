/*
 * Counts how many tickets hold each one-, two- or three-digit combination on consecutive
 * positions, then turns the counts into rows with shares. CountNumberCombinations reads the ticket
 * file once and keeps a counter and a last-ticket mark for each combination. It then builds one
 * row per combination, using DigitsText for the digits and ShareText for its part of the total.
 */
#include "core/output/number_statistics.h"

#include <cstdio>

#include "core/output/ticket_source.h"

namespace {

std::string DigitsText(int combination, int digits) {
    std::string text;
    // The divisors take the digits from the left, leading zeros included: combination 7 with 3
    // digits gives 0, 0, 7 and so "0 0 7".
    for (int divisor = digits == 3 ? 100 : digits == 2 ? 10 : 1; divisor > 0; divisor /= 10) {
        if (!text.empty()) text += ' ';
        text += static_cast<char>('0' + combination / divisor % 10);
    }
    return text;
}

}  // namespace

NumberStatistics CountNumberCombinations(const std::filesystem::path& ticketFile, int digits) {
    NumberStatistics statistics;
    if (digits < 1 || digits > 3) return statistics;
    const int combinations = digits == 3 ? 1000 : digits == 2 ? 100 : 10;
    const auto window = static_cast<std::size_t>(digits);

    std::vector<int> counts(static_cast<std::size_t>(combinations), 0);
    // The ordinal of the ticket that last counted each combination: a ticket counts it once.
    std::vector<int> countedBy(static_cast<std::size_t>(combinations), 0);
    // Ordinals start at 1, so the zeroed marks never match a ticket.
    int ordinal = 0;
    ForEachTicketIfAny(ticketFile, "Read File Error!", [&](const TicketView& ticket) {
        ++ordinal;
        const auto numbers = ticket.numbers;
        for (std::size_t start = 0; start + window <= numbers.size(); ++start) {
            int combination = 0;
            std::size_t i = start;
            // A number of 10 or more is no digit of any combination.
            for (; i < start + window && numbers[i] >= 0 && numbers[i] <= 9; ++i)
                combination = combination * 10 + numbers[i];
            // The inner loop stopped early because the window held a number outside 0-9, so this
            // window counts for no combination.
            if (i < start + window) continue;
            auto& counter = countedBy[static_cast<std::size_t>(combination)];
            // With two digits, ticket 1 2 1 2 gives the windows 12, 21 and 12. The second 12 finds
            // its mark already set to this ticket and is skipped.
            if (counter == ordinal) continue;
            counter = ordinal;
            ++counts[static_cast<std::size_t>(combination)];
            // The total grows with each counted hit, so it equals the sum of all counts and the
            // shares add up to about 100%.
            ++statistics.total;
        }
    });

    statistics.rows.reserve(counts.size());
    for (int combination = 0; combination < combinations; ++combination) {
        const int count = counts[static_cast<std::size_t>(combination)];
        statistics.rows.push_back(
            {combination + 1, DigitsText(combination, digits), count, ShareText(count, statistics.total)});
    }
    return statistics;
}

std::string ShareText(long long count, long long total) {
    // The quotient is kept in single precision, as the shares were always shown.
    const float quotient =
        total == 0 ? 0.0f : static_cast<float>(static_cast<double>(count) / static_cast<double>(total));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(quotient) * 100.0);
    return text;
}
