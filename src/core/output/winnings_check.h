#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The winnings check: every ticket of the ticket file against one drawing under one bet type.

// One row of the result list.
struct CheckWinningRow {
    int winOrdinal = 0;     // from 1, one per winning ticket
    int ticketOrdinal = 0;  // the ticket's place in the file, every ticket counted
    std::string numbers;    // every number in decimal, each followed by one blank
    bool operator==(const CheckWinningRow&) const = default;
};

struct CheckRequest {
    std::filesystem::path ticketFile;
    std::vector<int> drawn;  // from ParseDrawnNumbers
    std::string betType;     // a name of BetTypeNames(match)
    int match = 3;
    // Called with the tickets checked so far, about a hundred times per run.
    std::function<void(int ticketsChecked)> progress;
};

struct CheckOutcome {
    std::vector<CheckWinningRow> rows;
    int ticketsChecked = 0;
};

// The drawing's numbers from the drawn-number text. Throws Exception("Win number formate error!")
// for a text that is no number list, and one naming the game's size for a drawing with fewer
// numbers than the game (the empty text of a missing drawing included).
std::vector<int> ParseDrawnNumbers(std::string_view text, int match);

// One pass over the ticket file. Nothing (the previous results stay) when the file is missing
// or empty; a file that cannot be read throws Exception("File error!"). A ticket shorter than
// the game never wins.
std::optional<CheckOutcome> CheckTickets(const CheckRequest& request);

// "Total Win: " + wins + " tickets."
std::string TotalWinText(std::size_t wins);
