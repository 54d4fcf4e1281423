#pragma once

// The program's named colours, as BGR integers.

namespace platform {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;
constexpr int kMaroon = 0x000080;
constexpr int kGreen = 0x008000;
constexpr int kNavy = 0x800000;
// Focused cells and highlighted items ($F0CAA6).
constexpr int kSkyBlue = 0xF0CAA6;
// The background of the grids and info memos ($D9FFFF).
constexpr int kGridBackground = 0xD9FFFF;
// Picked digits, ticket and result texts ($0045FF).
constexpr int kOrangeRed = 0x0045FF;

}  // namespace platform
