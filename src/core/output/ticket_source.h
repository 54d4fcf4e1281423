#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include "core/tickets/ticket_file.h"

// The output routines read the ticket file through the store's one reader, where a missing
// or empty file means no tickets. Returns false, visiting nothing, for such a file; a file
// that exists but cannot be read throws Exception(errorMessage).
template <class Visit>
bool ForEachTicketIfAny(const std::filesystem::path& path, const std::string& errorMessage, Visit&& visit) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, ec) == 0 && !ec)
        return false;
    ForEachTicket(path, errorMessage, visit);
    return true;
}
