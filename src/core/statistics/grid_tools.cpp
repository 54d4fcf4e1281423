#include "core/statistics/grid_tools.h"

#include <array>

#include "core/common/text_routines.h"

namespace {
// Maroon, green, navy, teal, fuchsia, purple, olive.
constexpr std::array<int, 7> kValueColours = {0x000080, 0x008000, 0x800000, 0x808000,
                                              0xFF00FF, 0x800080, 0x008080};
}  // namespace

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
