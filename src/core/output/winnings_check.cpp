/*
 * Checks every ticket of the ticket file against one drawing under a named bet type and collects
 * the winners as result rows. ParseDrawnNumbers turns the typed drawing into numbers before a
 * check. CheckTickets looks up the bet type and sizes the progress step from the file size, then
 * reads the tickets once and passes each one to Wins. TotalWinText labels the count of winners.
 */
#include "core/output/winnings_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/output/bet_types.h"
#include "core/output/ticket_source.h"

namespace {

constexpr std::uintmax_t kProgressUpdates = 100;

// Tickets between two progress calls. The file's size bounds the ticket count: a ticket of the
// game takes at least two bytes per number and its two closing letters.
int ProgressStep(const std::filesystem::path& ticketFile, int match) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(ticketFile, ec);
    if (ec) return 1;
    const std::uintmax_t bytesPerTicket = 2 * static_cast<std::uintmax_t>(std::max(match, 0)) + 2;
    // A file of 1,000,000 bytes in a 3-position game allows 8 bytes per ticket, so 1,000,000 / 8 /
    // 100 = 1250 tickets per call. The lower bound of 1 keeps the modulo in CheckTickets from
    // dividing by zero.
    return static_cast<int>(std::clamp<std::uintmax_t>(size / bytesPerTicket / kProgressUpdates, 1, 1 << 30));
}

std::string TicketText(std::span<const int> numbers) {
    std::string text;
    char digits[16];
    for (const int number : numbers) {
        text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        text += ' ';
    }
    return text;
}

}  // namespace

std::vector<int> ParseDrawnNumbers(std::string_view text, int match) {
    std::vector<int> drawn;
    try {
        drawn = ParseNumberList(Trim(text));
    } catch (const Exception&) {
        // Every parse failure is reported with this one message, whatever its cause.
        throw Exception("Win number formate error!");
    }
    if (drawn.size() < static_cast<std::size_t>(std::max(match, 0)))
        throw Exception("The drawing must hold " + IntToStr(match) + " numbers to check the tickets.");
    return drawn;
}

std::optional<CheckOutcome> CheckTickets(const CheckRequest& request) {
    const BetType* betType = FindBetType(request.match, request.betType);
    const int progressStep = ProgressStep(request.ticketFile, request.match);
    CheckOutcome outcome;
    const bool any = ForEachTicketIfAny(request.ticketFile, "File error!", [&](const TicketView& ticket) {
        ++outcome.ticketsChecked;
        // An unknown bet type name leaves betType null: every ticket is still counted and given
        // progress, but none wins.
        if (betType != nullptr && Wins(*betType, request.drawn, ticket.numbers)) {
            outcome.rows.push_back({static_cast<int>(outcome.rows.size()) + 1, outcome.ticketsChecked,
                                    TicketText(ticket.numbers)});
        }
        if (request.progress && outcome.ticketsChecked % progressStep == 0)
            request.progress(outcome.ticketsChecked);
    });
    // A missing or empty file returns nothing, so the caller can keep the results it already
    // shows.
    if (!any) return std::nullopt;
    return outcome;
}

std::string TotalWinText(std::size_t wins) {
    return "Total Win: " + IntToStr(static_cast<long long>(wins)) + " tickets.";
}
