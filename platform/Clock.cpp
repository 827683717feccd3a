#include "platform/Clock.h"

#include "UtilityLibrary.h"

namespace movara::platform {

double Clock::secondsSinceMidnight() const {
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

int32_t Clock::dayNumber() const {
    return DayNumberOf(now().date());
}

int32_t Clock::timeNumber() const {
    return now().time().msecsSinceStartOfDay() / 1000;
}

}  // namespace movara::platform
