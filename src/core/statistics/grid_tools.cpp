#include "core/statistics/grid_tools.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/common/text_routines.h"

namespace {
// Maroon, green, navy, teal, fuchsia, purple, olive.
constexpr std::array<int, 7> kValueColours = {0x000080, 0x008000, 0x800000, 0x808000,
                                              0xFF00FF, 0x800080, 0x008080};
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

int Channel(int bgr, int shift) { return (bgr >> shift) & 0xFF; }

double Luminance(int bgr) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Channel(bgr, 0)) + 0.7152 * linear(Channel(bgr, 8)) +
           0.0722 * linear(Channel(bgr, 16));
}

// `bgr` moved the share `share` (0 to 1) of the way toward `targetBgr`, channel by channel.
int Mixed(int bgr, int targetBgr, double share) {
    int mixed = 0;
    for (int shift : {0, 8, 16}) {
        const int from = Channel(bgr, shift);
        const int channel = static_cast<int>(std::lround(from + (Channel(targetBgr, shift) - from) * share));
        mixed |= channel << shift;
    }
    return mixed;
}

// The least move of `bgr` toward `targetBgr` that reaches `minimum` against `againstBgr`; the
// contrast only grows along the way once it has passed the background's luminance.
int MovedUntilReadable(int bgr, int targetBgr, int againstBgr, double minimum) {
    constexpr double kSteps = 32;
    const auto reaches = [&](double share) {
        return ContrastRatio(Mixed(bgr, targetBgr, share), againstBgr) >= minimum;
    };
    double high = 1 / kSteps;
    while (high < 1 && !reaches(high)) high += 1 / kSteps;
    double low = high - 1 / kSteps;
    for (int i = 0; i < 8; ++i) {
        const double middle = (low + high) / 2;
        (reaches(middle) ? high : low) = middle;
    }
    return Mixed(bgr, targetBgr, high);
}

}  // namespace

double ContrastRatio(int bgr, int otherBgr) {
    const double a = Luminance(bgr), b = Luminance(otherBgr);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int ReadableColour(int bgr, int againstBgr, double minimum) {
    if (ContrastRatio(bgr, againstBgr) >= minimum) return bgr;
    // Darker than a light background, lighter than a dark one; the other way round only where
    // the first cannot get there.
    const bool darker = Luminance(bgr) <= Luminance(againstBgr);
    int target = darker ? kBlack : kWhite;
    if (ContrastRatio(target, againstBgr) < minimum) target = darker ? kWhite : kBlack;
    return MovedUntilReadable(bgr, target, againstBgr, minimum);
}

int ValueColour(int value) { return kValueColours.at(static_cast<std::size_t>(value)); }

std::optional<int> CellValueColour(std::string_view cellText) {
    const int value = StrToIntDef(cellText, 0);
    if (value < 0 || value >= static_cast<int>(kValueColours.size())) return std::nullopt;
    return ValueColour(value);
}

int ZoomedFontSize(int size, bool zoomIn) {
    // 0.2 is first a double; the product and the sum keep the extra bits of extended precision.
    const long double step = static_cast<long double>(size) * static_cast<long double>(0.2);
    const long double zoomed = zoomIn ? size + step : size - step;
    return static_cast<int>(zoomed);
}
