/*
 * Sets a value axis to whole-number ticks from zero or below up past the highest value.
 */
#include "platform/chart_axes.h"

#include <QValueAxis>
#include <algorithm>

namespace platform {

void SetWholeNumberRange(QValueAxis* axis, int lowest, int highest) {
    const int bottom = std::min(0, lowest);
    const int span = std::max(highest, bottom) + 1 - bottom;
    // For 3 to 47: span 48, step 5, ten steps, so the range is 0 to 50 with 11 ticks.
    const int step = (span + 9) / 10;
    const int steps = (span + step - 1) / step;
    axis->setRange(bottom, bottom + step * steps);
    axis->setTickCount(steps + 1);
}

}  // namespace platform
