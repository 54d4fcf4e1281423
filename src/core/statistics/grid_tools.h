#pragma once
// Cell colours and zoom steps of the statistics grids.
#include <optional>
#include <string_view>

// Colour of a value cell as a BGR integer: the values 0 to 6 each have their own colour; a text
// that is no integer counts as 0; any other value keeps the grid's text colour (nothing).
std::optional<int> CellValueColour(std::string_view cellText);
// The colour of value v (0 to 6).
int ValueColour(int value);

// The contrast ratio of two BGR colours by their relative luminance: 1 (none) to 21 (black on
// white).
double ContrastRatio(int bgr, int otherBgr);
// The text readers need against a background: at least 3:1.
inline constexpr double kReadableContrast = 3.0;
// `bgr`, or the same hue darkened or lightened (away from `againstBgr`) just far enough to reach
// `minimum` against `againstBgr`.
int ReadableColour(int bgr, int againstBgr, double minimum = kReadableContrast);

// The grids stop growing once their font is above this size.
inline constexpr int kLargestZoomedFontSize = 105;
// One "Zoom In" or "Zoom Out" step: the size changed by a fifth of itself, truncated toward zero.
// Computed in extended precision, so a multiple of 5 zooms out to one less than four fifths.
int ZoomedFontSize(int size, bool zoomIn);
