#pragma once

// The program's named colours, as BGR integers.

namespace platform {

// The background of the grids and info memos ($D9FFFF).
constexpr int kGridBackground = 14286847;
// Picked digits, ticket and result texts ($0045FF).
constexpr int kOrangeRed = 17919;

}  // namespace platform
