/*
 * Turns preset items, typed text and random draws into digit picks, keeps the wheel pool as an
 * ordered list of digit texts, and makes and saves lines of random digits.
 */
#include "core/generation/presets.h"

#include <algorithm>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/generation/generators.h"

namespace {

bool HasButton(int number) { return number >= 0 && number < kDigitButtons; }

std::vector<std::string> NumberTexts(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const int number : numbers) texts.push_back(IntToStr(number));
    return texts;
}

struct FixedPreset {
    std::string_view item;
    std::string_view numbers;
};
constexpr FixedPreset kFixedPresets[] = {
    {"Odd", "1 3 5 7 9"}, {"Even", "0 2 4 6 8"}, {"High", "5 6 7 8 9"}, {"Low", "0 1 2 3 4"}};

}  // namespace

// Toggling: {3, 3, 5} leaves button 3 unpicked and 5 picked, while the list still reads 3, 3, 5.
PositionPicks PicksByPressing(const std::vector<int>& numbers) {
    PositionPicks picks{NumberTexts(numbers), {}};
    for (const int number : numbers)
        if (HasButton(number)) picks.buttons[static_cast<std::size_t>(number)] ^= true;
    return picks;
}

// Unlike pressing, repeats keep the button picked: {3, 3} leaves button 3 picked.
PositionPicks PicksByMarking(const std::vector<int>& numbers) {
    PositionPicks picks{NumberTexts(numbers), {}};
    for (const int number : numbers)
        if (HasButton(number)) picks.buttons[static_cast<std::size_t>(number)] = true;
    return picks;
}

// The item must match a table entry exactly; its digit text is parsed on each call.
std::optional<std::vector<int>> FixedPresetDigits(std::string_view item) {
    for (const auto& preset : kFixedPresets)
        if (preset.item == item) return ParseNumberList(preset.numbers);
    return std::nullopt;
}

std::vector<int> ParseInputNumbers(std::string_view text) { return ParseNumberList(Trim(text)); }

std::vector<int> DrawRandomDigits(int count, int from, std::mt19937& rng) {
    // A negative `from` still allows digit 0. E.g. from 5 gives range 6 and 6 free digits; from 20
    // gives range 21 but only 10 free.
    const int range = std::max(from, 0) + 1;
    const int free = std::min(range, kDigitButtons);
    // Stopping once every free digit is taken keeps a large count from drawing for ever.
    const int wanted = std::clamp(count, 0, free);
    std::array<bool, kDigitButtons> taken{};
    // Draws outside 0 to 9 or already taken are retried without counting, so with from 20 the
    // values 10 to 20 are thrown away.
    for (int picked = 0; picked < wanted;) {
        const int digit = static_cast<int>((rng() & 0x7fffffffU) % static_cast<unsigned>(range));
        if (!HasButton(digit) || taken[static_cast<std::size_t>(digit)]) continue;
        taken[static_cast<std::size_t>(digit)] = true;
        ++picked;
    }
    // Reading the flags back yields ascending digits whatever the draw order.
    std::vector<int> digits;
    for (int digit = 0; digit < kDigitButtons; ++digit)
        if (taken[static_cast<std::size_t>(digit)]) digits.push_back(digit);
    return digits;
}

void PickWheelDigit(std::vector<std::string>& pool, const std::string& digit) {
    if (std::find(pool.begin(), pool.end(), digit) == pool.end()) pool.push_back(digit);
}

// std::erase removes every equal entry.
void UnpickWheelDigit(std::vector<std::string>& pool, const std::string& digit) { std::erase(pool, digit); }

void PickAllWheelDigits(std::vector<std::string>& pool) {
    // Going from 9 down puts 9 first on an empty pool; digits already present keep their place.
    for (int digit = kDigitButtons - 1; digit >= 0; --digit) PickWheelDigit(pool, IntToStr(digit));
}

std::vector<std::string> DrawRandomLines(int count, int match, std::mt19937& rng) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int p = 0; p < match; ++p) {
            if (p > 0) line += ' ';
            line += static_cast<char>('0' + rng() % 10);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void SaveRandomLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    try {
        SaveLines(file, lines);
    } catch (const Exception&) {
        // Any Exception from SaveLines is replaced by the write error naming the file.
        throw Exception(WriteErrorMessage(file));
    }
}
