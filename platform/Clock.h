#pragma once
#include <QDateTime>
#include <cstdint>

namespace movara::platform {

// The one source of time. Everything that depends on time asks a Clock handed to it,
// so that tests can run a whole day of breaks with a clock they advance themselves.
class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time now.
    virtual QDateTime now() const = 0;

    // Seconds since local midnight, with fractions.
    double secondsSinceMidnight() const;
    // Day number of today (see Date2Num).
    int32_t dayNumber() const;
    // Whole seconds since local midnight, 0 … 86399.
    int32_t timeNumber() const;
};

}  // namespace movara::platform
