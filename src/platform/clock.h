#pragma once
#include <QDate>

namespace platform {

// Today on the desktop's clock, or the day a test has stopped the clock at.
QDate Today();
// Stops the clock at `day` for a test; an invalid date sets it going again.
void StopClockForTests(const QDate& day);

}  // namespace platform
