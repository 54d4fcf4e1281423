#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Ways to fill the picks besides clicking digits: presets and typed lists for one position,
// the wheel pool, and lines of random digits.

constexpr int kDigitButtons = 10;  // digits 0 to 9 per position

// One position's picks: its picked list (decimal texts) and which digit buttons show picked.
struct PositionPicks {
    std::vector<std::string> list;
    std::array<bool, kDigitButtons> buttons{};
    bool operator==(const PositionPicks&) const = default;
};

// After a Clear, each number presses its button (a second press unpicks it); the list holds
// every number in given order, duplicates and numbers without a button included.
PositionPicks PicksByPressing(const std::vector<int>& numbers);
// Each number marks its button picked (never unpicks); the list as above.
PositionPicks PicksByMarking(const std::vector<int>& numbers);

// The digits of the "Odd", "Even", "High" and "Low" items; nothing for any other item.
std::optional<std::vector<int>> FixedPresetDigits(std::string_view item);

// The "Input" text: trimmed and read as a number list; a bad text throws its conversion error.
std::vector<int> ParseInputNumbers(std::string_view text);

// `count` distinct digits of 0 .. min(from, 9), each drawn uniformly among those still free,
// ascending. A count above the free digits picks all of them; 0 or less picks none.
std::vector<int> DrawRandomDigits(int count, int from, std::mt19937& rng);

// The wheel pool: digits in the order picked, each once.
void PickWheelDigit(std::vector<std::string>& pool, const std::string& digit);    // appends when absent
void UnpickWheelDigit(std::vector<std::string>& pool, const std::string& digit);  // others keep their order
// "All": every digit not yet in the pool, appended from 9 down to 0.
void PickAllWheelDigits(std::vector<std::string>& pool);

// `count` lines of `match` random digits (each the generator's value modulo 10), joined by blanks.
std::vector<std::string> DrawRandomLines(int count, int match, std::mt19937& rng);
constexpr const char* kRandomLinesFileName = "randomlines.txt";
// Replaces the file with the lines, each ended by CR LF; a failure throws naming the file.
void SaveRandomLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
