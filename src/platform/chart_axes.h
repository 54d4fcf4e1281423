#pragma once

class QValueAxis;

namespace platform {

// Gives a value axis the range from min(0, lowest) to above `highest` with its ticks on whole
// numbers, at most ten steps. The tick count is fixed, not an interval: Qt Charts crashes when an
// axis animation runs over dynamic ticks.
void SetWholeNumberRange(QValueAxis* axis, int lowest, int highest);

}  // namespace platform
