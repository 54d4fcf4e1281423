#pragma once
// Cell colours and zoom steps of the statistics grids.
#include <optional>
#include <string_view>

// Colour of a value cell as a BGR integer: the values 0 to 6 each have their own colour; a text
// that is no integer counts as 0; any other value keeps the grid's text colour (nothing).
std::optional<int> CellValueColour(std::string_view cellText);
// The colour of value v (0 to 6).
int ValueColour(int value);

// The grids stop growing once their font is above this size.
inline constexpr int kLargestZoomedFontSize = 105;
// One "Zoom In" or "Zoom Out" step: the size changed by a fifth of itself, truncated toward zero.
// Computed in extended precision, so a multiple of 5 zooms out to one less than four fifths.
int ZoomedFontSize(int size, bool zoomIn);
