#pragma once
// The files the ticket benchmarks work on.
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "core/common/file_util.h"
#include "core/tickets/ticket_file.h"

namespace bench {

constexpr int kTickets = 1 << 20;

// A fresh folder under the temporary folder, removed with its files.
class Folder {
public:
    explicit Folder(const std::string& stem)
        : path_(UniqueTempPath(std::filesystem::temp_directory_path(), stem)) {
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// `count` random Pick 4 tickets, a quarter of them filtered out.
inline void WriteRandomPick4Tickets(const std::filesystem::path& file, int count = kTickets) {
    std::mt19937 rng(20240601);
    WriteTicketFile(file, "cannot write the bench tickets", [&](TicketWriter& writer) {
        std::array<int, 4> digits{};
        for (int i = 0; i < count; ++i) {
            for (int& digit : digits) digit = static_cast<int>(rng() % 10);
            writer.Write(digits, rng() % 4 != 0);
        }
    });
}

// A folder whose Tickets.Txt holds kTickets random Pick 4 tickets, made at the first call and
// kept until the program ends.
struct TicketFolder {
    Folder folder;
    std::filesystem::path tickets = folder / "Tickets.Txt";
    explicit TicketFolder(const std::string& stem) : folder(stem) { WriteRandomPick4Tickets(tickets); }
};

inline const TicketFolder& Tickets() {
    static const TicketFolder tickets("bench_tickets");
    return tickets;
}

}  // namespace bench
