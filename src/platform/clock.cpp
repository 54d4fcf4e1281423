/*
 * While a valid stopped day is set, Today returns it in place of the desktop's date.
 */
#include "platform/clock.h"

namespace platform {
namespace {
QDate g_stoppedAt;
}  // namespace

QDate Today() { return g_stoppedAt.isValid() ? g_stoppedAt : QDate::currentDate(); }

void StopClockForTests(const QDate& day) { g_stoppedAt = day; }

}  // namespace platform
