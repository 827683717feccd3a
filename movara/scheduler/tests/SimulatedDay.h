#pragma once
// Moments of the simulated days that the scheduler's tests run through.
#include <QDateTime>

namespace movara::scheduler {

// A moment on Monday 14 December 2026, or as many days later.
inline QDateTime At(int hour, int minute, int second = 0, int daysLater = 0) {
    return QDateTime(QDate(2026, 12, 14).addDays(daysLater), QTime(hour, minute, second));
}

}  // namespace movara::scheduler
