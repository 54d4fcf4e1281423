#pragma once
#include <filesystem>
#include <string>
#include <vector>

// How many tickets hold each combination of one, two or three digits on consecutive
// positions, in order (bonus numbers included).

struct NumberStatRow {
    int ordinal = 0;     // from 1, in combination order
    std::string digits;  // "0 0 7"
    int appearCount = 0;
    std::string share;  // of all hits, "33.33%"
    bool operator==(const NumberStatRow&) const = default;
};

struct NumberStatistics {
    std::vector<NumberStatRow> rows;  // every combination, 0 .. 9 9 9 in digit order
    long long total = 0;              // the sum of all counts
};

// One pass over the ticket file; a ticket counts at most once per combination. `digits` is
// 1, 2 or 3 (any other value gives no rows). A missing or empty ticket file counts nothing;
// an unreadable one throws Exception("Read File Error!").
NumberStatistics CountNumberCombinations(const std::filesystem::path& ticketFile, int digits);

// count / total as a percentage with two decimals; a total of 0 reads "0.00%".
std::string ShareText(long long count, long long total);
